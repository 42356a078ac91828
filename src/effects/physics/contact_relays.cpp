/*
 * Passes physics contacts on to whoever should react. A callback first applies its optional
 * filters, then invokes events, calls a receiver interface found on or above the object, asks for
 * a destruction, or ends the game. The dispatchers look their receiver up when enabled and switch
 * themselves off if there is none. The layer test, receiver lookup and destroy request are shared
 * helpers, so the components differ mainly in which contact they listen to and what they trigger.
 */
#include "effects/physics/contact_relays.h"

#include "core/flow/gameplay_manager.h"
#include "core/lifecycle/custom_destroy.h"
#include "core/sequence/id_data.h"
#include "core/util/physics_utility_hyp.h"

namespace vantric {

ENGINE_DESCRIBE(CollisionEnterEventRelay, UseLayerMaskFilter, LayerMaskFilter, UseCustomIDFilter, CustomIDList,
                OnFirstCollisionEnterEvent, OnCollisionEnterEvent, OnFirstCollisionEnterPositionEvent,
                OnCollisionEnterPositionEvent, _didInvokeFirstCollisionEnter)
ENGINE_DESCRIBE(TriggerEnterEventRelay, UseLayerMaskFilter, LayerMaskFilter, OnTriggerEnterEvent)
ENGINE_DESCRIBE(TriggerExitEventRelay, UseLayerMaskFilter, LayerMaskFilter, OnTriggerExitEvent)
ENGINE_DESCRIBE(OnCollisionStayEffect, UseLayerMaskFilter, LayerMaskFilter, OnCollisionStayEvent)
ENGINE_DESCRIBE(OnCollisionEnterStayDispatch, Receiver, UseLayerMaskFilter, LayerMaskFilter, InvokeEnter, InvokeStay)
ENGINE_DESCRIBE(OnTriggerEnterDispatch, Receiver, UseLayerMaskFilter, LayerMaskFilter)
ENGINE_DESCRIBE(TriggerEnterExitController)
ENGINE_DESCRIBE(RigidbodyCollisionTriggerController, UseLayerMask, Mask)
ENGINE_DESCRIBE(OnCollisionDestroy, UseLayerMaskFilter, LayerMask, OnBeforeDestroy)
ENGINE_DESCRIBE(OnTrigger3DCustomDestroy)
ENGINE_DESCRIBE(OnTrigger2DCustomDestroy)
ENGINE_DESCRIBE(OnCollision2DGameOver)
ENGINE_DESCRIBE(ChangeColliderActiveInChildren, SetAllCollidersEnabled, EnableAllColliders, DisableAllColliders)

namespace {

// With filtering off, the mask is not looked at and every collider passes.
bool PassesLayer(bool isFiltering, engine::LayerMask mask, const engine::Collider& other) {
    return !isFiltering || PhysicsUtilityHyp::IsInLayerMask(other.GetSceneObject(), mask);
}

/// The nearest receiver of the interface on or above the member, as a component.
template <class Interface>
engine::Ref<engine::Component> FindReceiver(const engine::SceneMember& member) {
    // Held as a component so that one plain field can store it; ReceiverOf casts it back to the
    // interface at each use.
    return member.GetComponentInParent<Interface>().template As<engine::Component>();
}

template <class Interface>
Interface* ReceiverOf(const engine::Ref<engine::Component>& receiver) {
    return receiver.As<Interface>().Get();
}

void AskToDestroy(const engine::SceneMember& entering) {
    // Takes the nearest ICustomDestroy on or above what entered, so a collider on a child object
    // still reaches its owner. Without one, nothing happens.
    if (const auto target = entering.GetComponentInParent<ICustomDestroy>()) target->CustomDestroy(false);
}

}  // namespace

void CollisionEnterEventRelay::WhenCollisionEntered(const engine::Collision& collision) {
    // The filters come before the first-contact flag, so a rejected contact does not use up the
    // first event.
    if (!PassesLayer(UseLayerMaskFilter, LayerMaskFilter, *collision.Other)) return;
    if (UseCustomIDFilter && !HasListedID(*collision.Other)) return;
    // The flag is set before the events run, so a contact raised from within a listener does not
    // count as first again. The first contact then goes on to the general events too.
    if (!std::exchange(_didInvokeFirstCollisionEnter, true)) {
        OnFirstCollisionEnterEvent.Invoke();
        OnFirstCollisionEnterPositionEvent.Invoke(collision.Point);
    }
    OnCollisionEnterEvent.Invoke();
    OnCollisionEnterPositionEvent.Invoke(collision.Point);
    OnCollisionEnterEventCollision.Invoke(collision);
}

bool CollisionEnterEventRelay::HasListedID(const engine::Collider& other) const {
    const auto id = other.GetComponentInParent<CustomID>();
    // Only the nearest CustomID on or above the collider counts. An object without one fails, and
    // with an empty list every object does.
    return id && std::ranges::find(CustomIDList, id->ID) != CustomIDList.end();
}

void TriggerEnterEventRelay::WhenTriggerEntered(engine::Collider& other) {
    if (!PassesLayer(UseLayerMaskFilter, LayerMaskFilter, other)) return;
    // The plain event runs first, then the one that carries the collider, for listeners that need
    // to know what entered.
    OnTriggerEnterEvent.Invoke();
    OnTriggerEnterColliderEvent.Invoke(&other);
}

void TriggerExitEventRelay::WhenTriggerExited(engine::Collider& other) {
    if (!PassesLayer(UseLayerMaskFilter, LayerMaskFilter, other)) return;
    OnTriggerExitEvent.Invoke();
    OnTriggerExitColliderEvent.Invoke(&other);
}

void OnCollisionStayEffect::WhenCollisionStayed(const engine::Collision& collision) {
    if (!PassesLayer(UseLayerMaskFilter, LayerMaskFilter, *collision.Other)) return;
    OnCollisionStayEvent.Invoke();
    OnCollisionStayEventCollision.Invoke(collision);
}

void OnCollisionEnterStayDispatch::WhenEnabled() {
    // Looked up at each enabling, so a receiver added or moved while this component is enabled is
    // not noticed until it is enabled again.
    Receiver = FindReceiver<ICollisionDispatchReceiver>(*this);
    if (!Receiver) SetEnabled(false);
}

void OnCollisionEnterStayDispatch::WhenCollisionEntered(const engine::Collision& collision) {
    // Enter and stay share Forward, and each has its own switch. With both on, a lasting contact
    // reaches the receiver at its start and again at every stay callback.
    if (InvokeEnter) Forward(collision);
}

void OnCollisionEnterStayDispatch::WhenCollisionStayed(const engine::Collision& collision) {
    if (InvokeStay) Forward(collision);
}

void OnCollisionEnterStayDispatch::Forward(const engine::Collision& collision) const {
    // Refuses contacts that arrive while the component is disabled, which includes the case where
    // WhenEnabled found no receiver.
    if (!IsEnabled() || !PassesLayer(UseLayerMaskFilter, LayerMaskFilter, *collision.Other)) return;
    // The cast yields null if the stored component does not offer the interface, and the contact
    // is then dropped.
    if (auto* receiver = ReceiverOf<ICollisionDispatchReceiver>(Receiver)) receiver->ProcessCollision(collision);
}

void OnTriggerEnterDispatch::WhenEnabled() {
    Receiver = FindReceiver<ITriggerEnterDispatchReceiver>(*this);
    if (!Receiver) SetEnabled(false);
}

void OnTriggerEnterDispatch::WhenTriggerEntered(engine::Collider& other) {
    // The same guard as in Forward: no dispatch while disabled, whatever the filter says.
    if (!IsEnabled() || !PassesLayer(UseLayerMaskFilter, LayerMaskFilter, other)) return;
    if (auto* receiver = ReceiverOf<ITriggerEnterDispatchReceiver>(Receiver)) receiver->ProcessTriggerEnter(other);
}

void RigidbodyCollisionTriggerController::WhenCollisionEntered(const engine::Collision& collision) {
    if (Passes(*collision.Other)) OnCollisionEnterEvent.Invoke(collision);
}

void RigidbodyCollisionTriggerController::WhenTriggerEntered(engine::Collider& other) {
    if (Passes(other)) OnTriggerEnterEvent.Invoke(&other);
}

// One filter serves collisions and triggers alike, so both kinds of contact always follow the same
// mask.
bool RigidbodyCollisionTriggerController::Passes(const engine::Collider& other) const {
    return PassesLayer(UseLayerMask, Mask, other);
}

void OnCollisionDestroy::WhenCollisionEntered(const engine::Collision& collision) {
    if (!PassesLayer(UseLayerMaskFilter, LayerMask, *collision.Other)) return;
    // Listeners run at once, while the object still exists, and the destruction follows a frame
    // later. They run for each contact that passes, so two contacts before then invoke them twice.
    OnBeforeDestroy.Invoke();
    StartRoutine("CRT", CRT());
}

engine::Routine OnCollisionDestroy::CRT() {
    co_await engine::NextFrame();
    // Destroys the object that carries this component, not the one it touched; the trigger
    // variants below address the entering object instead.
    engine::Destroy(GetSceneObject());
}

void OnTrigger3DCustomDestroy::WhenTriggerEntered(engine::Collider& other) {
    AskToDestroy(other);
}

// Same path as the 3D variant. AskToDestroy takes any scene member, so both collider types fit.
void OnTrigger2DCustomDestroy::WhenTriggerEntered2D(engine::Collider2D& other) {
    AskToDestroy(other);
}

void OnCollision2DGameOver::GameOver() {
    // Without a gameplay manager the call does nothing.
    if (const auto manager = GameplayManager::Instance()) manager->GameOver();
}

void ChangeColliderActiveInChildren::SetAllCollidersEnabled(bool value) {
    // Switches the collider components themselves, not the scene objects that carry them. The
    // children are searched anew at each call, so colliders added since the last one are included.
    for (const auto collider : GetComponentsInChildren<engine::Collider>()) collider->SetEnabled(value);
}

}  // namespace vantric
