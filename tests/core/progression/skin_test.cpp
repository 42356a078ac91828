/*
 * Plays the gallery's skin shop through clicks and direct calls, and checks ownership, payment,
 * layout and the look being worn. A test puts coins and any saved state into the store, then opens
 * a scene in which the shop passes its selection on to a portrait. Faces, sounds and groups are
 * turned into short values, so one comparison covers all buttons. Ownership comes from three
 * sources that the tests combine: prepurchased entries, purchases marked in the asset, and the
 * list of indices in the store.
 */
#include "core/progression/currency_controller.h"
#include "core/progression/skin_runtime_manager.h"
#include "core/progression/skin_shop.h"
#include "engine/audio/audio.h"
#include "engine/device/store.h"
#include "support/click.h"
#include "support/scene_test.h"

namespace test {
namespace {

using namespace engine;
using namespace vantric;
using Shop = SkinRuntimePurchaseManager;

/// The gallery's skin shop over a portrait that wears the selected skin. Its three sounds differ in volume: the click
/// is heard at 0.15, success at 0.25 and failure at 0.2.
class Skins : public SceneTest {
protected:
    // Opened before a scene loads, so that the shop's sounds can be read back as voices.
    Skins() { AudioLoopback::Open(); }

    /// `skins` are the entries of the shop's list; by default five, of which the first is owned from the start.
    void Open(int coins, std::string_view shopFields = {}, std::string_view skins = DefaultSkins) {
        Store::SetInt(CurrencyController::PPKey_Currency, coins);
        WriteContent("test/skins.json",
                     Format(R"({{"class": "SkinPurchaseDataManagerSO", "SkinDataList": [{0}]}})", skins));
        // Each sound's OverrideVolume is heard at a quarter: 0.6 as 0.15, 1 as 0.25 and 0.8 as
        // 0.2. Different gains let a test tell which one was played. Extra shop fields need a
        // leading comma.
        Load(Format(R"({{"name": "Wallet", "components": [{{"class": "CurrencyController"}}]}},
            {{"name": "Audio", "components": [{{"class": "AudioSource"}}, {{"class": "AudioManager", "AudioSourceEffects": "."}}]}},
            {{"name": "Looks", "components": [{{"class": "ImageSkinInfo", "Images": ["/UI/Portrait"]}},
              {{"class": "SkinRuntimeManager", "SkinInfo": ".", "SkinDataManager": "@interface-gallery/shops/looks"}}]}},
            {{"name": "UI", "components": [{{"class": "RectTransform"}}, {{"class": "Canvas"}}], "children": [
              {{"name": "Portrait", "components": [{{"class": "RectTransform"}}, {{"class": "Image"}}]}},
              {{"name": "Shop", "template": "@interface-gallery/shops/skin_shop", "overrides": {{"#SkinRuntimePurchaseManager": {{
                "SkinPurchaseDataManager": "@test/skins", "SFXClick": {{"OverrideVolume": 0.6}},
                "SFXPurchaseSuccess": {{"OverrideVolume": 1}}, "SFXPurchaseFail": {{"OverrideVolume": 0.8}}{0}}}}}}}]}})",
                    shopFields));
        Step();
    }

    static constexpr std::string_view DefaultSkins = R"(
        {"ID": "Gloop", "IsPrepurchased": true}, {"ID": "Cinder", "Price": 50, "IsPurchased": true},
        {"ID": "Frostjaw", "Price": 120}, {"ID": "MintGloop", "Price": 200}, {"ID": "NightCinder", "Price": 300})";

    static Shop& TheShop() { return *Shop::Instance(); }
    static int Coins() { return CurrencyController::Instance()->CurrentCurrency(); }
    static void ClickSkin(int index) {
        ClickElement(TheShop().SkinButtonUIList.at(index)->GetSceneObject(), [] { TheWorld().Step(FrameTime); });
    }
    /// Which of its three faces each button shows: "S"elected, "O"wned or for "$"ale.
    static std::string Faces() {
        std::string faces;
        for (const auto& button : TheShop().SkinButtonUIList) {
            // The selected face is tested first, so a selected skin reads S whatever its purchased
            // root does; with neither root active the skin is for sale.
            faces += button->SelectedRoot->IsActiveSelf() ? "S" : button->PurchasedRoot->IsActiveSelf() ? "O" : "$";
        }
        return faces;
    }
    static std::string Worn() { return Get<Image>("/UI/Portrait")->Sprite->Name(); }
    /// The volumes of the sounds played since the last call.
    std::vector<float> Sounds() {
        std::vector<float> gains;
        for (const auto& voice : AudioLoopback::VoicesOf(*Get<AudioSource>("/Audio"))) gains.push_back(voice.Gain);
        // The voice list includes voices already returned, so only the part past the old count is
        // new. If it has shrunk, min keeps the start inside it and the result is empty.
        std::vector<float> fresh(gains.begin() + std::min(_heard, gains.size()), gains.end());
        _heard = gains.size();
        return fresh;
    }

private:
    size_t _heard = 0;
};

