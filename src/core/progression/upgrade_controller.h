#pragma once

#include "core/events/safe_event.h"
#include "core/progression/upgrade_data.h"

namespace vantric {

/// Keeps the level reached in each upgrade, in the store, and sells the next level for coins.
class UpgradeController : public engine::Component {
public:
    static constexpr std::string_view PPKEY_PREFIX = "Upgrade_";

    /// The level reached in one upgrade.
    struct UpgradeRuntimeData {
        std::string ID;
        int CurrentIndex = 0;

        ENGINE_STRUCT(UpgradeRuntimeData)
    };

    engine::Ref<UpgradeDataManager> Data;
    /// One for each upgrade, in the same order.
    std::vector<UpgradeRuntimeData> RuntimeDataList;
    /// What the shop shows may have changed.
    SafeEvent<> OnRefresh;
    /// (ID, its new level, the price of the level after it or -1 at the top)
    SafeEvent<std::string, int, int> OnUpgradePurchased;

    /// Reads the stored levels, each within its upgrade's levels.
    void CacheData();
    /// The first with that ID, or null. Good until the list changes.
    UpgradeRuntimeData* GetRuntimeDataByID(std::string_view id);
    /// Does nothing at the top level or without the coins. The level and its payment are saved together.
    void Purchase(const std::string& id);
    /// 0 for an ID that no upgrade has.
    float GetCurrentFactorForID(std::string_view id);
    /// Writes 0 for every upgrade, leaving the levels in memory as they are.
    void ClearSave() const;

private:
    void WhenCreated() override { CacheData(); }
    void BeforeFirstFrame() override;
    void RaiseRefresh() { OnRefresh.Invoke(); }
    static std::string KeyFor(std::string_view id) { return std::string(PPKEY_PREFIX) + std::string(id); }

    ENGINE_CLASS(UpgradeController, engine::Component)
};

}  // namespace vantric
