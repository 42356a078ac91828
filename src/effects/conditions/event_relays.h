#pragma once

#include "engine/engine.h"

namespace vantric {

/// Turns a bool into one of two events.
class BoolEventEffect : public engine::Component {
public:
    engine::SceneEvent<> OnTrue;
    engine::SceneEvent<> OnFalse;

    void Trigger(bool value) { (value ? OnTrue : OnFalse).Invoke(); }

    ENGINE_CLASS(BoolEventEffect, engine::Component)
};

/// Lets a text through as an event when it is exactly one of a list.
class StringConditionEventEffect : public engine::Component {
public:
    std::vector<std::string> AcceptableStringList;
    engine::SceneEvent<> BypassEvent;

    void Trigger(const std::string& id);

    ENGINE_CLASS(StringConditionEventEffect, engine::Component)
};

/// The moments of its life that a relay passes on.
enum class LifecycleEventType {
    Created,
    Enabled,
    FirstFrame,
    Frame,
    PhysicsStep,
    LateFrame,
    Disabled,
    Destroyed,
    Quit
};
ENGINE_ENUM(LifecycleEventType, Created, Enabled, FirstFrame, Frame, PhysicsStep, LateFrame, Disabled, Destroyed, Quit)

/// Relays each moment of its own life to an event that a scene can wire.
class LifecycleEventRelay : public engine::Component {
public:
    /// A designer's note of the events in use. The game does not read it.
    std::vector<LifecycleEventType> showedEvents;
    engine::SceneEvent<> OnCreatedEvent;
    engine::SceneEvent<> OnEnabledEvent;
    engine::SceneEvent<> OnFirstFrameEvent;
    engine::SceneEvent<> OnFrameEvent;
    engine::SceneEvent<> OnPhysicsStepEvent;
    engine::SceneEvent<> OnLateFrameEvent;
    engine::SceneEvent<> OnDisabledEvent;
    engine::SceneEvent<> OnDestroyedEvent;
    engine::SceneEvent<> OnQuitEvent;

private:
    void WhenCreated() override { OnCreatedEvent.Invoke(); }
    void WhenEnabled() override { OnEnabledEvent.Invoke(); }
    void BeforeFirstFrame() override { OnFirstFrameEvent.Invoke(); }
    void EachFrame() override { OnFrameEvent.Invoke(); }
    void EachPhysicsStep() override { OnPhysicsStepEvent.Invoke(); }
    void AfterFrame() override { OnLateFrameEvent.Invoke(); }
    void WhenDisabled() override { OnDisabledEvent.Invoke(); }
    void WhenDestroyed() override { OnDestroyedEvent.Invoke(); }
    void WhenApplicationQuits() override { OnQuitEvent.Invoke(); }

    ENGINE_CLASS(LifecycleEventRelay, engine::Component)
};

/// A component that wants to know when something below it comes into view or leaves it.
class IVisibleChangeDispatchReceiver {
public:
    virtual ~IVisibleChangeDispatchReceiver() = default;
    virtual void VisibleChanged(bool value) = 0;
};

/// Tells the nearest receiver at or above it when its object's renderer comes into view or leaves it.
/// Without a receiver it disables itself.
class OnVisibleChangeDispatch : public engine::Component {
public:
    engine::Ref<IVisibleChangeDispatchReceiver> Receiver;

private:
    void WhenEnabled() override;
    void WhenBecameVisible() override { Report(true); }
    void WhenBecameInvisible() override { Report(false); }
    void Report(bool isVisible);

    ENGINE_CLASS(OnVisibleChangeDispatch, engine::Component)
};

}  // namespace vantric
