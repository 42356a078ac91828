#pragma once

#include "core/services/singleton_mono.h"

namespace vantric {

/// The race's two items: a chicken that fattens the player, and a speed boost.
enum class ItemAtbType { Chicken, Speed };
ENGINE_ENUM(ItemAtbType, Chicken, Speed)

/// The race's store: owned items, the money it shares with Vorplunch, and two switches that last as long as the
/// program. Every write of a count or of the money is clamped at 0 and at MostStoredAmount, and saved at once.
class GameDataManager : public SingletonMono<GameDataManager> {
public:
    static constexpr std::string_view ChickenAmountKey = "ChickenAmount";
    static constexpr std::string_view SpeedAmountKey = "SpeedAmount";
    static constexpr int ChickenPrice = 100;
    static constexpr int SpeedPrice = 500;

    /// What the key holds, or `defaultValue`, within the range that the games store there (see
    /// VorplunchGameDataManager::GetStoredIntValue); counts of items are 0 to MostStoredAmount.
    static int GetStoredIntValue(std::string_view key, int defaultValue);
    /// Unclamped.
    static void SetStoredIntValue(std::string_view key, int value);

    static int ChickenAmountValue() { return GetStoredIntValue(ChickenAmountKey, 0); }
    static void SetChickenAmountValue(int amount);
    static int SpeedAmountValue() { return GetStoredIntValue(SpeedAmountKey, 0); }
    static void SetSpeedAmountValue(int amount);
    static int CurrentMoneyValue();
    static void SetCurrentMoneyValue(int money);
    /// The last level's reward.
    static int RewardMoneyValue();
    static void SetRewardMoneyValue(int money);
    static int AmountOf(ItemAtbType item) {
        return item == ItemAtbType::Chicken ? ChickenAmountValue() : SpeedAmountValue();
    }
    static void SetAmountOf(ItemAtbType item, int amount);
    static int PriceOf(ItemAtbType item) { return item == ItemAtbType::Chicken ? ChickenPrice : SpeedPrice; }

    /// Whether taking a pickup buzzes the device.
    static bool MobileShake() { return mobileShake; }
    static void SetMobileShake(bool value) { mobileShake = value; }
    static void SwitchShakeState() { SetMobileShake(!MobileShake()); }
    /// Whether races start fat. Nothing clears it.
    static bool StartFat() { return startFat; }
    /// What a won video for a fat start does.
    static void EnableStartFat() { startFat = true; }

    void SetStartFat(bool value) { startFat = value; }
    void SetCurrentMoney(int money) { SetCurrentMoneyValue(money); }
    void ReSetDaoJuAmount();
    /// Moves on to the next level.
    void LevelUp();

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void HandleItemUsed(ItemAtbType item);

    static inline engine::PerWorld<bool> mobileShake{true};
    static inline engine::PerWorld<bool> startFat{false};

    ENGINE_CLASS(GameDataManager, engine::Component)
};

}  // namespace vantric
