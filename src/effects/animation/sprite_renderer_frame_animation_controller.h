#pragma once

#include "engine/engine.h"
#include "engine/render/sprite_renderer.h"

namespace vantric {

/// Flips a sprite renderer through its frames, starting at a random frame and moment so that neighbours differ.
class SpriteRendererFrameAnimationController : public engine::Component {
private:
    void WhenEnabled() override;
    void WhenDisabled() override { StopRoutine("CRT"); }
    engine::Routine CRT();
    void Show(int index);

    engine::Ref<engine::SpriteRenderer> _renderer;
    std::vector<engine::Ref<engine::Sprite>> _spriteList;
    /// Seconds of scaled time.
    float _timePerSprite = 0.5f;
    bool _useTimePerSpriteRange = true;
    engine::Vector2 _timePerSpriteRange{0.5f, 1};
    bool _useRandomInitialWait = true;
    bool _useRandomInitialFrame = true;
    int _currentFrameIndex = 0;

    ENGINE_CLASS(SpriteRendererFrameAnimationController, engine::Component)
};

}  // namespace vantric
