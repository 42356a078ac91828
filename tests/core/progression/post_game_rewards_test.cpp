/*
 * Runs whole levels against the gallery's reward screens and reads the results from the views, the
 * store and the log. One fixture builds a wallet, a skin shop and three reward cards, and a win
 * taken to post-over decides whether the cards hold the game there. The other starts from a stored
 * level index, which fixes how full the reward bar is, and then wins levels to move it. A last
 * test draws phrases from a data asset without any game.
 */
#include "core/progression/post_gameplay_reward_controller.h"
#include "core/progression/post_gameplay_reward_manager.h"
#include "core/progression/reward_text_data_manager.h"
#include "core/progression/skin_shop.h"
#include "engine/device/store.h"
#include "support/click.h"
#include "support/game_test.h"

namespace test {
namespace {

using namespace engine;
using namespace vantric;

/// The gallery's reward cards over its skin shop, in a game of two levels that repeat.
class RewardCards : public GameTest {
protected:
    /// `skins` are the entries of the shop's list; the first is owned from the start.
    void Open(std::string_view skins = R"({"ID": "Gloop", "IsPrepurchased": true}, {"ID": "Cinder"}, {"ID": "Frostjaw"},
        {"ID": "MintGloop"})",
              std::string_view managerFields = {}) {
        // The shop's override in the scene refers to this asset by name, so it has to be written
        // before the game loads.
        WriteContent("test/skins.json",
                     Format(R"({{"class": "SkinPurchaseDataManagerSO", "SkinDataList": [{0}]}})", skins));
        // Format turns doubled braces into single ones. The manager's extra fields are spliced in
        // behind an existing field, so a non-empty string has to begin with a comma.
        LoadGame(Format(R"({{"name": "Wallet", "components": [{{"class": "CurrencyController"}}]}},
            {{"name": "Looks", "components": [{{"class": "ImageSkinInfo", "Images": ["/UI/Portrait"]}},
              {{"class": "SkinRuntimeManager", "SkinInfo": ".", "SkinDataManager": "@interface-gallery/shops/looks"}}]}},
            {{"name": "UI", "components": [{{"class": "RectTransform"}}, {{"class": "Canvas"}}], "children": [
              {{"name": "Portrait", "components": [{{"class": "RectTransform"}}, {{"class": "Image"}}]}},
              {{"name": "Shop", "template": "@interface-gallery/shops/skin_shop",
                "overrides": {{"#SkinRuntimePurchaseManager": {{"SkinPurchaseDataManager": "@test/skins"}}}}}},
              {{"name": "Choice", "template": "@interface-gallery/rewards/choice",
                "overrides": {{"#PostGameplayRewardManager": {{"ObjectsToDeactivateWhileShownList": ["/UI/Portrait"]{0}}}}}}}]}})",
                        managerFields));
        StartLevel();
    }

    static PostGameplayRewardManager& Cards() {
        return *Get<PostGameplayRewardManager>("/UI/Choice#PostGameplayRewardManager");
    }
    static bool IsOffered() { return Cards().RewardChoiceCanvas->IsEnabled(); }
    static bool IsInPostOver() { return GameLogic::IsIn<GameStatePostOver>(); }
    static RewardButtonView& Card(int index) { return *Cards().RewardButtonsList.at(index); }

    /// Ends the level and moves to post-over, where the cards may wait.
    static void Finish(bool isWon) {
        isWon ? Manager().GameWon() : Manager().GameOver();
        GoTo<GameStatePostOver>();
    }
};

TEST_F(RewardCards, AreOfferedAfterEverySecondWonLevelFromTheFirst) {
    Open();
    std::string offers;
    for (const bool isWon : {true, true, false, true, true, true}) {
        const int level = Levels().CurrentLevelIndex();
        Finish(isWon);
        // Each entry is the level index, w or l, and ! when the cards appear. A loss leaves the
        // index alone, which is why 2 occurs twice.
        offers += Format("{0}{1}{2} ", level, isWon ? "w" : "l", IsOffered() ? "!" : "");
        if (IsOffered()) {
            EXPECT_TRUE(IsInPostOver());
            EXPECT_FALSE(Get("/UI/Portrait")->IsActiveSelf());
            Click("/UI/Choice/Skip");
            EXPECT_TRUE(Get("/UI/Portrait")->IsActiveSelf());
        }
        EXPECT_TRUE(Manager().IsInGameplay()) << offers;
        Step();
    }
    EXPECT_EQ(offers, "0w! 1w 2l 2w! 3w 4w! ");
}

