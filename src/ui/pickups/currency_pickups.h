#pragma once

#include "core/events/safe_event.h"
#include "core/events/value_events.h"

namespace vantric {

class CurrencyPickupTrigger;

/// A coin lying in the level. A collector that touches it pays it out: by a flying coin, at once, or by flying the
/// pickup itself to the coin display.
class CurrencyPickupController : public engine::Component {
public:
    int CurrencyAmount = 1;
    /// Pays through a flying coin.
    bool UseFloatingText = true;
    /// Without a flying coin, pays at once.
    bool InstantlyAddCurrency = true;
    /// Off, an amount of 1 flies as the plain coin.
    bool DisplayCurrencyAmountTextIfSingle = true;
    bool UseCustomCurrencySpawnOffset = false;
    /// On the screen.
    engine::Vector3 CustomCurrencySpawnOffset;
    engine::Ref<engine::Transform> MyTransform;
    /// Needs to be off for a flight of the pickup itself, which would otherwise never arrive.
    bool DestroyOnTriggerEnter = true;
    /// Pays from where the collector is rather than from the pickup.
    bool UsePickupTriggerPosition = false;
    /// Only collectors with the same ID collect.
    bool UsePickupID = false;
    std::string PickupID;
    /// Pays by flying the pickup to the coin display.
    bool FlyToUI = false;
    /// Seconds.
    float FlyToUITime = 0.5f;
    /// Progress over the flight's time, both 0..1.
    engine::Curve FlyToUICurve = engine::Curve::EaseInOut();
    /// From the camera to where the flight ends.
    float FlyToUICameraDistance = 10;
    bool IsFlyingToUI = false;
    float FlyToUICurrentTime = 0;
    engine::Vector3 FlyToUIStartPosition;
    bool IsPickedUp = false;
    IntEvent OnPickedUpAmount;
    Vector3Event OnPickedUpPosition;
    engine::SceneEvent<> OnPickedUp;
    /// Raised by every pickup of any coin.
    static inline engine::PerWorld<SafeEvent<>> OnCurrencyPickedUp;

    void Pickup(CurrencyPickupTrigger& trigger);
    void SpawnCurrency(engine::Vector3 worldSpacePosition);
    /// Pays an amount from the pickup's place, as a pickup would.
    void Invoke(int currencyAmount);
    void DirectlyAddCurrencyAmount(int currencyAmount);
    void InvokeOnPickedUpPosition() { OnPickedUpPosition.Invoke(MyTransform->Position()); }

private:
    void WhenTriggerEntered(engine::Collider& other) override;
    void EachFrame() override;
    void RaisePickedUp(engine::Vector3 position);
    engine::Vector3 FlightTarget() const;

    ENGINE_CLASS(CurrencyPickupController, engine::Component)
};

/// The collecting side of coins, on the player for instance. It may also count what it touched.
class CurrencyPickupTrigger : public engine::Component {
public:
    /// Off, the pickups it touches pay nothing, though they still go.
    bool CollectOnPickup = true;
    bool CountLocally = false;
    std::string PickupID;
    /// The touched pickup's position.
    Vector3Event OnPickup;
    SafeEvent<> OnPickupCountLocally;
    int LocalCount = 0;

private:
    void WhenTriggerEntered(engine::Collider& other) override;

    ENGINE_CLASS(CurrencyPickupTrigger, engine::Component)
};

}  // namespace vantric
