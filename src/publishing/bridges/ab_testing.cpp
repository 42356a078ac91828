/*
 * Applies the setup that belongs to the player's test cohort. ABTestingManager waits until the
 * cohort is known, picks that cohort's entry from its list and runs SetupOnStart on the entry's
 * behaviours, which switch objects or renderers on and off. The skip button is set up last.
 */
#include "publishing/bridges/ab_testing.h"

#include "publishing/bridges/gameplay_rv_placement_manager.h"
#include "publishing/bridges/vantric_plinket_cohort_manager.h"

namespace vantric {

ENGINE_DESCRIBE(CustomABTestingBehaviourBase, SetupOnStart)
ENGINE_DESCRIBE(ABTestObjectsOnOff, ObjectsToActivate, ObjectsToDeactivate)
ENGINE_DESCRIBE(ABTestRenderersOnOff, RenderersToTurnOff)
ENGINE_DESCRIBE(CustomABTestingBehaviourAdsDisplayConditions, DelayInSecondsBeforeFirstInterstitialAd,
                DelayInSecondsBetweenInterstitialAds, MaxGamesBetweenInterstitialAds)
ENGINE_DESCRIBE(SetupableDataPerCohort, Name, CustomAbTestingBehaviourList)
ENGINE_DESCRIBE(ABTestingManager, Instance, SetupableDataPerCohortList, GetDataForIndex, GetCurrentCohortData,
                SetupStartingCohortData, Reset)

void ABTestObjectsOnOff::SetupOnStart() {
    for (const auto object : ObjectsToActivate) object->SetActive(true);
    // Deactivation comes second, so an object in both lists ends up inactive.
    for (const auto object : ObjectsToDeactivate) object->SetActive(false);
}

void ABTestRenderersOnOff::SetupOnStart() {
    for (const auto renderer : RenderersToTurnOff) renderer->SetEnabled(false);
}

void CustomABTestingBehaviourAdsDisplayConditions::SetupOnStart() {
    engine::Log::Warning(
        engine::Format("SetInterstitialAdsDisplayConditions to ({0},{1},{2})", DelayInSecondsBeforeFirstInterstitialAd,
                       DelayInSecondsBetweenInterstitialAds, MaxGamesBetweenInterstitialAds),
        this);
}

// An index outside the list is logged and answered with the first cohort, or with an empty one if
// the list is empty. With 3 cohorts, 3 and -1 both give cohort 0. The result is a copy, so changes
// to it don't reach the list.
SetupableDataPerCohort ABTestingManager::GetDataForIndex(int index) const {
    const auto& cohorts = SetupableDataPerCohortList;
    // std::ssize is signed, so the comparison with an int needs no conversion to unsigned.
    if (index >= 0 && index < std::ssize(cohorts)) return cohorts[index];
    engine::Log::Error(engine::Format("Invalid data index {0} count {1}", index, cohorts.size()));
    return cohorts.empty() ? SetupableDataPerCohort() : cohorts.front();
}

SetupableDataPerCohort ABTestingManager::GetCurrentCohortData() const {
    return GetDataForIndex(VantricPlinketCohortManager::Instance()->FinalCohortIndex());
}

void ABTestingManager::SetupStartingCohortData() {
    engine::Log::Warning("VTC - Setup Starting Cohort Data");
    const SetupableDataPerCohort cohort = GetCurrentCohortData();
    for (const auto behaviour : cohort.CustomAbTestingBehaviourList) behaviour->SetupOnStart();
    const auto skipButton = GameplayRVPlacementManager::Instance();
    // The behaviours above may have switched this object on or off, so its state is tested after
    // them. An inactive button is not set up.
    if (skipButton && skipButton->GetSceneObject().IsActiveSelf()) skipButton->Setup();
}

void ABTestingManager::BeforeFirstFrame() {
    const auto cohorts = VantricPlinketCohortManager::Instance();
    // -1 stands for a cohort that is not set yet. In that case the setup runs from the event, and
    // otherwise at once, so a cohort set before this point is not missed.
    if (cohorts->CohortIndex != -1) return SetupStartingCohortData();
    cohorts->OnCohortIndexSet.AddListener(this, &ABTestingManager::SetupStartingCohortData);
}

}  // namespace vantric
