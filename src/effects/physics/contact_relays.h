#pragma once

#include "core/events/safe_event.h"
#include "core/events/value_events.h"
#include "engine/physics/collision.h"
#include "engine/physics2d/collision_2d.h"

namespace vantric {

/// Takes the contacts that a component's object has, for a receiver above it.
class ICollisionDispatchReceiver {
public:
    virtual ~ICollisionDispatchReceiver() = default;

    virtual void ProcessCollision(const engine::Collision& collision) = 0;
};

/// Takes the trigger entries that a component's object has, for a receiver above it.
class ITriggerEnterDispatchReceiver {
public:
    virtual ~ITriggerEnterDispatchReceiver() = default;

    virtual void ProcessTriggerEnter(engine::Collider& collider) = 0;
};

/// Raises events when contacts begin, the first passing one apart, optionally only for some layers and IDs.
class CollisionEnterEventRelay : public engine::Component {
public:
    bool UseLayerMaskFilter = false;
    engine::LayerMask LayerMaskFilter;
    /// Passes only contacts whose other object, or one above it, has a CustomID in the list.
    bool UseCustomIDFilter = false;
    std::vector<std::string> CustomIDList;
    engine::SceneEvent<> OnFirstCollisionEnterEvent;
    engine::SceneEvent<> OnCollisionEnterEvent;
    SafeEvent<engine::Collision> OnCollisionEnterEventCollision;
    Vector3Event OnFirstCollisionEnterPositionEvent;
    Vector3Event OnCollisionEnterPositionEvent;

private:
    void WhenCollisionEntered(const engine::Collision& collision) override;
    bool HasListedID(const engine::Collider& other) const;

    bool _didInvokeFirstCollisionEnter = false;

    ENGINE_CLASS(CollisionEnterEventRelay, engine::Component)
};

/// Raises events when a collider enters the trigger.
class TriggerEnterEventRelay : public engine::Component {
public:
    bool UseLayerMaskFilter = false;
    engine::LayerMask LayerMaskFilter;
    engine::SceneEvent<> OnTriggerEnterEvent;
    SafeEvent<engine::Ref<engine::Collider>> OnTriggerEnterColliderEvent;

private:
    void WhenTriggerEntered(engine::Collider& other) override;

    ENGINE_CLASS(TriggerEnterEventRelay, engine::Component)
};

/// Raises events when a collider leaves the trigger.
class TriggerExitEventRelay : public engine::Component {
public:
    bool UseLayerMaskFilter = false;
    engine::LayerMask LayerMaskFilter;
    engine::SceneEvent<> OnTriggerExitEvent;
    SafeEvent<engine::Ref<engine::Collider>> OnTriggerExitColliderEvent;

private:
    void WhenTriggerExited(engine::Collider& other) override;

    ENGINE_CLASS(TriggerExitEventRelay, engine::Component)
};

/// Raises events at every physics step while a contact lasts.
class OnCollisionStayEffect : public engine::Component {
public:
    bool UseLayerMaskFilter = false;
    engine::LayerMask LayerMaskFilter;
    engine::SceneEvent<> OnCollisionStayEvent;
    SafeEvent<engine::Collision> OnCollisionStayEventCollision;

private:
    void WhenCollisionStayed(const engine::Collision& collision) override;

    ENGINE_CLASS(OnCollisionStayEffect, engine::Component)
};

/// Hands beginning and lasting contacts to the nearest receiver on or above its object. Without one it disables
/// itself.
class OnCollisionEnterStayDispatch : public engine::Component {
public:
    engine::Ref<engine::Component> Receiver;
    bool UseLayerMaskFilter = false;
    engine::LayerMask LayerMaskFilter;
    bool InvokeEnter = true;
    bool InvokeStay = true;

private:
    void WhenEnabled() override;
    void WhenCollisionEntered(const engine::Collision& collision) override;
    void WhenCollisionStayed(const engine::Collision& collision) override;
    void Forward(const engine::Collision& collision) const;

