#pragma once

#include "engine/engine.h"
#include "engine/render/sprite_renderer.h"

namespace vantric {

/// Pulses a sprite's alpha, also in a pause.
class SpriteSineAlpha : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> MySpriteRenderer;
    /// Cycles per second.
    float SinTimeScale = 1;
    engine::Vector2 MinMaxAlpha{0.1f, 0.5f};
    engine::Color CachedColor;

private:
    void BeforeFirstFrame() override { CachedColor = MySpriteRenderer->Color; }
    void EachFrame() override;

    ENGINE_CLASS(SpriteSineAlpha, engine::Component)
};

/// Drives a number of a material with a plain sine.
class MaterialFloatSine : public engine::Component {
public:
    engine::Ref<engine::Material> Material;
    std::string ParamName;
    float Offset = 0;
    float Amplitude = 1;
    /// Radians per second.
    float TimeScale = 1;
    /// Radians.
    float TimeOffset = 0;
    /// Else the scene sets `CustomTime`.
    bool UseEngineTime = true;
    float CustomTime = 0;
    bool CanUpdate = false;
    /// Makes no difference to a running game.
    bool ExecuteInEditMode = true;

    bool CanExecute() const { return engine::World::Exists() || ExecuteInEditMode; }

private:
    void EachFrame() override;

    ENGINE_CLASS(MaterialFloatSine, engine::Component)
};

/// Pulses the alpha of a shared material, from the top of its range. It restores the colour when it is destroyed.
class MaterialAlphaTween : public engine::Component {
public:
    engine::Ref<engine::Material> Material;
    /// Read before the first frame.
    std::string ColorID = "_TintColor";
    engine::Vector2 AlphaRange{0, 1};
    /// Seconds of one cycle.
    float SinePeriod = 3;

private:
    void WhenEnabled() override { _currentTime = 0; }
    void BeforeFirstFrame() override;
    void EachFrame() override;
    void WhenDestroyed() override;

    std::string _colorName;
    /// Empty until it has been read.
    std::optional<engine::Color> _initialColor;
    float _currentTime = 0;

    ENGINE_CLASS(MaterialAlphaTween, engine::Component)
};

}  // namespace vantric
