#pragma once

#include "effects/conditions/execution_conditions.h"

namespace vantric {

/// A component with one action.
class EffectBase : public engine::Component {
public:
    virtual void Execute() = 0;

    ENGINE_CLASS(EffectBase, engine::Component)
};

/// An effect that also runs by itself, at one moment of its life.
class EffectSelfActivatedBase : public EffectBase {
public:
    enum class TriggerType { Created, FirstFrame, Enabled, Disabled, Destroyed };

    TriggerType ActivationTriggerType = TriggerType::Created;
    /// Only stored: an effect that wants conditions asks them itself.
    std::vector<std::shared_ptr<SerializableConditionBase>> ConditionList;

protected:
    void WhenCreated() override { ExecuteIfChosen(TriggerType::Created); }
    void BeforeFirstFrame() override { ExecuteIfChosen(TriggerType::FirstFrame); }
    void WhenEnabled() override { ExecuteIfChosen(TriggerType::Enabled); }
    void WhenDisabled() override { ExecuteIfChosen(TriggerType::Disabled); }
    void WhenDestroyed() override { ExecuteIfChosen(TriggerType::Destroyed); }

private:
    void ExecuteIfChosen(TriggerType moment);

    ENGINE_CLASS(EffectSelfActivatedBase, EffectBase)
};
ENGINE_ENUM(EffectSelfActivatedBase::TriggerType, Created, FirstFrame, Enabled, Disabled, Destroyed)

/// An effect whose action is whatever the scene wires to it.
class EffectConditionEventBase : public EffectSelfActivatedBase {
public:
    engine::SceneEvent<> Event;

    void Execute() override { Event.Invoke(); }

    ENGINE_CLASS(EffectConditionEventBase, EffectSelfActivatedBase)
};

/// Raises an event again and again, after random delays of scaled time.
class RepeatedRandomTimedEffect : public engine::Component {
public:
    engine::SceneEvent<> Event;

    /// A loop that is running goes on beside the new one.
    void Execute() { StartRoutine("CRT", CRT()); }
    void Stop() { StopRoutine("CRT"); }

private:
    void WhenEnabled() override;
    void WhenDisabled() override { Stop(); }
    engine::Routine CRT();

    engine::Vector2 _initialDelayRange;
    engine::Vector2 _loopDelayRange{0.5f, 1};
    bool _startOnEnable = false;

    ENGINE_CLASS(RepeatedRandomTimedEffect, engine::Component)
};

}  // namespace vantric
