/*
 * Drives a shop of three upgrades through clicks and direct purchases. The controller holds levels
 * and factors and takes payment from the wallet; the view matches its items to the upgrades by
 * their place in the list, and the tests read the texts, buttons and glows of those items. Levels
 * and coins come from the store, so several tests write it before opening the shop or read it
 * after a restart.
 */
#include "core/progression/currency_controller.h"
#include "core/progression/upgrade_views.h"
#include "engine/device/store.h"
#include "support/click.h"
#include "support/game_test.h"

namespace test {
namespace {

using namespace engine;
using namespace vantric;

/// The gallery's shop of three upgrades: Bite (one level at 40), Belly (a free level, then 60 and 90) and Luck (500).
class Upgrades : public GameTest {
protected:
    void Open(int coins, std::string_view viewFields = {}) {
        Store::SetInt(CurrencyController::PPKey_Currency, coins);
        // The positions set three copies of one template side by side, so that a click reaches the
        // intended button. Extra view fields need a leading comma.
        LoadGame(Format(R"({{"name": "Wallet", "components": [{{"class": "CurrencyController"}}]}},
            {{"name": "UI", "components": [{{"class": "RectTransform"}}, {{"class": "Canvas"}},
              {{"class": "UpgradeController", "Data": "@interface-gallery/shops/upgrades"}},
              {{"class": "UpgradeView", "Controller": ".", "Canvas": ".",
                "ItemViewList": ["./Bite", "./Belly", "./Luck"]{0}}}],
             "children": [
               {{"name": "Bite", "template": "@interface-gallery/shops/upgrade_item", "overrides": {{"#RectTransform": {{"AnchoredPosition": [-170, 200]}}}}}},
               {{"name": "Belly", "template": "@interface-gallery/shops/upgrade_item", "overrides": {{"#RectTransform": {{"AnchoredPosition": [0, 200]}}}}}},
               {{"name": "Luck", "template": "@interface-gallery/shops/upgrade_item", "overrides": {{"#RectTransform": {{"AnchoredPosition": [170, 200]}}}}}}]}})",
                        viewFields));
        Step();
    }

