/*
 * Runs the choice of a reward card between a won level and the next game state. Entering post-over
 * either shows the cards or leaves at once. ShowUI deals skins to the cards, a click on one grants
 * its skin and locks the rest, and the skip or continue button hides the screen and moves the game
 * on. AwardIDList and RewardButtonsList run in parallel: a card's index finds its skin.
 */
#include "core/progression/post_gameplay_reward_manager.h"

#include "core/flow/gameplay_manager.h"
#include "core/flow/level_manager.h"
#include "core/progression/skin_runtime_manager.h"
#include "core/progression/skin_shop.h"
#include "core/util/check_index.h"
#include "core/util/list_utility_hyp.h"
#include "core/util/object_lists.h"

namespace vantric {

ENGINE_DESCRIBE(RewardButtonView, Button, HiddenImage, RevealedImage, MyIndex, Setup, SetRevealed, SetInteractable,
                SetAwardSprite, Click)
ENGINE_DESCRIBE(PostGameplayRewardManager, FirstLevelIndexToWin, EachXLevelsWon, ApplyRewardedSkin, RewardChoiceCanvas,
                ContinueButton, SkipButton, RewardButtonsList, ObjectsToDeactivateWhileShownList, LastAwardIndex,
                AwardIDList, ShowUI, HideUI, SetupRewards, OnRewardButtonClicked, OnSkipClicked, OnContinueClicked,
                HideAndContinue, SetObjectsToDeactivateActive)

void RewardButtonView::SetRevealed(bool value) {
    HiddenImage->SetEnabled(!value);
    RevealedImage->SetEnabled(value);
}

void RewardButtonView::Click() {
    // The check also covers calls that don't come from the button itself.
    if (Button->Interactable) OnClicked.Invoke(MyIndex);
}

void PostGameplayRewardManager::BeforeFirstFrame() {
    HideUI();
    for (int i = 0; i < std::ssize(RewardButtonsList); ++i) {
        // Each card learns its position here and sends it with a click, which is how the one
        // shared listener tells the cards apart.
        RewardButtonsList[i]->Setup(i);
        RewardButtonsList[i]->OnClicked.AddListener(this, &PostGameplayRewardManager::OnRewardButtonClicked);
    }
    const auto manager = GameplayManager::Instance();
    manager->OnGameStateChanged.AddListener(this, &PostGameplayRewardManager::OnGameStateChanged);
    // From now on the game waits in post-over for this component. Every path through
    // OnGameStateChanged must therefore show the cards or call LeavePostOver, or the game would
    // stay there.
    manager->ShouldAutoGoToNextState = false;
    SkipButton->OnClick.AddListener(this, &PostGameplayRewardManager::OnSkipClicked);
    ContinueButton->OnClick.AddListener(this, &PostGameplayRewardManager::OnContinueClicked);
}

void PostGameplayRewardManager::OnGameStateChanged(engine::Ref<State> /*oldState*/, engine::Ref<State> newState) {
    if (!newState.As<GameStatePostOver>()) return;
    const bool isAvailable = SkinRuntimePurchaseManager::Instance()->HasAvailableRewards();
    if (!isAvailable) engine::Log::Error("No awards available, skipping reward screen", this);
    const int levelIndex = LevelManager::Instance()->CurrentLevelIndex();
    // The win is read from LastState, as the new state is post-over by now.
    const bool wasWon = static_cast<bool>(GameLogic::Instance()->LastState.As<GameStateLevelWon>());
    if (wasWon && isAvailable && IsOfferedAfter(levelIndex)) return ShowUI();
    LeavePostOver();
}

bool PostGameplayRewardManager::IsOfferedAfter(int levelIndex) const {
    if (levelIndex < FirstLevelIndexToWin) return false;
    // Zero is handled before the remainder below, which would otherwise divide by it.
    if (EachXLevelsWon == 0) return levelIndex == FirstLevelIndexToWin;
    // With a first index of 3 and a step of 2, the cards come after 3, 5 and 7. The 64-bit
    // subtraction can't overflow, even with a negative first index.
    return (int64_t{levelIndex} - FirstLevelIndexToWin) % EachXLevelsWon == 0;
}

void PostGameplayRewardManager::ShowUI() {
    // The cards are dealt while the canvas is still hidden, so no sprite is seen changing. Turning
    // them face down and unlocking them undoes the previous round.
    SetupRewards();
    for (const auto& card : RewardButtonsList) {
        card->SetRevealed(false);
        card->SetInteractable(true);
    }
    SkipButton->GetSceneObject().SetActive(true);
    ContinueButton->GetSceneObject().SetActive(false);
    RewardChoiceCanvas->SetEnabled(true);
    SetObjectsToDeactivateActive(false);
}

void PostGameplayRewardManager::HideUI() {
    RewardChoiceCanvas->SetEnabled(false);
    SetObjectsToDeactivateActive(true);
}

void PostGameplayRewardManager::SetupRewards() {
    auto& skins = SkinRuntimePurchaseManager::Instance()->SkinPurchaseDataManager;
    std::vector<std::string> pool;
    for (const auto& skin : skins->SkinDataList) {
        if (!skin.IsOwned()) pool.push_back(skin.ID);
    }
    // The full pool is kept for refilling. Two unowned skins on three cards give two different
    // ones, then one of them again.
    const std::vector<std::string> all = pool;
    AwardIDList.clear();
    // With nothing to deal, AwardIDList stays empty, so OnRewardButtonClicked refuses each click.
    if (!CheckNotEmpty(all, "The pool of unowned skins", this)) return;
    for (const auto& card : RewardButtonsList) {
        const std::string id = ListUtilityHyp::RemoveAtRandomIndexAndReturn(pool);
        AwardIDList.push_back(id);
        card->SetAwardSprite(skins->GetSkinDataForID(id)->PreviewSprite);
        // Refilling right after a draw means that the next card never draws from an empty pool.
        if (pool.empty()) pool = all;
    }
}

void PostGameplayRewardManager::OnRewardButtonClicked(int index) {
    if (!CheckIndex(AwardIDList, index, "AwardIDList", this)) return;
    // Both lists are checked before anything changes, so a refused click leaves the cards open to
    // another.
    if (!CheckIndex(RewardButtonsList, index, "RewardButtonsList", this)) return;
    // All cards are locked before the grant, so a further click through Click can't win a second
    // skin.
    for (const auto& card : RewardButtonsList) card->SetInteractable(false);
    RewardButtonsList[index]->SetRevealed(true);
    LastAwardIndex = index;
    const std::string id = AwardIDList[index];
    SkinRuntimePurchaseManager::Instance()->ExternalPurchaseOverrideID(id);
    if (ApplyRewardedSkin) SkinRuntimeManager::Instance()->SetSkinID(id);
    // Once a card is picked, continuing takes the place of skipping.
    ContinueButton->GetSceneObject().SetActive(true);
    SkipButton->GetSceneObject().SetActive(false);
}

void PostGameplayRewardManager::HideAndContinue() {
    // The hidden objects are switched back on before the state changes, so whatever reacts to the
    // next state finds them active.
    HideUI();
    LeavePostOver();
}

void PostGameplayRewardManager::SetObjectsToDeactivateActive(bool value) const {
    SetAllActive(ObjectsToDeactivateWhileShownList, value);
}

void PostGameplayRewardManager::LeavePostOver() {
    if (GameLogic::IsIn<GameStatePostOver>()) GameplayManager::Instance()->ProgressToNextState();
}

}  // namespace vantric
