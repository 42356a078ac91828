/*
 * Handles both sides of a touch between a coin and its collector. The pickup checks the collector,
 * pays through SpawnCurrency and then raises its events; the collector separately reports and
 * counts the touch. Payment comes at once, through a flying coin, or at the end of the pickup's
 * own flight, which EachFrame carries on. The events are therefore no sign that the amount has
 * been added yet.
 */
#include "ui/pickups/currency_pickups.h"

#include "core/progression/currency_controller.h"
#include "core/services/camera_manager.h"
#include "engine/physics/collider.h"
#include "ui/pickups/currency_visual_controller.h"

namespace vantric {

using engine::Vector3;

ENGINE_DESCRIBE(CurrencyPickupController, CurrencyAmount, UseFloatingText, InstantlyAddCurrency,
                DisplayCurrencyAmountTextIfSingle, UseCustomCurrencySpawnOffset, CustomCurrencySpawnOffset,
                ENGINE_OWN(MyTransform), DestroyOnTriggerEnter, UsePickupTriggerPosition, UsePickupID, PickupID,
                FlyToUI, FlyToUITime, FlyToUICurve, FlyToUICameraDistance, IsFlyingToUI, FlyToUICurrentTime,
                FlyToUIStartPosition, IsPickedUp, OnPickedUpAmount, OnPickedUpPosition, OnPickedUp, SpawnCurrency,
                Invoke, DirectlyAddCurrencyAmount, InvokeOnPickedUpPosition)
ENGINE_DESCRIBE(CurrencyPickupTrigger, CollectOnPickup, CountLocally, PickupID, OnPickup, LocalCount)

void CurrencyPickupController::WhenTriggerEntered(engine::Collider& other) {
    const auto trigger = other.GetComponentInParent<CurrencyPickupTrigger>();
    // A pickup that stays in the scene, for instance during its flight, can be touched again; the
    // flag keeps it from paying twice.
    if (!trigger || IsPickedUp) return;
    // Leaves before IsPickedUp is set, so a collector with another ID does not use the pickup up.
    if (UsePickupID && trigger->PickupID != PickupID) return;
    IsPickedUp = true;
    Pickup(*trigger);
}

void CurrencyPickupController::Pickup(CurrencyPickupTrigger& trigger) {
    const Vector3 position = UsePickupTriggerPosition ? trigger.GetTransform().Position() : MyTransform->Position();
    if (trigger.CollectOnPickup) SpawnCurrency(position);
    RaisePickedUp(position);
    if (DestroyOnTriggerEnter) engine::Destroy(GetSceneObject());
}

void CurrencyPickupController::SpawnCurrency(Vector3 worldSpacePosition) {
    // The first way that applies wins: flying coin, instant payment, own flight. FlyToUI thus
    // takes effect only with both other flags off, and with all three off nothing is paid.
    if (UseFloatingText) {
        const auto offset = UseCustomCurrencySpawnOffset ? std::optional(CustomCurrencySpawnOffset) : std::nullopt;
        CurrencyVisualController::Instance()->SpawnCurrencyAmount(worldSpacePosition, CurrencyAmount,
                                                                  DisplayCurrencyAmountTextIfSingle, offset);
    } else if (InstantlyAddCurrency) {
        CurrencyController::Instance()->AddCurrency(CurrencyAmount);
    } else if (FlyToUI) {
        IsFlyingToUI = true;
        FlyToUIStartPosition = MyTransform->Position();
    }
}

void CurrencyPickupController::Invoke(int currencyAmount) {
    // The new amount stays in the pickup, so the events report it and a later payment uses it too.
    CurrencyAmount = currencyAmount;
    SpawnCurrency(MyTransform->Position());
    RaisePickedUp(MyTransform->Position());
}

void CurrencyPickupController::DirectlyAddCurrencyAmount(int currencyAmount) {
    CurrencyAmount = currencyAmount;
    CurrencyController::Instance()->AddCurrency(CurrencyAmount);
    RaisePickedUp(MyTransform->Position());
}

void CurrencyPickupController::RaisePickedUp(Vector3 position) {
    OnPickedUpAmount.Invoke(CurrencyAmount);
    OnPickedUpPosition.Invoke(position);
    OnPickedUp.Invoke();
    OnCurrencyPickedUp->Invoke();
}

void CurrencyPickupController::EachFrame() {
    if (!IsFlyingToUI) return;
    FlyToUICurrentTime += engine::Time::Delta();
    // A time of zero or less counts as finished, which avoids the division and lands in the first
    // frame. Otherwise progress may pass 1: after 0.6 of 0.5 seconds it is 1.2, hence the clamp on
    // the curve's value.
    const float progress = FlyToUITime > 0 ? FlyToUICurrentTime / FlyToUITime : 1;
    const float k = engine::Clamp01(FlyToUICurve.Evaluate(progress));
    MyTransform->SetPosition(engine::Lerp(FlyToUIStartPosition, FlightTarget(), k));
    // The curve's value decides the arrival, not the time, so the curve has to reach 1 for the
    // pickup to pay and go.
    if (k < 1) return;
    IsFlyingToUI = false;
    CurrencyController::Instance()->AddCurrency(CurrencyAmount);
    engine::Destroy(GetSceneObject());
}

Vector3 CurrencyPickupController::FlightTarget() const {
    const auto target = CurrencyVisualController::Instance()->TargetRectTransform;
    // Worked out anew each frame, so the flight still ends at the display when the camera moves on
    // the way.
    const auto ray = CameraManager::Instance()->Camera->ScreenPointToRay(target->Position().XY());
    return ray.PointAt(FlyToUICameraDistance);
}

void CurrencyPickupTrigger::WhenTriggerEntered(engine::Collider& other) {
    // Looks on the touched collider's own object only, while the pickup also searches the parents
    // for its collector.
    const auto pickup = other.GetSceneObject().GetComponent<CurrencyPickupController>();
    if (!pickup) return;
    OnPickup.Invoke(other.GetTransform().Position());
    if (!CountLocally) return;
    // Counts the touched amount whether or not it is paid, and stops at the limit of int instead
    // of overflowing. Listeners to OnPickup still see the old count, those to OnPickupCountLocally
    // the new one.
    LocalCount = engine::SaturatingAdd(LocalCount, pickup->CurrencyAmount);
    OnPickupCountLocally.Invoke();
}

}  // namespace vantric
