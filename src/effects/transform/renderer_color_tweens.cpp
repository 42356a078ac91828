/*
 * Blends the colours of a line's two ends, or of a list of sprites, over time along a curve. A
 * change stops the routine held in its handle and starts a new one, which reads the colour on show
 * as its starting point, so a blend can be redirected midway. The line has a handle for each end,
 * and the sprites share one.
 */
#include "effects/transform/renderer_color_tweens.h"

#include "core/util/check_index.h"
#include "effects/transform/timed_pass.h"

namespace vantric {

ENGINE_DESCRIBE(LineRendererColorTween, MyLineRenderer, ColorChangeCurve, TestStartColor, TestEndColor, TestTime,
                ChangeColor, ChangeBothColors, SetLineRendererColor, TestCacheColorsFromLR, TestChangeColors)
ENGINE_DESCRIBE(MultipleSpriteColorTween, SpriteRendererList, ColorChangeCurve, TestColor, TestTime, ChangeColor,
                SetSpritesColor, TestCacheColorsFromSprites, TestChangeColors)

void LineRendererColorTween::ChangeColor(engine::Color newColor, bool isStartColor, float time) {
    // A reference, so that the new routine lands in the handle of the same end and the next change
    // can stop it. The other end's blend runs on.
    engine::RoutineHandle& routine = isStartColor ? _startRoutine : _endRoutine;
    routine.Stop();
    if (time > 0) {
        routine = StartRoutine("ColorTweenCRT", ColorTweenCRT(newColor, isStartColor, time));
    } else {
        // Without a positive time the colour is set at once and no routine runs.
        SetLineRendererColor(newColor, isStartColor);
    }
}

void LineRendererColorTween::ChangeBothColors(engine::Color newStartColor, engine::Color newEndColor, float time) {
    ChangeColor(newStartColor, true, time);
    ChangeColor(newEndColor, false, time);
}

// Leaves a running blend of that end going, which then writes its own colour over this one.
void LineRendererColorTween::SetLineRendererColor(engine::Color c, bool isStart) {
    isStart ? MyLineRenderer->SetStartColor(c) : MyLineRenderer->SetEndColor(c);
}

void LineRendererColorTween::TestCacheColorsFromLR() {
    TestStartColor = MyLineRenderer->StartColor();
    TestEndColor = MyLineRenderer->EndColor();
}

engine::Routine LineRendererColorTween::ColorTweenCRT(engine::Color newColor, bool isStartColor, float time) {
    const engine::Color oldColor = isStartColor ? MyLineRenderer->StartColor() : MyLineRenderer->EndColor();
    co_await TimedPass(time, TimeBase::Scaled, [=, this](float progress) {
        SetLineRendererColor(engine::Lerp(oldColor, newColor, ColorChangeCurve.Evaluate(progress)), isStartColor);
    });
    // Sets the exact target, since the curve need not end at 1.
    SetLineRendererColor(newColor, isStartColor);
}

void MultipleSpriteColorTween::ChangeColor(engine::Color newColor, float time) {
    // Stopping comes before the check, so a change with an empty list still ends the running
    // blend.
    _startRoutine.Stop();
    if (CheckHasSprites()) _startRoutine = StartRoutine("ColorTweenCRT", ColorTweenCRT(newColor, time));
}

void MultipleSpriteColorTween::SetSpritesColor(engine::Color newColor) {
    for (const auto sprite : SpriteRendererList) sprite->Color = newColor;
}

void MultipleSpriteColorTween::TestCacheColorsFromSprites() {
    if (CheckHasSprites()) TestColor = SpriteRendererList.front()->Color;
}

// Guards the places that read the first sprite, which an empty list doesn't have.
bool MultipleSpriteColorTween::CheckHasSprites() const {
    return CheckNotEmpty(SpriteRendererList, "SpriteRendererList", this);
}

engine::Routine MultipleSpriteColorTween::ColorTweenCRT(engine::Color newColor, float time) {
    // One starting colour serves the whole list, so sprites that differ from the first jump to its
    // blend at the first step.
    const engine::Color oldColor = SpriteRendererList.front()->Color;
    co_await TimedPass(time, TimeBase::Scaled, [=, this](float progress) {
        SetSpritesColor(engine::Lerp(oldColor, newColor, ColorChangeCurve.Evaluate(progress)));
    });
    SetSpritesColor(newColor);
}

}  // namespace vantric
