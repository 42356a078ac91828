#pragma once

#include "core/sequence/tween_effect_base.h"
#include "engine/render/light.h"
#include "engine/render/material.h"

namespace vantric {

/// Takes a light through a gradient, or from one colour to another.
class LightColorTweenEffect : public TweenEffectBase {
public:
    LightColorTweenEffect() { _duration = 1; }

private:
    void PreCRTCache() override;
    void ShowAt(float fraction) override;

    engine::Ref<engine::Light> _light;
    bool _useLightID = true;
    std::string _lightID = "MainDirectionalLight";
    bool _useGradient = true;
    engine::Gradient _gradient;
    engine::Color _startColor = engine::Color::White;
    engine::Color _endColor = engine::Color::White;
    engine::Ref<engine::Light> _cachedLight;

    ENGINE_CLASS(LightColorTweenEffect, TweenEffectBase)
};

/// Slides a material's texture, for everything that wears the material. The curves give the offset itself.
class MaterialUVTweenEffect : public TimedEffectBase {
    ExecutionType Completion() const override;
    void PreCRTCache() override { _startVector = _material->GetVector(_uvID); }
    void ShowAt(float fraction) override;

    engine::Ref<engine::Material> _material;
    /// The vector that holds the tiling (x, y) and the offset (z, w).
    std::string _uvID = "_MainTex_ST";
    engine::Curve _curveX = engine::Curve::EaseInOut();
    engine::Curve _curveY = engine::Curve::Constant(0);
    bool _executeImmediately = false;
    bool _useDurationToExecute = true;
    engine::Vector4 _startVector;

    ENGINE_CLASS(MaterialUVTweenEffect, TimedEffectBase)
};

}  // namespace vantric