TEST_F(Skins, AFirstStartOwnsOnlyThePrepurchasedSkinAndWearsTheFirst) {
    Open(0);
    EXPECT_FALSE(TheShop().SkinCanvas->IsEnabled());
    TheShop().ShowUI();
    // Cinder is marked as purchased in the asset, yet with nothing in the store it starts for
    // sale.
    EXPECT_EQ(Faces(), "S$$$$");
    EXPECT_EQ(TheShop().SelectedIndex, 0);
    EXPECT_EQ(Store::GetInt(Shop::PPKeySelectedIndex, -1), 0);
    EXPECT_EQ(Worn(), "gloop");
    Heard selections(TheShop().OnSelectedIndexChanged);
    ClickSkin(0);
    EXPECT_THAT(Sounds(), ElementsAre(0.15f));
    EXPECT_EQ(selections.Count(), 0);
}

TEST_F(Skins, BuyingByAClickPaysSavesTogetherAndWearsTheSkin) {
    Open(130);
    TheShop().ShowUI();
    Heard selections(TheShop().OnSelectedIndexChanged);
    // Skin 3 costs 200, more than the 130 at hand, so the purchase fails and costs nothing.
    ClickSkin(3);
    EXPECT_EQ(Coins(), 130);
    EXPECT_THAT(Sounds(), ElementsAre(0.2f));
    // A price of 120 is within reach: 130 - 120 = 10 coins remain, and buying also selects the
    // skin.
    ClickSkin(2);
    EXPECT_EQ(Coins(), 10);
    EXPECT_THAT(Sounds(), ElementsAre(0.25f));
    EXPECT_THAT(selections.Values(), ElementsAre(2));
    EXPECT_EQ(Faces(), "O$S$$");
    EXPECT_EQ(Worn(), "frostjaw");
    ClickSkin(0);
    EXPECT_THAT(Sounds(), ElementsAre(0.15f));
    EXPECT_EQ(Worn(), "gloop");

    RestartAsIfKilled();
    // The prepurchased skin 0 is not part of the stored list. List and coins must both survive, as
    // one without the other would lose the player's money or give a skin away.
    EXPECT_EQ(Store::GetText(Shop::PPKeyPurchasedIndices), "2");
    EXPECT_EQ(Store::GetInt(CurrencyController::PPKey_Currency), 10);
}

TEST_F(Skins, PricesTheCoinsDoNotReachAreGreyWhileTheShopIsShown) {
    Open(100);
    const auto price = TheShop().SkinButtonUIList[2]->PriceText;
    TheShop().ShowUI();
    EXPECT_THAT(price->Color(), IsColor({0.5f, 0.5f, 0.5f, 1}));
    CurrencyController::Instance()->SetCurrentCurrency(120);
    EXPECT_THAT(price->Color(), IsColor(Color::White));
    TheShop().HideUI();
    // A hidden shop does not repaint its prices, so the colour stays white although 0 coins are
    // too few.
    CurrencyController::Instance()->SetCurrentCurrency(0);
    EXPECT_THAT(price->Color(), IsColor(Color::White));
}

TEST_F(Skins, GroupsFillInTurnAndThePlaceholderComesLast) {
    const auto layout = [] {
        std::vector<std::vector<std::string>> groups;
        for (const auto& group : TheShop().SkinButtonParentTransformList) {
            auto& names = groups.emplace_back();
            for (const auto& child : group->Children()) {
                const auto button = child->GetComponent<SkinButtonUI>();
                // The placeholder has no SkinButtonUI, which is how it shows up as a question
                // mark.
                names.push_back(button ? std::to_string(button->MyIndex) : "?");
            }
        }
        return groups;
    };
    using Groups = std::vector<std::vector<std::string>>;
    Open(0);
    EXPECT_EQ(layout(), (Groups{{"0", "1"}, {"2", "3"}, {"4", "?"}}));
    Restart();
    Open(0, {}, R"({"ID": "Gloop"}, {"ID": "Cinder"}, {"ID": "Frostjaw"}, {"ID": "MintGloop"})");
    // Four skins fill both groups of two, so the placeholder needs a third of its own.
    EXPECT_EQ(layout(), (Groups{{"0", "1"}, {"2", "3"}, {"?"}}));
    Restart();
    // A count of 0 means no limit: one group takes all skins.
    Open(0, R"(, "VerticalItemCount": 0, "UseComingSoonPrefab": false)");
    EXPECT_EQ(layout(), (Groups{{"0", "1", "2", "3", "4"}}));
}

