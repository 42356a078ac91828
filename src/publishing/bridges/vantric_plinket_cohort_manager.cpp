/*
 * Looks up CohortName in SpecialCohortNames before the first frame, keeps its place in CohortIndex
 * and raises OnCohortIndexSet with the index after the overrides. The overrides are applied at
 * each read and are never written into CohortIndex.
 */
#include "publishing/bridges/vantric_plinket_cohort_manager.h"

namespace vantric {

ENGINE_DESCRIBE(VantricPlinketCohortManager, Instance, CohortName, SpecialCohortNames, CohortIndex,
                ShouldOverrideCohortIndex, OverrideCohortIndexValue, OverrideSavedCohortIndexValue, FinalCohortIndex,
                ShowPlinketCohortDebugMenu)

int VantricPlinketCohortManager::FinalCohortIndex() {
    // A saved override of 2 gives 2 even when ShouldOverrideCohortIndex is set; -1 falls through
    // to the next rule.
    if (OverrideSavedCohortIndexValue >= 0) return OverrideSavedCohortIndexValue;
    if (ShouldOverrideCohortIndex) return OverrideCohortIndexValue;
    // A caller that asks too early gets 0 and an error in the log. BeforeFirstFrame still replaces
    // that 0 with the looked-up index.
    if (CohortIndex == -1) {
        engine::Log::Error("VTC - VantricCohortManager - CohortIndex not yet set, setting to 0");
        CohortIndex = 0;
    }
    return CohortIndex;
}

void VantricPlinketCohortManager::BeforeFirstFrame() {
    CohortIndex = IndexOfCohortName();
    engine::Log::Warning(engine::Format("VTC - VantricPlinketCohortManager - Cohort Index = {0}", CohortIndex));
    OnCohortIndexSet.Invoke(FinalCohortIndex());
}

int VantricPlinketCohortManager::IndexOfCohortName() const {
    // An empty name gives 0 without an error, unlike an unknown one.
    if (CohortName.empty()) return 0;
    const auto found = std::ranges::find(SpecialCohortNames, CohortName);
    if (found != SpecialCohortNames.end()) return static_cast<int>(found - SpecialCohortNames.begin());
    engine::Log::Error("VTC - VantricCohortManager - Invalid Cohort Name " + engine::Quoted(CohortName) +
                       ", setting cohort index to 0");
    return 0;
}

}  // namespace vantric
