#pragma once

#include "core/events/safe_event.h"
#include "core/services/singleton_mono.h"

namespace vantric {

/// Turns the cohort to which the publisher has assigned the player into an index, and announces it.
class VantricPlinketCohortManager : public SingletonMono<VantricPlinketCohortManager> {
public:
    /// What the publisher's service names. This edition links none, so it is empty.
    std::string CohortName;
    /// A name's place here is its index.
    std::vector<std::string> SpecialCohortNames;
    /// -1 until the first frame.
    int CohortIndex = -1;
    bool ShouldOverrideCohortIndex = false;
    int OverrideCohortIndexValue = 0;
    /// Beats everything else, when it is 0 or more.
    int OverrideSavedCohortIndexValue = -1;
    /// Raised once, with the final index.
    SafeEvent<int> OnCohortIndexSet;

    /// The index after the overrides.
    int FinalCohortIndex();
    void ShowPlinketCohortDebugMenu() {}

private:
    void BeforeFirstFrame() override;
    int IndexOfCohortName() const;

    ENGINE_CLASS(VantricPlinketCohortManager, engine::Component)
};

}  // namespace vantric
