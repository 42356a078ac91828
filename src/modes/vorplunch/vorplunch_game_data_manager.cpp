/*
 * Levels are the source here: attack, health, prices and boss figures are computed from them by
 * CalculateValue, and copies go to the store. The setters for levels, money, reward and guide flag
 * clamp to declared ranges before they write. Each group of raw Store::SetInt calls is followed by
 * a Save.
 */
#include "modes/vorplunch/vorplunch_game_data_manager.h"

#include "core/flow/level_manager.h"
#include "core/services/vibration_manager.h"
#include "core/util/stored_values.h"
#include "engine/device/haptics.h"
#include "engine/device/store.h"

namespace vantric {

namespace {

using engine::Store;

using Manager = VorplunchGameDataManager;

// Saturates instead of overflowing, so a very high level stays at the limit of int.
int Linear(int level, int perLevel, int base = 0) {
    return engine::SaturatingAdd(engine::SaturatingMultiply(level, perLevel), base);
}

/// What the top level gives.
StoredRange UpToTheTopLevel(CalculateType kind) {
    return {0, static_cast<double>(Manager::CalculateValue(Manager::PlayerMaxLevel, kind))};
}

// The limits for values and prices come from CalculateValue, so they move with its formulas: at
// level 50 they are 50 * 2 + 3 = 103 attack, 50 * 10 + 30 = 530 health and a price of 5000. Every
// key that StoreInRange is called with has an entry here.
const DeclaredStoredRanges ranges{{Manager::CurrentAtkLevel, {0, Manager::PlayerMaxLevel}},
                                  {Manager::CurrentHealthLevel, {0, Manager::PlayerMaxLevel}},
                                  {Manager::CurrentAtkValue, UpToTheTopLevel(CalculateType::PlayerAtk)},
                                  {Manager::CurrentHealthValue, UpToTheTopLevel(CalculateType::PlayerHealth)},
                                  {Manager::CurrentAtkPrice, UpToTheTopLevel(CalculateType::PlayerPrice)},
                                  {Manager::CurrentHealthPrice, UpToTheTopLevel(CalculateType::PlayerPrice)},
                                  {Manager::CurrentMoney, {0, MostStoredAmount}},
                                  {Manager::RewardMoney, {0, MostStoredAmount}},
                                  {Manager::InitLevelObjTimes, {0}},
                                  {Manager::GuideIsShow, {0, 1}}};

}  // namespace

ENGINE_DESCRIBE(VorplunchGameDataManager, Instance, isReTry, currentMoney, GetStoredIntValue, SetStoredIntValue,
                CalculateValue, UpdatePlayerPrefData, CurrentAtkLevelValue, CurrentHealthLevelValue, CurrentMoneyValue,
                RewardMoneyValue, InitLevelObjTimesValue, GuidIsShowValue, CurrentAtkPriceValue,
                CurrentHealthPriceValue, _CurrenAtkValue, _CurrentHealthValue, CanSetUp, GameIsWin, MobileShake,
                InitData, ResetPlayerData, ReSetCurrentMoney, SetMoney, SetIsReTry, SwitchShakeState, ReSetGuideIsShow)

int VorplunchGameDataManager::GetStoredIntValue(std::string_view key, int defaultValue) {
    return ReadStoredInt(key, defaultValue);
}

void VorplunchGameDataManager::StoreInRange(std::string_view key, int value) {
    const StoredRange range = DeclaredRangeOf(key);
    // Level 60 is stored as 50, and -5 as 0. Every int has an exact double, so the comparison
    // loses nothing.
    SetStoredIntValue(key, static_cast<int>(std::clamp<double>(value, range.Low, range.High)));
}

void VorplunchGameDataManager::SetStoredIntValue(std::string_view key, int setValue) {
    Store::SetInt(key, setValue);
    Store::Save();
}

int VorplunchGameDataManager::CalculateValue(int level, CalculateType calculateType) {
    switch (calculateType) {
        // Level 0 gives 0, not the base: attack goes 0, 5, 7 and health 0, 40, 50 for levels 0, 1
        // and 2. The price at level 0 is 0 as well, so the upgrade from there costs nothing.
        case CalculateType::PlayerAtk: return level == 0 ? 0 : Linear(level, 2, 3);
        case CalculateType::PlayerHealth: return level == 0 ? 0 : Linear(level, 10, 30);
        case CalculateType::PlayerPrice: return Linear(level, 100);
        case CalculateType::BossAtkValue: return Linear(level, 1, 2);
        case CalculateType::BossHealthValue: return Linear(level, 30);
    }
    return level;
}

void VorplunchGameDataManager::UpdatePlayerPrefData() {
    WriteUpgradeEntries(1);
    Store::Save();
}

void VorplunchGameDataManager::Vibrate() {
    // Before the VibrationManager is initialized its switch counts as on, and MobileShake alone
    // decides.
    const bool isSwitchedOff = VibrationManager::IsIntialized() && !VibrationManager::Instance()->CanUseVibration;
    if (MobileShake() && !isSwitchedOff) engine::Haptics::Vibrate();
}

void VorplunchGameDataManager::InitData() {
    // A missing level counts as 0 here, where UpdatePlayerPrefData takes 1, so fresh progress
    // starts with no attack or health value.
    WriteUpgradeEntries(0);
    const int levelIndex = LevelManager::Instance()->CurrentLevelIndex();
    Store::SetInt(CurrentBossAtkValue, CalculateValue(levelIndex, CalculateType::BossAtkValue));
    Store::SetInt(CurrentBossHealthValue, CalculateValue(levelIndex, CalculateType::BossHealthValue));
    Store::SetInt(CurrentBossLevel, levelIndex);
    currentMoney = CurrentMoneyValue();
    Store::SetInt(CurrentMoney, currentMoney);
    // Kept last, because this setter saves the store, and with it the entries set above.
    SetRewardMoneyValue(0);
}

void VorplunchGameDataManager::ResetPlayerData() {
    // Only the levels are written. The getters for prices and values follow at once, while the
    // stored copies stay until WriteUpgradeEntries next runs.
    SetCurrentAtkLevelValue(0);
    SetCurrentHealthLevelValue(0);
}

void VorplunchGameDataManager::WriteUpgradeEntries(int absentLevel) {
    const auto write = [&](std::string_view levelKey, std::string_view valueKey, std::string_view priceKey,
                           CalculateType kind) {
        // The level is written back too, so a missing one is stored as absentLevel from then on.
        // Saving is left to the caller.
        const int level = GetStoredIntValue(levelKey, absentLevel);
        Store::SetInt(levelKey, level);
        Store::SetInt(valueKey, CalculateValue(level, kind));
        Store::SetInt(priceKey, CalculateValue(level, CalculateType::PlayerPrice));
    };
    write(CurrentAtkLevel, CurrentAtkValue, CurrentAtkPrice, CalculateType::PlayerAtk);
    write(CurrentHealthLevel, CurrentHealthValue, CurrentHealthPrice, CalculateType::PlayerHealth);
}

}  // namespace vantric
