#pragma once

#include "core/sequence/sequence_effect_base.h"

namespace vantric {

/// A step that shows something anew every frame for a while of scaled time.
class TimedEffectBase : public SequenceEffectBase {
public:
    /// When the step counts as completed: once it has begun, once it has ended, or after a delay of its own.
    enum class ExecutionType { ExecuteImmediately, UseDurationToExecute, UseCustomExecuteDelay };

protected:
    void CustomExecute() override;

    virtual ExecutionType Completion() const = 0;
    /// Runs before the first value is shown.
    virtual void PreCRTCache() {}
    /// `fraction` is the part of the duration that has passed.
    virtual void ShowAt(float fraction) = 0;
    virtual void ShowEnd() { ShowAt(1); }

    float _duration = 0.5f;  // seconds

private:
    engine::Routine CRT();
    engine::Routine CRT2();
    void PostCRTExecute();

    float _customExecuteDelay = 0.25f;  // seconds

    ENGINE_CLASS(TimedEffectBase, SequenceEffectBase)
};
ENGINE_ENUM(TimedEffectBase::ExecutionType, ExecuteImmediately, UseDurationToExecute, UseCustomExecuteDelay)

/// A timed step that goes from a start value to an end value along a curve.
class TweenEffectBase : public TimedEffectBase {
protected:
    /// How far from start to end the value is, in 0..1.
    float BlendAt(float fraction) const { return engine::Clamp01(_curve.Evaluate(fraction)); }

    engine::Curve _curve = engine::Curve::EaseInOut();

private:
    ExecutionType Completion() const override { return _executionType; }

    ExecutionType _executionType = ExecutionType::UseDurationToExecute;

    ENGINE_CLASS(TweenEffectBase, TimedEffectBase)
};

}  // namespace vantric
