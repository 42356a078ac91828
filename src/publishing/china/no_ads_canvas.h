#pragma once

#include "engine/engine.h"

namespace vantric {

/// Tells the player for a moment that no video is ready. It outlasts scene loads.
class NoAdsCanvas : public engine::Component {
public:
    engine::Ref<engine::SceneObject> noAdsPanel;

    /// The one created last.
    static engine::Ref<NoAdsCanvas> Instance() { return _instance; }

    /// Showing it again meanwhile does not make it stay longer.
    void ShowNoAds();

private:
    void WhenCreated() override;
    engine::Routine HideLaterCRT();

    static inline engine::Ref<NoAdsCanvas> _instance;

    ENGINE_CLASS(NoAdsCanvas, engine::Component)
};

}  // namespace vantric
