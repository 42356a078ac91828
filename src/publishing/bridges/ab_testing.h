#pragma once

#include "core/services/singleton_mono.h"
#include "engine/render/renderer.h"

namespace vantric {

/// Something that is different for one cohort.
class CustomABTestingBehaviourBase : public engine::Component {
public:
    virtual void SetupOnStart() {}

    ENGINE_CLASS(CustomABTestingBehaviourBase, engine::Component)
};

/// Switches objects on, then others off.
class ABTestObjectsOnOff : public CustomABTestingBehaviourBase {
public:
    std::vector<engine::Ref<engine::SceneObject>> ObjectsToActivate;
    std::vector<engine::Ref<engine::SceneObject>> ObjectsToDeactivate;

    void SetupOnStart() override;

    ENGINE_CLASS(ABTestObjectsOnOff, CustomABTestingBehaviourBase)
};

/// Hides renderers.
class ABTestRenderersOnOff : public CustomABTestingBehaviourBase {
public:
    std::vector<engine::Ref<engine::Renderer>> RenderersToTurnOff;

    void SetupOnStart() override;

    ENGINE_CLASS(ABTestRenderersOnOff, CustomABTestingBehaviourBase)
};

/// The pace of interstitials. With no ads service to tell, it only logs it.
class CustomABTestingBehaviourAdsDisplayConditions : public CustomABTestingBehaviourBase {
public:
    int DelayInSecondsBeforeFirstInterstitialAd = 60;
    int DelayInSecondsBetweenInterstitialAds = 30;
    int MaxGamesBetweenInterstitialAds = 5;

    void SetupOnStart() override;

    ENGINE_CLASS(CustomABTestingBehaviourAdsDisplayConditions, CustomABTestingBehaviourBase)
};

/// What one cohort gets.
struct SetupableDataPerCohort {
    std::string Name = "Empty";
    std::vector<engine::Ref<CustomABTestingBehaviourBase>> CustomAbTestingBehaviourList;

    ENGINE_STRUCT(SetupableDataPerCohort)
};

/// Once the cohort is known, sets up its behaviours and then the skip button.
class ABTestingManager : public SingletonMono<ABTestingManager> {
public:
    /// By cohort index. The first also serves for an index that has no entry.
    std::vector<SetupableDataPerCohort> SetupableDataPerCohortList;

    SetupableDataPerCohort GetDataForIndex(int index) const;
    SetupableDataPerCohort GetCurrentCohortData() const;
    void SetupStartingCohortData();
    /// Leaves one cohort, "Control".
    void Reset() { SetupableDataPerCohortList = {{"Control"}}; }

private:
    void BeforeFirstFrame() override;

    ENGINE_CLASS(ABTestingManager, engine::Component)
};

}  // namespace vantric