TEST_F(RewardCards, APickedCardGrantsItsSkinAndTheLastSkinIsDealtToEveryCard) {
    // One skin is left to win, so all three cards have to carry it.
    Open(R"({"ID": "Gloop", "IsPrepurchased": true}, {"ID": "Frostjaw", "PreviewSprite": "@vorplunch/icons/frostjaw"})",
         R"(, "ApplyRewardedSkin": true)");
    Finish(true);
    ASSERT_TRUE(IsOffered());
    EXPECT_THAT(Cards().AwardIDList, ElementsAre("Frostjaw", "Frostjaw", "Frostjaw"));
    EXPECT_EQ(Card(2).RevealedImage->Sprite->Name(), "frostjaw");
    EXPECT_FALSE(Get("/UI/Choice/Continue")->IsActiveSelf());
    Click("/UI/Choice/Cards/Middle");
    EXPECT_EQ(Cards().LastAwardIndex, 1);
    EXPECT_TRUE(Card(1).RevealedImage->IsEnabled());
    EXPECT_FALSE(Card(0).RevealedImage->IsEnabled());
    EXPECT_FALSE(Card(0).Button->Interactable);
    // The store holds indices into the shop's list, and Frostjaw is entry 1 there.
    EXPECT_EQ(Store::GetText(SkinRuntimePurchaseManager::PPKeyPurchasedIndices), "1");
    EXPECT_EQ(Get<Image>("/UI/Portrait")->Sprite->Name(), "frostjaw");
    EXPECT_FALSE(Get("/UI/Choice/Skip")->IsActiveSelf());
    Click("/UI/Choice/Continue");
    EXPECT_TRUE(Manager().IsInGameplay());

    // By the alternating rhythm only the second of these two wins would be due. With no skin left
    // it shows no cards either, and the game passes straight on to gameplay.
    Finish(true);
    Step();
    Finish(true);
    EXPECT_FALSE(IsOffered());
    EXPECT_EQ(Logged("No awards available, skipping reward screen"), 2);
    EXPECT_TRUE(Manager().IsInGameplay());
}

TEST_F(RewardCards, CardsDealDistinctSkinsUntilTheyRunOut) {
    Open(R"({"ID": "Gloop", "IsPrepurchased": true}, {"ID": "Cinder"}, {"ID": "Frostjaw"})");
    Finish(true);
    auto dealt = Cards().AwardIDList;
    std::ranges::sort(dealt);
    // Two skins on three cards mean exactly one repeat. Sorted, the cards read Cinder, Cinder,
    // Frostjaw (true equals true) or Cinder, Frostjaw, Frostjaw (false equals false); three alike
    // or three different would give unequal sides.
    EXPECT_EQ(dealt[0] == dealt[1], dealt[1] != dealt[2]);
    EXPECT_THAT(dealt, testing::IsSupersetOf({"Cinder", "Frostjaw"}));
}

TEST_F(RewardCards, TheScreenLeavesPostOverOnlyIfNothingElseHasLeftIt) {
    Open();
    Heard starts(Manager().OnGameStart);
    Finish(true);
    ASSERT_TRUE(IsOffered());
    // The game moves on while the cards are still up. The skip click that follows must not advance
    // it again, since that would show as another start or another state.
    Manager().ProgressToNextState();
    Click("/UI/Choice/Skip");
    EXPECT_EQ(starts.Count(), 1);
    EXPECT_TRUE(Manager().IsInGameplay());
}

/// The gallery's bar that fills towards a new monster every three won levels.
class RewardProgress : public GameTest {
protected:
    void Open(int levelIndex, std::string_view controllerFields = {}) {
        // The level manager takes its index from the store, so the value has to be there before
        // the game loads.
        Store::SetInt(LevelManager::PPKey_CurrentLevel, levelIndex);
        // Five levels make one reward here, so index 3 means 3 / 5 = 0.6 of the bar, and index 9
        // means one reward won and 4 / 5 of the next.
        LoadGame(
            Format(R"({{"name": "UI", "components": [{{"class": "RectTransform"}}, {{"class": "Canvas"}}], "children": [
            {{"name": "Progress", "template": "@interface-gallery/rewards/progress",
              "overrides": {{"#PostGameplayRewardController": {{"LevelsPerReward": 5{0}}}}}}}]}})",
                   controllerFields));
        StartLevel();
    }

    static PostGameplayRewardController& Controller() {
        return *Get<PostGameplayRewardController>("/UI/Progress#PostGameplayRewardController");
    }
    static PostGameplayRewardView& View() {
        return *Get<PostGameplayRewardView>("/UI/Progress#PostGameplayRewardView");
    }
    static float Fill() { return View().FilledImage->Fill(); }
};

