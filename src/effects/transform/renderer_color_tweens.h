#pragma once

#include "engine/engine.h"
#include "engine/render/ribbon_renderer.h"
#include "engine/render/sprite_renderer.h"

namespace vantric {

// A new change takes over from a running one, at the colour that shows then.

/// Blends each end of a line to a new colour.
class LineRendererColorTween : public engine::Component {
public:
    engine::Ref<engine::LineRenderer> MyLineRenderer;
    engine::Curve ColorChangeCurve;
    engine::Color TestStartColor = engine::Color::Clear;
    engine::Color TestEndColor = engine::Color::Clear;
    float TestTime = 3;

    void ChangeColor(engine::Color newColor, bool isStartColor, float time);
    void ChangeBothColors(engine::Color newStartColor, engine::Color newEndColor, float time);
    void SetLineRendererColor(engine::Color c, bool isStart);

    void TestCacheColorsFromLR();
    void TestChangeColors() { ChangeBothColors(TestStartColor, TestEndColor, TestTime); }

private:
    engine::Routine ColorTweenCRT(engine::Color newColor, bool isStartColor, float time);

    engine::RoutineHandle _startRoutine;
    engine::RoutineHandle _endRoutine;

    ENGINE_CLASS(LineRendererColorTween, engine::Component)
};

/// Blends a list of sprites to a new colour, all from the first one's.
class MultipleSpriteColorTween : public engine::Component {
public:
    std::vector<engine::Ref<engine::SpriteRenderer>> SpriteRendererList;
    engine::Curve ColorChangeCurve;
    engine::Color TestColor = engine::Color::Clear;
    float TestTime = 3;

    void ChangeColor(engine::Color newColor, float time);
    void SetSpritesColor(engine::Color newColor);

    void TestCacheColorsFromSprites();
    void TestChangeColors() { ChangeColor(TestColor, TestTime); }

private:
    bool CheckHasSprites() const;
    engine::Routine ColorTweenCRT(engine::Color newColor, float time);

    engine::RoutineHandle _startRoutine;

    ENGINE_CLASS(MultipleSpriteColorTween, engine::Component)
};

}  // namespace vantric
