#pragma once

#include "effects/transform/distance_passed_trigger_controller.h"

namespace vantric {

/// Sends a flying coin each time its distance trigger reports a stretch covered.
class CurrencyDistancePassedController : public engine::Component {
public:
    int CurrencyAmountPerDistance = 1;
    /// Off, an amount of 1 flies as the plain coin.
    bool DisplayCurrencyAmountTextIfSingle = true;
    engine::Ref<DistancePassedTriggerController> DistanceController;
    bool UseCustomCurrencySpawnOffset = false;
    /// On the screen; otherwise the view's default offset counts.
    engine::Vector3 CustomCurrencySpawnOffset;

    void OnDistancePassed(engine::Vector3 worldSpacePosition);

private:
    void BeforeFirstFrame() override;

    ENGINE_CLASS(CurrencyDistancePassedController, engine::Component)
};

}  // namespace vantric
