/*
 * Cycles a renderer through a list of sprites while the component is enabled. Enabling settles the
 * frame time and perhaps a first frame, then starts the routine that advances the index; disabling
 * stops it.
 */
#include "effects/animation/sprite_renderer_frame_animation_controller.h"

#include "core/util/check_index.h"
#include "core/util/vector_utility_hyp.h"

namespace vantric {

ENGINE_DESCRIBE(SpriteRendererFrameAnimationController, _renderer, _spriteList, _timePerSprite, _useTimePerSpriteRange,
                _timePerSpriteRange, _useRandomInitialWait, _useRandomInitialFrame, _currentFrameIndex)

void SpriteRendererFrameAnimationController::WhenEnabled() {
    if (!CheckNotEmpty(_spriteList, "_spriteList", this)) return;
    // Rolled before the routine starts, because the initial wait is a fraction of this time.
    if (_useTimePerSpriteRange) _timePerSprite = VectorUtilityHyp::Random(_timePerSpriteRange);
    if (_useRandomInitialFrame) {
        _currentFrameIndex = engine::Random::Range(0, static_cast<int>(_spriteList.size()));
        Show(_currentFrameIndex);
    }
    StartRoutine("CRT", CRT());
}

engine::Routine SpriteRendererFrameAnimationController::CRT() {
    if (_useRandomInitialWait) co_await engine::Seconds(engine::Random::Value() * _timePerSprite);
    while (true) {
        // Counted again at each step, since the list may change during a wait; an empty one ends
        // the routine before the modulo can divide by zero.
        const int count = static_cast<int>(_spriteList.size());
        if (count == 0) co_return;
        // Of three sprites, frame 2 is followed by 0.
        _currentFrameIndex = (_currentFrameIndex + 1) % count;
        Show(_currentFrameIndex);
        co_await engine::Seconds(_timePerSprite);
    }
}

void SpriteRendererFrameAnimationController::Show(int index) {
    if (CheckIndex(_spriteList, index, "_spriteList", this)) _renderer->Sprite = _spriteList[index];
}

}  // namespace vantric
