#pragma once

#include "core/services/singleton_mono.h"

namespace vantric {

/// What VorplunchGameDataManager::CalculateValue derives from a level.
enum class CalculateType { PlayerAtk, PlayerHealth, PlayerPrice, BossAtkValue, BossHealthValue };
ENGINE_ENUM(CalculateType, PlayerAtk, PlayerHealth, PlayerPrice, BossAtkValue, BossHealthValue)

/// The game's stored progress: upgrade levels, money and the level's reward. The class-level operations go straight to
/// the store, save at every write, and work without an instance.
class VorplunchGameDataManager : public SingletonMono<VorplunchGameDataManager> {
public:
    static constexpr std::string_view CurrentAtkLevel = "CurrentAtkLevel";
    static constexpr std::string_view CurrentAtkValue = "CurrentAtkValue";
    static constexpr std::string_view CurrentAtkPrice = "CurrentAtkPrice";
    static constexpr std::string_view CurrentHealthLevel = "CurrentHealthLevel";
    static constexpr std::string_view CurrentHealthValue = "CurrentHealthValue";
    static constexpr std::string_view CurrentHealthPrice = "CurrentHealthPrice";
    static constexpr std::string_view CurrentBossLevel = "CurrentBossLevel";
    static constexpr std::string_view CurrentBossAtkValue = "CurrentBossAtkValue";
    static constexpr std::string_view CurrentBossHealthValue = "CurrentBossHealthValue";
    static constexpr std::string_view CurrentMoney = "CurrentMoney";
    static constexpr std::string_view RewardMoney = "RewardMoney";
    static constexpr std::string_view InitLevelObjTimes = "InitTimes";
    static constexpr std::string_view GuideIsShow = "GuideIsShow";

    /// The upgrade buttons stop here, and a level is stored within 0 and this.
    static constexpr int PlayerMaxLevel = 50;

    /// The next build is a retry of the same level.
    bool isReTry = false;
    /// The money as it was when the component was created.
    int currentMoney = 0;

    /// What the key holds, or `defaultValue`, within the range that the game stores there: levels 0 to
    /// PlayerMaxLevel, the values and prices that follow from them, money and reward 0 to MostStoredAmount, the guide
    /// flag 0 or 1, the build count 0 or more.
    static int GetStoredIntValue(std::string_view key, int defaultValue);
    /// Stores the value as it is.
    static void SetStoredIntValue(std::string_view key, int setValue);
    static int CalculateValue(int level, CalculateType calculateType);
    /// Stores the values and prices that follow from the upgrade levels. An absent level counts as 1.
    static void UpdatePlayerPrefData();

    // Levels and money are stored within their ranges (see GetStoredIntValue).
    static int CurrentAtkLevelValue() { return GetStoredIntValue(CurrentAtkLevel, 0); }
    static void SetCurrentAtkLevelValue(int level) { StoreInRange(CurrentAtkLevel, level); }
    static int CurrentHealthLevelValue() { return GetStoredIntValue(CurrentHealthLevel, 0); }
    static void SetCurrentHealthLevelValue(int level) { StoreInRange(CurrentHealthLevel, level); }
    static int CurrentMoneyValue() { return GetStoredIntValue(CurrentMoney, 0); }
    static void SetCurrentMoneyValue(int money) { StoreInRange(CurrentMoney, money); }
    /// What the level being played has earned.
    static int RewardMoneyValue() { return GetStoredIntValue(RewardMoney, 0); }
    static void SetRewardMoneyValue(int money) { StoreInRange(RewardMoney, money); }

    /// The number of level builds since the application last quit.
    static int InitLevelObjTimesValue() { return GetStoredIntValue(InitLevelObjTimes, 0); }
    static void SetInitLevelObjTimesValue(int times) { SetStoredIntValue(InitLevelObjTimes, times); }
    /// While it is 0, a finger points at the first upgrades.
    static int GuidIsShowValue() { return GetStoredIntValue(GuideIsShow, 0); }
    static void SetGuidIsShowValue(int flag) { StoreInRange(GuideIsShow, flag); }

    // The prices of the next upgrades.
    static int CurrentAtkPriceValue() { return CalculateValue(CurrentAtkLevelValue(), CalculateType::PlayerPrice); }
    static int CurrentHealthPriceValue() {
        return CalculateValue(CurrentHealthLevelValue(), CalculateType::PlayerPrice);
    }
    // The monster's damage per blow and its health in the boss fight.
    static int _CurrenAtkValue() { return CalculateValue(CurrentAtkLevelValue(), CalculateType::PlayerAtk); }
    static int _CurrentHealthValue() { return CalculateValue(CurrentHealthLevelValue(), CalculateType::PlayerHealth); }

    /// Lets a level that waits after a win be built. The menu's play button sets it.
    static bool CanSetUp() { return canSetUp; }
    static void SetCanSetUp(bool value) { canSetUp = value; }
    /// Whether the last boss fight was won.
    static bool GameIsWin() { return gameIsWin; }
    static void SetGameIsWin(bool value) { gameIsWin = value; }
    static bool MobileShake() { return mobileShake; }
    static void SetMobileShake(bool value) { mobileShake = value; }
    /// Vibrates the device once, if MobileShake is on and the player has not switched haptics off.
    static void Vibrate();

    void InitData();
    void ResetPlayerData();
    void ReSetCurrentMoney() { SetMoney(0); }
    void SetMoney(int num) { SetCurrentMoneyValue(num); }
    void SetIsReTry(bool state) { isReTry = state; }
    void SwitchShakeState() { SetMobileShake(!MobileShake()); }
    void ReSetGuideIsShow() { SetGuidIsShowValue(0); }

private:
    void WhenCreated() override { InitData(); }
    void WhenApplicationQuits() override { SetInitLevelObjTimesValue(0); }
    static void WriteUpgradeEntries(int absentLevel);
    /// Stores the value brought into the key's range.
    static void StoreInRange(std::string_view key, int value);

    static inline engine::PerWorld<bool> canSetUp{false};
    static inline engine::PerWorld<bool> gameIsWin{false};
    static inline engine::PerWorld<bool> mobileShake{true};

    ENGINE_CLASS(VorplunchGameDataManager, engine::Component)
};

}  // namespace vantric
