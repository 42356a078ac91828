/*
 * Stores the counts of the race's two items and forwards money, rewards and keyed values to
 * VorplunchGameDataManager, so that both games draw on one purse. While enabled, it listens for
 * DaoJuItem::OnDaoJuUsed and takes one item off the count. The buttons only announce a use, so the
 * count does not fall unless an instance is enabled.
 */
#include "publishing/china/game_data_manager.h"

#include "core/flow/level_manager.h"
#include "core/util/stored_values.h"
#include "modes/vorplunch/vorplunch_game_data_manager.h"
#include "publishing/china/dao_ju_item.h"

namespace vantric {

namespace {

// One purse for both games.
using SharedPurse = VorplunchGameDataManager;

// The range for reading these keys. It must agree with the clamps in the two setters below, or a
// stored count could read back as a different one.
const DeclaredStoredRanges ranges{{GameDataManager::ChickenAmountKey, {0, MostStoredAmount}},
                                  {GameDataManager::SpeedAmountKey, {0, MostStoredAmount}}};

}  // namespace

ENGINE_DESCRIBE(GameDataManager, Instance, GetStoredIntValue, SetStoredIntValue, ChickenAmountValue,
                SetChickenAmountValue, SpeedAmountValue, SetSpeedAmountValue, CurrentMoneyValue, SetCurrentMoneyValue,
                RewardMoneyValue, SetRewardMoneyValue, MobileShake, SetMobileShake, SwitchShakeState, StartFat,
                EnableStartFat, SetStartFat, SetCurrentMoney, ReSetDaoJuAmount, LevelUp)

int GameDataManager::GetStoredIntValue(std::string_view key, int defaultValue) {
    return SharedPurse::GetStoredIntValue(key, defaultValue);
}

void GameDataManager::SetStoredIntValue(std::string_view key, int value) {
    SharedPurse::SetStoredIntValue(key, value);
}

void GameDataManager::SetChickenAmountValue(int amount) {
    // Clamped here because SetStoredIntValue writes what it is given: -1 is stored as 0.
    SetStoredIntValue(ChickenAmountKey, std::clamp(amount, 0, MostStoredAmount));
}

void GameDataManager::SetSpeedAmountValue(int amount) {
    SetStoredIntValue(SpeedAmountKey, std::clamp(amount, 0, MostStoredAmount));
}

int GameDataManager::CurrentMoneyValue() {
    return SharedPurse::CurrentMoneyValue();
}

void GameDataManager::SetCurrentMoneyValue(int money) {
    SharedPurse::SetCurrentMoneyValue(money);
}

int GameDataManager::RewardMoneyValue() {
    return SharedPurse::RewardMoneyValue();
}

void GameDataManager::SetRewardMoneyValue(int money) {
    SharedPurse::SetRewardMoneyValue(money);
}

// Chooses between two static setters. Anything but Chicken counts as Speed, as in AmountOf and
// PriceOf, so a third item would need a change in all three.
void GameDataManager::SetAmountOf(ItemAtbType item, int amount) {
    (item == ItemAtbType::Chicken ? SetChickenAmountValue : SetSpeedAmountValue)(amount);
}

void GameDataManager::ReSetDaoJuAmount() {
    SetChickenAmountValue(0);
    SetSpeedAmountValue(0);
}

void GameDataManager::LevelUp() {
    engine::Log::Info("level up");
    const auto levels = LevelManager::Instance();
    levels->SetCurrentLevelIndex(levels->CurrentLevelIndex() + 1);
}

void GameDataManager::WhenEnabled() {
    DaoJuItem::OnDaoJuUsed->AddListener(this, &GameDataManager::HandleItemUsed);
}

void GameDataManager::WhenDisabled() {
    // Must name the same object and method as WhenEnabled. If the listener stayed, enabling the
    // component again could register it twice, and one use would then cost two items.
    DaoJuItem::OnDaoJuUsed->RemoveListener(this, &GameDataManager::HandleItemUsed);
}

void GameDataManager::HandleItemUsed(ItemAtbType item) {
    // DaoJuItem raises the event only when at least one item is owned, so 1 becomes 0; the
    // setter's clamp stops anything lower.
    SetAmountOf(item, AmountOf(item) - 1);
    const std::string_view line = item == ItemAtbType::Speed ? "使用加速道具：" : "使用鸡道具：";
    // Reads the count back from the store, so the line shows what is left after the use.
    engine::Log::Info(std::string(line) + std::to_string(AmountOf(item)));
}

}  // namespace vantric
