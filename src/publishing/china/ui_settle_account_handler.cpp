/*
 * Pays out a finished level and lets videos raise the reward first. Enabling the panel binds its
 * buttons and holds back the way out, and disabling the win panel adds the stored reward to the
 * money. The reward lives in the game data and not in the panel, so the videos and the payout all
 * work on the same number.
 */
#include "publishing/china/ui_settle_account_handler.h"

#include "engine/canvas/image.h"
#include "modes/vorplunch/vorplunch_game_data_manager.h"
#include "publishing/china/click_binding.h"
#include "publishing/china/sdk_manager.h"

namespace vantric {

namespace {

using GameData = VorplunchGameDataManager;

// These depend on no panel: a video's result may arrive after the panel has gone.
void TripleReward() {
    // Works on the present value, so successes compound: 50 becomes 150 after one video and 450
    // after two.
    GameData::SetRewardMoneyValue(engine::SaturatingMultiply(GameData::RewardMoneyValue(), 3));
}

void LogAndTripleReward() {
    engine::Log::Info("three times");
    TripleReward();
}

}  // namespace

ENGINE_DESCRIBE(UISettleAccountHandler, isWinPanel, threeTimesButton, goAdheadButton, GiveUpButton)
ENGINE_DESCRIBE(DetrouToDebug, content)

void UISettleAccountHandler::WhenEnabled() {
    // Only the win panel touches threeTimesButton, so a defeat panel can leave it unset.
    if (isWinPanel) {
        SetTripleAvailable(true);
        BindClickOnce(*threeTimesButton, this, &UISettleAccountHandler::HandleTriple);
    }
    const auto wayOut = isWinPanel ? goAdheadButton : GiveUpButton;
    BindClickOnce(*wayOut, this, &UISettleAccountHandler::HandleLeave);
    RestartRoutine("RevealCRT", RevealCRT(wayOut));
}

void UISettleAccountHandler::WhenDisabled() {
    if (!isWinPanel) return;
    GameData::SetCurrentMoneyValue(engine::SaturatingAdd(GameData::CurrentMoneyValue(), GameData::RewardMoneyValue()));
}

void UISettleAccountHandler::HandleTriple() {
    engine::Log::Info("three times1");
    SDKManager::Instance()->ShowReward(&LogAndTripleReward, nullptr);
    // Locks at the click and not on success. Only WhenEnabled unlocks it, so a failed video also
    // uses up this opening's offer.
    SetTripleAvailable(false);
}

void UISettleAccountHandler::HandleLeave() {
    SDKManager::Instance()->ShowHidenVideo(&TripleReward, nullptr);
}

void UISettleAccountHandler::SetTripleAvailable(bool isAvailable) {
    threeTimesButton->Interactable = isAvailable;
    if (const auto face = threeTimesButton->GetComponent<engine::Image>()) {
        face->SetColor(isAvailable ? engine::Color::White : engine::Color::Gray);
    }
}

engine::Routine UISettleAccountHandler::RevealCRT(engine::Ref<engine::Button> button) {
    button->GetSceneObject().SetActive(false);
    co_await engine::RealSeconds(3);
    button->GetSceneObject().SetActive(true);
}

}  // namespace vantric
