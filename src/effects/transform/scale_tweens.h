#pragma once

#include <optional>

#include "engine/engine.h"

namespace vantric {

/// Scales a transform by a curve, from the beginning each time it is started, and leaves it at the base scale.
class RestartableScaleTween : public engine::Component {
public:
    engine::Ref<engine::Transform> TargetTransform;
    engine::Vector3 BaseScale = engine::Vector3::One;
    /// A factor: from 0 to 1 grows from nothing, and from 1 back to 1 is a pulse.
    engine::Curve Curve = engine::Curve::EaseInOut();
    float Duration = 0.25f;
    bool UseScaledTime = true;
    bool StartOnEnable = false;

    void StartScale() { RestartRoutine("CRT", CRT()); }

private:
    void WhenEnabled() override;
    engine::Routine CRT();

    ENGINE_CLASS(RestartableScaleTween, engine::Component)
};

/// The base of the tweens that go between two scales until they are stopped.
class LoopingScaleTween : public engine::Component {
public:
    engine::Ref<engine::Transform> TargetTransform;
    engine::Vector3 StartScale = engine::Vector3::One;
    engine::Vector3 EndScale = engine::Vector3::One;
    engine::Curve Curve = engine::Curve::EaseInOut();
    /// Of one way.
    float Duration = 0.25f;
    bool StartOnEnable = false;
    bool StopOnDisable = false;

    void StartScaling() { RestartRoutine("CRT", CRT()); }
    virtual void StopScaling() { StopRoutine("CRT"); }

private:
    void WhenEnabled() override;
    virtual engine::Routine CRT() = 0;

    ENGINE_CLASS(LoopingScaleTween, engine::Component)
};

/// Loops between two scales. Stopping leaves the scale where it is; stopping by being disabled restores the start.
class RepeatableScaleTween : public LoopingScaleTween {
public:
    bool UseMirroredSampling = true;
    bool UseScaledTime = true;

private:
    void WhenDisabled() override;
    engine::Routine CRT() override;

    ENGINE_CLASS(RepeatableScaleTween, LoopingScaleTween)
};

/// Eases from the present scale to the start scale, then swings between start and end. Its curves may overshoot.
class TwoPhaseScaleTween : public LoopingScaleTween {
public:
    float InitialDelay = 0;
    float InitialDuration = 0.25f;
    engine::Curve InitialCurve = engine::Curve::EaseInOut();
    /// Between the two phases.
    float Delay = 0;
    bool ResetToInitialScaleOnStop = true;

    void StopScaling() override;

private:
    void WhenDisabled() override;
    engine::Routine CRT() override;

    /// Empty until the first phase has begun.
    std::optional<engine::Vector3> _initialScale;

    ENGINE_CLASS(TwoPhaseScaleTween, LoopingScaleTween)
};

}  // namespace vantric
