#pragma once

#include "engine/engine.h"
#include "engine/render/ribbon_renderer.h"

namespace vantric {

/// Colours a trail.
class SetTrailColor : public engine::Component {
public:
    engine::Ref<engine::TrailRenderer> Trail;

    /// From the colour to nothing.
    void SetColorFade(engine::Color c) { SetColor(c, c.WithAlpha(0)); }
    void SetColor(engine::Color startColor, engine::Color endColor) { Trail->ColorGradient = {startColor, endColor}; }

    ENGINE_CLASS(SetTrailColor, engine::Component)
};

/// Switches a trail on and off in a rhythm, which leaves dashes.
class TrailEmissionController : public engine::Component {
public:
    engine::Ref<engine::TrailRenderer> Trail;
    float TimeEnabled = 0.5f;
    float TimeDisabled = 0.5f;

private:
    void WhenEnabled() override { StartRoutine("CRT", CRT(TimeEnabled, TimeDisabled)); }
    void WhenDisabled() override { StopRoutine("CRT"); }
    engine::Routine CRT(float secondsOn, float secondsOff);

    ENGINE_CLASS(TrailEmissionController, engine::Component)
};

/// Pulses the opacity of a trail's head, starting from `AlphaRange.y`.
class TrailGradientColorController : public engine::Component {
public:
    engine::Ref<engine::TrailRenderer> Trail;
    engine::Vector2 AlphaRange{0, 1};
    float SinePeriod = 3;

private:
    void WhenEnabled() override { _currentTime = 0; }
    void EachFrame() override;

    float _currentTime = 0;

    ENGINE_CLASS(TrailGradientColorController, engine::Component)
};

}  // namespace vantric
