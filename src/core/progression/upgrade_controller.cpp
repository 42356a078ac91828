/*
 * Keeps a list of upgrade levels read from the store and sells the next level for coins. CacheData
 * builds the list when the component is created, and Purchase and the factor lookup then find
 * their records in it by ID. A sale writes the store first, then takes the coins, then raises the
 * level in memory, and only then tells its listeners. Currency changes are passed on as OnRefresh.
 */
#include "core/progression/upgrade_controller.h"

#include "core/progression/currency_controller.h"
#include "core/util/check_index.h"
#include "core/util/stored_values.h"
#include "engine/device/store.h"

namespace vantric {

using engine::Store;

ENGINE_DESCRIBE(UpgradeController::UpgradeRuntimeData, ID, CurrentIndex)
ENGINE_DESCRIBE(UpgradeController, Data, RuntimeDataList, CacheData, Purchase, GetCurrentFactorForID, ClearSave)

void UpgradeController::CacheData() {
    RuntimeDataList.clear();
    for (const auto& data : Data->UpgradeDataList) {
        // An upgrade without levels has a top index of -1, raised to 0 here so that the range
        // stays valid. With five levels the range is 0 to 4.
        const int stored = ReadStoredInt(KeyFor(data->ID), 0, 0, std::max(data->GetMaxLevelIndex(), 0));
        RuntimeDataList.push_back({data->ID, stored});
    }
}

void UpgradeController::BeforeFirstFrame() {
    CurrencyController::Instance()->OnCurrencyChanged.AddListener(this, &UpgradeController::RaiseRefresh);
    RaiseRefresh();
}

UpgradeController::UpgradeRuntimeData* UpgradeController::GetRuntimeDataByID(std::string_view id) {
    const auto found = std::ranges::find(RuntimeDataList, id, &UpgradeRuntimeData::ID);
    return found == RuntimeDataList.end() ? nullptr : &*found;
}

void UpgradeController::Purchase(const std::string& id) {
    UpgradeRuntimeData* record = GetRuntimeDataByID(id);
    if (!record) return;
    const auto data = Data->GetUpgradeDataByID(id);
    if (!data || record->CurrentIndex >= data->GetMaxLevelIndex()) return;
    const int price = data->GetPriceForLevelIndex(record->CurrentIndex + 1);
    const auto currency = CurrencyController::Instance();
    if (currency->CurrentCurrency() < price) return;

    // Written before the payment, whose save then commits both.
    const int reached = record->CurrentIndex + 1;
    Store::SetInt(KeyFor(id), reached);
    currency->SetCurrentCurrency(currency->CurrentCurrency() - price);
    Store::Save();
    // The payment's listeners may have changed the list.
    record = GetRuntimeDataByID(id);
    if (!record) return;
    // Raised only after the payment, so whoever reads the list while the coins change still sees
    // the old level.
    record->CurrentIndex = reached;
    OnUpgradePurchased.Invoke(id, reached, data->GetPriceForLevelIndex(reached + 1));
}

float UpgradeController::GetCurrentFactorForID(std::string_view id) {
    const auto data = Data->GetUpgradeDataByID(id).As<UpgradeDataSOFloat>();
    const UpgradeRuntimeData* record = GetRuntimeDataByID(id);
    // The list must be known to hold a level before the clamp below, whose upper bound would
    // otherwise be -1, under its lower one.
    if (!data || !record || !CheckNotEmpty(data->DataList, "DataList", data.Get())) return 0;
    return data->DataList[std::clamp(record->CurrentIndex, 0, data->GetMaxLevelIndex())].Factor;
}

void UpgradeController::ClearSave() const {
    for (const auto& data : Data->UpgradeDataList) Store::SetInt(KeyFor(data->ID), 0);
    Store::Save();
}

}  // namespace vantric
