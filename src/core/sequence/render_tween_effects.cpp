/*
 * Drives a light's colour or a material's texture offset from a tween's fraction. PreCRTCache has
 * to run before ShowAt, which relies on the light or the start vector that it stores.
 */
#include "core/sequence/render_tween_effects.h"

#include "core/sequence/scene_ids.h"

namespace vantric {

ENGINE_DESCRIBE(LightColorTweenEffect, _light, _useLightID, _lightID, _useGradient, _gradient, _startColor, _endColor)
ENGINE_DESCRIBE(MaterialUVTweenEffect, _material, _uvID, _curveX, _curveY, _executeImmediately, _useDurationToExecute)

void LightColorTweenEffect::PreCRTCache() {
    _cachedLight = _useLightID ? LightIDController::Instance()->GetLightID(_lightID)->Light() : _light;
}

void LightColorTweenEffect::ShowAt(float fraction) {
    const float blend = BlendAt(fraction);
    _cachedLight->Color = _useGradient ? _gradient.Evaluate(blend) : engine::Lerp(_startColor, _endColor, blend);
}

TimedEffectBase::ExecutionType MaterialUVTweenEffect::Completion() const {
    // Takes precedence over _useDurationToExecute when both are set.
    if (_executeImmediately) return ExecutionType::ExecuteImmediately;
    return _useDurationToExecute ? ExecutionType::UseDurationToExecute : ExecutionType::UseCustomExecuteDelay;
}

void MaterialUVTweenEffect::ShowAt(float fraction) {
    // Keeps the stored tiling and replaces the offset: tiling (2, 2) with curve values 0.5 and 0
    // gives (2, 2, 0.5, 0).
    _material->SetVector(_uvID,
                         {_startVector.x, _startVector.y, _curveX.Evaluate(fraction), _curveY.Evaluate(fraction)});
}

}  // namespace vantric
