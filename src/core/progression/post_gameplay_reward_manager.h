#pragma once

#include "core/events/safe_event.h"
#include "core/flow/state.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/image.h"

namespace vantric {

/// A face-down card of the reward screen, which shows the skin behind it once it is picked.
class RewardButtonView : public engine::Component {
public:
    /// The scene binds it to Click.
    engine::Ref<engine::Button> Button;
    /// The card's back.
    engine::Ref<engine::Image> HiddenImage;
    /// Shows the reward.
    engine::Ref<engine::Image> RevealedImage;
    /// The card's index.
    SafeEvent<int> OnClicked;
    int MyIndex = 0;

    void Setup(int index) { MyIndex = index; }
    void SetRevealed(bool value);
    void SetInteractable(bool value) { Button->Interactable = value; }
    void SetAwardSprite(engine::Ref<engine::Sprite> sprite) { RevealedImage->Sprite = sprite; }
    /// Does nothing while the button is not interactable.
    void Click();

    ENGINE_CLASS(RewardButtonView, engine::Component)
};

/// After qualifying won levels, offers face-down cards that each hide a skin not yet owned, and grants the one picked.
/// It takes over the step out of post-over from the gameplay manager.
class PostGameplayRewardManager : public engine::Component {
public:
    /// The first level index after whose win the cards are offered.
    int FirstLevelIndexToWin = 0;
    /// They are offered again every so many level indices; 0 offers them only once.
    int EachXLevelsWon = 2;
    /// Wears the won skin at once.
    bool ApplyRewardedSkin = false;
    engine::Ref<engine::Canvas> RewardChoiceCanvas;
    /// Leaves after a card was picked.
    engine::Ref<engine::Button> ContinueButton;
    /// Leaves without picking.
    engine::Ref<engine::Button> SkipButton;
    std::vector<engine::Ref<RewardButtonView>> RewardButtonsList;
    /// Hidden while the cards are shown.
    std::vector<engine::Ref<engine::SceneObject>> ObjectsToDeactivateWhileShownList;
    int LastAwardIndex = -1;
    /// The skin ID behind each card.
    std::vector<std::string> AwardIDList;

    void OnGameStateChanged(engine::Ref<State> oldState, engine::Ref<State> newState);
    void ShowUI();
    void HideUI();
    /// Deals the unowned skins to the cards, each once until they run out.
    void SetupRewards();
    void OnRewardButtonClicked(int index);
    void OnSkipClicked() { HideAndContinue(); }
    void OnContinueClicked() { HideAndContinue(); }
    void HideAndContinue();
    void SetObjectsToDeactivateActive(bool value) const;

private:
    void BeforeFirstFrame() override;
    bool IsOfferedAfter(int levelIndex) const;
    /// Only while the game is still in post-over: something else may have moved it on already.
    static void LeavePostOver();

    ENGINE_CLASS(PostGameplayRewardManager, engine::Component)
};

}  // namespace vantric
