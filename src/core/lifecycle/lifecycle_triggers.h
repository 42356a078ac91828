#pragma once

#include "engine/engine.h"

namespace vantric {

/// Raises an event when it is enabled again after having been disabled.
class EnableTrigger : public engine::Component {
public:
    /// Whether the first enable counts as well.
    bool TriggerOnFirstEnable = false;
    engine::SceneEvent<> OnEnableEvent;

private:
    void WhenEnabled() override;
    void WhenDisabled() override { _wasDisabled = true; }

    bool _wasDisabled = false;

    ENGINE_CLASS(EnableTrigger, engine::Component)
};

/// Raises an event when it is disabled, except at quit.
class DisableTrigger : public engine::Component {
public:
    /// Whether only the first disable counts.
    bool TriggerOnFirstDisable = false;
    engine::SceneEvent<> OnDisableEvent;

private:
    void WhenDisabled() override;
    void WhenApplicationQuits() override { _isQuitting = true; }

    bool _wasDisabled = false;
    bool _isQuitting = false;

    ENGINE_CLASS(DisableTrigger, engine::Component)
};

/// Raises an event when it is destroyed, except at quit.
class DestroyTrigger : public engine::Component {
public:
    engine::SceneEvent<> OnDestroyEvent;

private:
    void WhenDestroyed() override;
    void WhenApplicationQuits() override { _isQuitting = true; }

    bool _allowOnlyInGameplay = true;
    bool _isQuitting = false;

    ENGINE_CLASS(DestroyTrigger, engine::Component)
};

/// Raises an event after a while of scaled time. Several delays can be pending at once.
class InvokeTimedTrigger : public engine::Component {
public:
    float Delay = 1;  // seconds
    /// Whether enabling starts a delay, and disabling cancels all.
    bool InvokeOnEnable = true;
    engine::SceneEvent<> Event;

    void TriggerDelayedInvoke() { TriggerDelayedInvokeCustomDelay(Delay); }
    void TriggerDelayedInvokeCustomDelay(float delay);
    void CancelDelayedInvoke() { CancelCalls("TriggerEventInvoke"); }
    void TriggerEventInvoke() { Event.Invoke(); }

private:
    void WhenEnabled() override;
    void WhenDisabled() override;

    ENGINE_CLASS(InvokeTimedTrigger, engine::Component)
};

}  // namespace vantric