TEST_F(RewardProgress, EachWinFillsOneStepAndAFullBarShowsTheReward) {
    Open(3);
    EXPECT_FLOAT_EQ(Controller().CurrentRewardPercentage, 0.6f);
    Manager().GameWon();
    // The controller jumps to 4 / 5 at the win, while the view still shows 3 / 5 and has caught up
    // 1.1 seconds later.
    EXPECT_FLOAT_EQ(Controller().CurrentRewardPercentage, 0.8f);
    EXPECT_TRUE(View().Canvas->IsEnabled());
    EXPECT_EQ(View().ContinueText->GetText(), "Claim");
    EXPECT_NEAR(Fill(), 0.6f, 0.01f);
    EXPECT_EQ(View().ContinueButtonCanvasGroup->Alpha(), 0);
    StepSeconds(0.5f);
    EXPECT_GT(Fill(), 0.6f);
    EXPECT_LT(Fill(), 0.8f);
    StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(Fill(), 0.8f);
    EXPECT_EQ(View().ContinueButtonCanvasGroup->Alpha(), 1);
    EXPECT_EQ(View().RewardImage->Sprite->Name(), "card_back");
    Heard continued(Controller().OnContinue);
    Click("/UI/Progress/Continue");
    EXPECT_FALSE(View().Canvas->IsEnabled());
    EXPECT_EQ(continued.Count(), 1);

    // The fifth level completes the reward, so the card back gives way to the real picture.
    LeaveResult();
    Manager().GameWon();
    EXPECT_EQ(View().ContinueText->GetText(), "Collect");
    StepSeconds(1.1f);
    EXPECT_FLOAT_EQ(Fill(), 1);
    EXPECT_EQ(View().RewardImage->Sprite->Name(), "cinder");
    EXPECT_TRUE(View().OutlineImage->IsEnabled());
    LeaveResult();
    // Leaving the result moves on to the next reward with an empty bar; the reward just won stays
    // reachable as the last one.
    EXPECT_EQ(Controller().CurrentRewardIndex, 1);
    EXPECT_EQ(Controller().CurrentRewardPercentage, 0);
    ASSERT_TRUE(Controller().GetLastWonReward());
    EXPECT_EQ(Controller().GetLastWonReward()->RewardSprite->Name(), "cinder");
}

TEST_F(RewardProgress, ARewardWithoutOutlineHidesIt) {
    Open(9);
    Manager().GameWon();
    StepSeconds(1.1f);
    EXPECT_EQ(View().RewardImage->Sprite->Name(), "frostjaw");
    EXPECT_FALSE(View().OutlineImage->IsEnabled());
}

TEST_F(RewardProgress, BeyondTheLastRewardOnlyTheEndIsAnnounced) {
    // Ten levels have already paid out 10 / 5 = 2 rewards, the whole list.
    Open(10);
    Heard done(Controller().OnStopNoMoreRewards);
    Manager().GameWon();
    EXPECT_EQ(done.Count(), 1);
    EXPECT_FALSE(View().Canvas->IsEnabled());
    EXPECT_FALSE(Controller().HasReward());
}

TEST_F(RewardProgress, AnEmptyRewardListGivesNone) {
    Open(7, R"(, "RewardList": [])");
    // Both getters return null for an empty list, even though level index 7 lies past a first
    // reward.
    EXPECT_EQ(Controller().GetCurrentlyAchievingReward(), nullptr);
    EXPECT_EQ(Controller().GetLastWonReward(), nullptr);
    Manager().GameWon();
    EXPECT_FALSE(View().Canvas->IsEnabled());
}

using RewardTexts = SceneTest;

TEST_F(RewardTexts, NonRepeatingPhrasesAreEachDrawnOnceBeforeAnyRepeats) {
    WriteContent("test/phrases.json", R"({"class": "RewardTextDataManager", "DataList": [
        {"PhraseList": ["Yum", "Wow", "Burp"]}, {"NonRepeating": false, "PhraseList": []}]})");
    const auto phrases = Get<RewardTextDataManager>("@test/phrases");
    std::vector<std::string> drawn;
    // Index 7 lies past the two entries and draws from entry 0, sharing its round: draws from 0, 7
    // and 0 together give each of the three phrases once.
    for (int i = 0; i < 6; ++i) drawn.push_back(phrases->GetRandomPhraseForIndex(i % 2 == 0 ? 0 : 7));
    std::vector<std::string> firstRound(drawn.begin(), drawn.begin() + 3);
    std::ranges::sort(firstRound);
    EXPECT_THAT(firstRound, ElementsAre("Burp", "Wow", "Yum"));
    EXPECT_EQ(phrases->GetRandomPhraseForIndex(1), "");
    phrases->DataList.clear();
    EXPECT_EQ(phrases->GetRandomPhraseForIndex(0), "");
    EXPECT_EQ(Logged("DataList is empty"), 1);
}

}  // namespace
}  // namespace test