TEST_F(Skins, OnlyOwnedSkinsCanBeShownClosedUp) {
    struct Case {
        int VerticalItemCount;
        std::string GroupsShown;
        int GroupOfSkin2;
    };
    // Skin 1 is bought in the asset itself, and skin 2 in the store.
    for (const auto& [count, groupsShown, groupOfSkin2] : {Case{2, "110", 1}, {1, "111000", 2}, {0, "1", 0}}) {
        // Index 2 in the store adds to skins 0 and 1, so three are owned. With two per group, skin
        // 3 is hidden inside a visible group; with one per group, five skins and the placeholder
        // make six groups, of which three show.
        Store::SetText(Shop::PPKeyPurchasedIndices, "2");
        Open(0, Format(R"(, "ShowOnlyOwnedSkins": true, "VerticalItemCount": {0})", count));
        TheShop().ShowUI();
        std::string shownButtons;
        for (const auto& button : TheShop().SkinButtonUIList) {
            shownButtons += button->GetSceneObject().IsActiveSelf() ? "1" : "0";
        }
        std::string shownGroups;
        for (const auto& group : TheShop().SkinButtonParentTransformList) {
            shownGroups += group->GetSceneObject().IsActiveSelf() ? "1" : "0";
        }
        EXPECT_EQ(shownButtons, "11100") << count;
        EXPECT_EQ(shownGroups, groupsShown) << count;
        EXPECT_TRUE(TheShop().SkinButtonUIList[2]->GetTransform().Parent() ==
                    TheShop().SkinButtonParentTransformList[groupOfSkin2])
            << count;
        Restart();
    }
}

TEST_F(Skins, StoredIndicesThatAreNoSkinAreSkippedAndABadSelectionWearsTheFirst) {
    // Only 3 is a usable index: x is no number, one piece is empty, and 9 and -1 lie outside the
    // five skins.
    Store::SetText(Shop::PPKeyPurchasedIndices, "3_x__9_-1");
    Store::SetInt(Shop::PPKeySelectedIndex, 7);
    Open(0);
    TheShop().ShowUI();
    // Skin 1 is bought in the asset, which an index list in the store leaves as it is.
    EXPECT_EQ(Faces(), "SO$O$");
    EXPECT_EQ(Worn(), "gloop");
    TheShop().ExternalPurchaseOverrideID("NightCinder");
    TheShop().ExternalPurchaseOverrideID("Nobody");
    // Saving writes the purchased skins, including skin 1 from the asset, but not the prepurchased
    // 0; the unknown ID adds nothing.
    EXPECT_EQ(Store::GetText(Shop::PPKeyPurchasedIndices), "1_3_4");
    TheShop().ExternalSetSelectedIndex(5, true);
    EXPECT_EQ(Logged("SkinDataList has no entry 5"), 1);
}

TEST_F(Skins, AStoredSelectionOfASkinNotOwnedWearsTheFirst) {
    // Here 3 is a real skin that has not been bought; the other values lie outside 0 to 4.
    for (const int stored : {std::numeric_limits<int>::min(), -1, 3, 5, std::numeric_limits<int>::max()}) {
        Store::SetInt(Shop::PPKeySelectedIndex, stored);
        Open(0);
        EXPECT_EQ(TheShop().SelectedIndex, 0) << stored;
        EXPECT_EQ(Worn(), "gloop") << stored;
        EXPECT_EQ(Logged(Format(R"(holds {0} under "SkinSelectedIndex")", stored)), 1);
        Restart();
    }
}

TEST_F(Skins, TheRewardsRunOutWhenEverySkinIsOwned) {
    Open(0);
    // Skins 0 to 3 are then owned, which leaves NightCinder as the last reward.
    for (const std::string id : {"Cinder", "Frostjaw", "MintGloop"}) TheShop().ExternalPurchaseOverrideID(id);
    EXPECT_TRUE(TheShop().HasAvailableRewards());
    TheShop().ExternalPurchaseOverrideID("NightCinder");
    EXPECT_FALSE(TheShop().HasAvailableRewards());
}

TEST_F(Skins, AnUnknownLookIsReportedAndTheDefaultReturnsAtTheEnd) {
    Open(0);
    const auto looks = Get<SkinRuntimeManager>("/Looks#SkinRuntimeManager");
    looks->SetSkinID("Nobody");
    EXPECT_EQ(Logged(R"(SkinDataManagerSO - no skin found for ID = "Nobody")"), 1);
    EXPECT_EQ(Worn(), "gloop");
    // A default unlike the worn skin makes the change visible when destroying the manager puts the
    // default back on.
    looks->DefaultSkinData = looks->SkinDataManager->SkinDataList[4];
    DestroyImmediate(looks);
    EXPECT_EQ(Worn(), "night_cinder");
}

}  // namespace
}  // namespace test