    ENGINE_CLASS(OnCollisionEnterStayDispatch, engine::Component)
};

/// Hands trigger entries to the nearest receiver on or above its object. Without one it disables itself.
class OnTriggerEnterDispatch : public engine::Component {
public:
    engine::Ref<engine::Component> Receiver;
    bool UseLayerMaskFilter = false;
    engine::LayerMask LayerMaskFilter;

private:
    void WhenEnabled() override;
    void WhenTriggerEntered(engine::Collider& other) override;

    ENGINE_CLASS(OnTriggerEnterDispatch, engine::Component)
};

/// Tells code of every entry into the trigger and every exit from it.
class TriggerEnterExitController : public engine::Component {
public:
    SafeEvent<engine::Ref<engine::Collider>> OnTriggerEnterEvent;
    SafeEvent<engine::Ref<engine::Collider>> OnTriggerExitEvent;

private:
    void WhenTriggerEntered(engine::Collider& other) override { OnTriggerEnterEvent.Invoke(&other); }
    void WhenTriggerExited(engine::Collider& other) override { OnTriggerExitEvent.Invoke(&other); }

    ENGINE_CLASS(TriggerEnterExitController, engine::Component)
};

/// Tells code of contacts and trigger entries, optionally only for some layers.
class RigidbodyCollisionTriggerController : public engine::Component {
public:
    SafeEvent<engine::Collision> OnCollisionEnterEvent;
    SafeEvent<engine::Ref<engine::Collider>> OnTriggerEnterEvent;
    bool UseLayerMask = false;
    engine::LayerMask Mask = engine::LayerMask::Everything;

private:
    void WhenCollisionEntered(const engine::Collision& collision) override;
    void WhenTriggerEntered(engine::Collider& other) override;
    bool Passes(const engine::Collider& other) const;

    ENGINE_CLASS(RigidbodyCollisionTriggerController, engine::Component)
};

/// Destroys its own object a frame after a contact begins.
class OnCollisionDestroy : public engine::Component {
public:
    bool UseLayerMaskFilter = false;
    engine::LayerMask LayerMask = engine::LayerMask::Everything;
    engine::SceneEvent<> OnBeforeDestroy;

private:
    void WhenCollisionEntered(const engine::Collision& collision) override;
    engine::Routine CRT();

    ENGINE_CLASS(OnCollisionDestroy, engine::Component)
};

/// Asks what enters a 3D trigger to destroy itself in its own way.
class OnTrigger3DCustomDestroy : public engine::Component {
private:
    void WhenTriggerEntered(engine::Collider& other) override;

    ENGINE_CLASS(OnTrigger3DCustomDestroy, engine::Component)
};

/// Asks what enters a 2D trigger to destroy itself in its own way.
class OnTrigger2DCustomDestroy : public engine::Component {
private:
    void WhenTriggerEntered2D(engine::Collider2D& other) override;

    ENGINE_CLASS(OnTrigger2DCustomDestroy, engine::Component)
};

/// Loses the level at any 2D contact or trigger entry.
class OnCollision2DGameOver : public engine::Component {
private:
    void WhenCollisionEntered2D(const engine::Collision2D&) override { GameOver(); }
    void WhenTriggerEntered2D(engine::Collider2D&) override { GameOver(); }
    static void GameOver();

    ENGINE_CLASS(OnCollision2DGameOver, engine::Component)
};

/// Switches every active collider on or below its object.
class ChangeColliderActiveInChildren : public engine::Component {
public:
    void SetAllCollidersEnabled(bool value);
    void EnableAllColliders() { SetAllCollidersEnabled(true); }
    void DisableAllColliders() { SetAllCollidersEnabled(false); }

    ENGINE_CLASS(ChangeColliderActiveInChildren, engine::Component)
};

}  // namespace vantric
