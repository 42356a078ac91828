/*
 * Links a distance trigger to the coin display: from the first frame on, each report of a distance
 * passed spawns one flying coin at the reported position.
 */
#include "ui/pickups/currency_distance_passed_controller.h"

#include "ui/pickups/currency_visual_controller.h"

namespace vantric {

ENGINE_DESCRIBE(CurrencyDistancePassedController, CurrencyAmountPerDistance, DisplayCurrencyAmountTextIfSingle,
                ENGINE_OWN_OR_CHILD(DistanceController), UseCustomCurrencySpawnOffset, CustomCurrencySpawnOffset,
                OnDistancePassed)

void CurrencyDistancePassedController::BeforeFirstFrame() {
    DistanceController->OnDistancePassed.AddListener(this, &CurrencyDistancePassedController::OnDistancePassed);
}

void CurrencyDistancePassedController::OnDistancePassed(engine::Vector3 worldSpacePosition) {
    // An empty optional selects the view's default offset. A custom offset of zero is still a
    // custom one and puts the coin exactly at the position.
    const auto offset = UseCustomCurrencySpawnOffset ? std::optional(CustomCurrencySpawnOffset) : std::nullopt;
    CurrencyVisualController::Instance()->SpawnCurrencyAmount(worldSpacePosition, CurrencyAmountPerDistance,
                                                              DisplayCurrencyAmountTextIfSingle, offset);
}

}  // namespace vantric