    static UpgradeController& Controller() { return *Get<UpgradeController>("/UI#UpgradeController"); }
    static int Coins() { return CurrencyController::Instance()->CurrentCurrency(); }
    static std::string Shown(std::string_view item, std::string_view part) {
        return Get<MeshText>(Format("/UI/{0}/{1}", item, part))->GetText();
    }
    static bool IsBuyable(std::string_view item) { return Get<Button>(Format("/UI/{0}/Buy", item))->Interactable; }
    static bool IsGlowing(std::string_view item) { return Get(Format("/UI/{0}/Glow", item))->IsActiveSelf(); }
    static bool ShowsCoin(std::string_view item) { return Get(Format("/UI/{0}/Buy/Coin", item))->IsActiveSelf(); }
};

TEST_F(Upgrades, EachItemShowsItsNextLevelAndItsPrice) {
    Open(50);
    EXPECT_EQ(Shown("Bite", "Title"), "Bite");
    EXPECT_EQ(Shown("Bite", "Level"), "Level 1");
    EXPECT_EQ(Shown("Bite", "Buy/Price"), "40");
    EXPECT_TRUE(IsBuyable("Bite"));
    EXPECT_TRUE(ShowsCoin("Bite"));
    EXPECT_EQ(Shown("Belly", "Buy/Price"), "FREE");
    // A free level shows a word instead of a price, so the coin beside it is hidden.
    EXPECT_FALSE(ShowsCoin("Belly"));
    EXPECT_EQ(Shown("Luck", "Buy/Price"), "500");
    EXPECT_FALSE(IsBuyable("Luck"));
    EXPECT_TRUE(Get<Image>("/UI/Luck/Icon")->Sprite);
}

TEST_F(Upgrades, AClickBuysTheNextLevelAndThePaymentIsSavedWithIt) {
    Open(50);
    Heard purchases(Controller().OnUpgradePurchased);
    Click("/UI/Bite/Buy");
    EXPECT_EQ(Coins(), 10);
    EXPECT_THAT(purchases.Values(), ElementsAre(std::tuple{"Bite", 1, -1}));
    // Level 1 is Bite's last, so the shop shows MAX, drops the price and locks the button.
    EXPECT_EQ(Shown("Bite", "Level"), "MAX");
    EXPECT_EQ(Shown("Bite", "Buy/Price"), "");
    EXPECT_FALSE(IsBuyable("Bite"));
    EXPECT_FALSE(ShowsCoin("Bite"));
    EXPECT_FLOAT_EQ(Controller().GetCurrentFactorForID("Bite"), 1.5f);
    Controller().Purchase("Bite");
    Click("/UI/Belly/Buy");
    EXPECT_EQ(Coins(), 10);
    EXPECT_EQ(Shown("Belly", "Level"), "Level 2");
    EXPECT_EQ(Shown("Belly", "Buy/Price"), "60");
    EXPECT_FALSE(IsBuyable("Belly"));
    Controller().Purchase("Belly");
    Controller().Purchase("Nothing");
    // None of the direct calls may count: Bite is at its top, Belly's next level costs 60 against
    // 10 coins, and "Nothing" is no upgrade. That leaves the two clicks.
    EXPECT_EQ(purchases.Count(), 2);

    RestartAsIfKilled();
    EXPECT_EQ(Store::GetInt("Upgrade_Bite"), 1);
    EXPECT_EQ(Store::GetInt("Upgrade_Belly"), 1);
    EXPECT_EQ(Store::GetInt(CurrencyController::PPKey_Currency), 10);
}

TEST_F(Upgrades, AffordableUpgradesGlowInTheMenuUntilTheFirstPurchaseEver) {
    Open(50);
    EXPECT_TRUE(IsGlowing("Bite"));
    EXPECT_TRUE(IsGlowing("Belly"));
    EXPECT_FALSE(IsGlowing("Luck"));
    StartLevel();
    EXPECT_FALSE(IsGlowing("Bite"));
    PauseGame();
    Manager().GoToMenu();
    EXPECT_TRUE(IsGlowing("Bite"));
    // Belly's first level is free, so the coins still reach Bite's price; its glow ends because of
    // the purchase, not for lack of money.
    Click("/UI/Belly/Buy");
    EXPECT_FALSE(IsGlowing("Bite"));
    Restart();
    Open(50);
    EXPECT_FALSE(IsGlowing("Bite"));
}

TEST_F(Upgrades, AlwaysGlowingSkipsWhatIsAtTheTop) {
    Store::SetInt("Upgrade_Bite", 1);
    Open(1000, R"(, "AlwaysShowUpgradeText": true)");
    Click("/UI/Luck/Buy");
    // Bite starts at its top from the store and Luck reaches it by this purchase, while Belly has
    // levels left that the remaining 500 coins can pay for.
    EXPECT_FALSE(IsGlowing("Bite"));
    EXPECT_FALSE(IsGlowing("Luck"));
    EXPECT_TRUE(IsGlowing("Belly"));
}

TEST_F(Upgrades, StoredLevelsAreReadWithinTheUpgradesLevels) {
    // The 9 is cut to Bite's highest level, 1, and the -4 is raised to 0, each with a message.
    Store::SetInt("Upgrade_Bite", 9);
    Store::SetInt("Upgrade_Belly", -4);
    Open(0);
    EXPECT_EQ(Shown("Bite", "Level"), "MAX");
    EXPECT_FLOAT_EQ(Controller().GetCurrentFactorForID("Bite"), 1.5f);
    EXPECT_EQ(Shown("Belly", "Level"), "Level 1");
    EXPECT_FLOAT_EQ(Controller().GetCurrentFactorForID("Belly"), 1);
    // An unknown ID gives factor 0, whereas Belly at level 0 gives 1.
    EXPECT_EQ(Controller().GetCurrentFactorForID("Nothing"), 0);
    EXPECT_EQ(Logged(R"(holds 9 under "Upgrade_Bite", outside what the game reaches there; it uses 1)"), 1);
    EXPECT_EQ(Logged(R"(holds -4 under "Upgrade_Belly")"), 1);
    Controller().ClearSave();
    EXPECT_EQ(Store::GetInt("Upgrade_Bite", -1), 0);
    // Clearing resets what is stored, while the level in memory stays at 1.
    EXPECT_EQ(Controller().GetRuntimeDataByID("Bite")->CurrentIndex, 1);
}

TEST_F(Upgrades, AnItemWithoutAnUpgradeIsReported) {
    // Four views face three upgrades, so the one at index 3 finds no data.
    Open(0, R"(, "ItemViewList": ["./Bite", "./Belly", "./Luck", "./Bite"])");
    EXPECT_GE(Logged("has no entry 3"), 1);
}

}  // namespace
}  // namespace test
