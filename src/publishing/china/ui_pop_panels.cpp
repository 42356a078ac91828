/*
 * Halts the race with a pop-up when the player reaches a platform, and shows messages about used
 * items. UIPopPanelCtrl hears the place from PlatformTrigger, sets the time scale to 0 and opens
 * the matching rank panel, whose way back is ResumeRace. The speed button also asks for a video,
 * and its success boosts the player and informs the message board. The board counts in real
 * seconds, so it does not depend on the time scale.
 */
#include "publishing/china/ui_pop_panels.h"

#include "core/services/common_tool.h"
#include "core/util/text_widgets.h"
#include "publishing/china/dao_ju_item.h"
#include "publishing/china/main_player_mark.h"
#include "publishing/china/platform_trigger.h"
#include "publishing/china/sdk_manager.h"

namespace vantric {

namespace {

/// Seconds of real time.
constexpr float Tick = 0.1f;

/// Hides the pop-up above a panel and lets the race run again.
void ResumeRace(const engine::Component& panel) {
    CommonTool::SetActive(panel.GetSceneObject(), false);
    if (const auto parent = panel.GetTransform().Parent()) {
        if (const auto pop = parent->GetComponentInParent<UIPopPanelCtrl>()) pop->CtrlCanvasGroup(false);
    }
    // Stands outside the conditions, so that the race goes on even when no parent or pop-up is
    // found.
    engine::Time::SetScale(1);
}

// Captures nothing and looks up the player and the board anew, since either may have changed by
// the time the video ends.
void BoostPlayer() {
    // The player's racer may have fallen while the video played.
    const auto mark = MainPlayerMark::Instance();
    if (!mark) return;
    mark->UseSpeedDaoJu();
    // The board is told directly, because UseSpeedDaoJu does not raise the OnDaoJuUsed event to
    // which it listens.
    if (const auto panel = UIBoardCastPanelCtrl::Instance()) panel->ShowBoardCast(ItemAtbType::Speed);
}

}  // namespace

ENGINE_DESCRIBE(UIBoardCastPanelCtrl, Instance, contentText, contentText_Mesh, durationTime, ShowBoardCast,
                ShowContentToText)
ENGINE_DESCRIBE(UIPopPanelCtrl, firstRankPanel, otherRankPanel, ShowPopPanel, CtrlCanvasGroup)
ENGINE_DESCRIBE(UIFirstRankPanelCtrl, GoAheadButton, GoAheadFunc)
ENGINE_DESCRIBE(UIOtherRankPanelCtrl, trySpeedButton, giveUpButton, Reset, GiveUpButtonFunc, TrySpeedButtonFunc)

void UIBoardCastPanelCtrl::ShowBoardCast(ItemAtbType item) {
    Group()->SetAlpha(1);
    // A kind that data made up has no message.
    if (item != ItemAtbType::Chicken && item != ItemAtbType::Speed) return;
    ShowContentToText(std::string(item == ItemAtbType::Speed ? SpeedBoardCastContent : ChickenBoardCastContent));
    // Set afresh, not added up: a message replaced with 0.3 seconds left gets the full
    // ShowDuration.
    durationTime = ShowDuration;
    // A running routine picks up the new time at its next tick; a second one would count it down
    // twice as fast.
    if (!IsRoutineRunning("ShowCRT")) StartRoutine("ShowCRT", ShowCRT());
}

void UIBoardCastPanelCtrl::ShowContentToText(const std::string& text) {
    WriteText(contentText, contentText_Mesh, text);
}

void UIBoardCastPanelCtrl::WhenEnabled() {
    DaoJuItem::OnDaoJuUsed->AddListener(this, &UIBoardCastPanelCtrl::ShowBoardCast);
}

void UIBoardCastPanelCtrl::WhenDisabled() {
    DaoJuItem::OnDaoJuUsed->RemoveListener(this, &UIBoardCastPanelCtrl::ShowBoardCast);
    // A stopped routine never reaches its last lines, so the time and the alpha are reset here.
    StopRoutine("ShowCRT");
    durationTime = 0;
    Group()->SetAlpha(0);
}

engine::Routine UIBoardCastPanelCtrl::ShowCRT() {
    if (const auto text = PlainElseMesh(contentText, contentText_Mesh))
        CommonTool::SetActive(text->GetSceneObject(), true);
    while (true) {
        co_await engine::RealSeconds(Tick);
        durationTime -= Tick;
        // Steps of 0.1 in floating point need not land exactly on 0, hence the test for less as
        // well.
        if (durationTime <= 0) break;
    }
    durationTime = 0;
    Group()->SetAlpha(0);
}

void UIPopPanelCtrl::ShowPopPanel(int place) {
    CtrlCanvasGroup(true);
    engine::Time::SetScale(0);
    const bool isFirst = place == 1;
    // Closes the other panel first, as it may still be open from an earlier pop-up. Place 1 opens
    // firstRankPanel; 2 or more opens otherRankPanel.
    CommonTool::SetActive(isFirst ? otherRankPanel : firstRankPanel, false);
    CommonTool::SetActive(isFirst ? firstRankPanel : otherRankPanel, true);
}

// Hides the pop-up without deactivating it: deactivation would run WhenDisabled, and the listener
// for the next platform would be gone.
void UIPopPanelCtrl::CtrlCanvasGroup(bool state) {
    const auto group = GetComponent<engine::CanvasGroup>();
    group->SetAlpha(state ? 1 : 0);
    group->Interactable = state;
    group->TakesHits = state;
}

void UIPopPanelCtrl::WhenEnabled() {
    PlatformTrigger::PlayerTouchPlatform->AddListener(this, &UIPopPanelCtrl::ShowPopPanel);
}

void UIPopPanelCtrl::WhenDisabled() {
    PlatformTrigger::PlayerTouchPlatform->RemoveListener(this, &UIPopPanelCtrl::ShowPopPanel);
}

void UIFirstRankPanelCtrl::GoAheadFunc() {
    ResumeRace(*this);
}

void UIFirstRankPanelCtrl::WhenEnabled() {
    CommonTool::SetActive(GoAheadButton->GetSceneObject(), true);
    GoAheadButton->OnClick.AddListener(this, &UIFirstRankPanelCtrl::GoAheadFunc);
}

void UIFirstRankPanelCtrl::WhenDisabled() {
    GoAheadButton->OnClick.RemoveListener(this, &UIFirstRankPanelCtrl::GoAheadFunc);
}

void UIOtherRankPanelCtrl::Reset() {
    ResumeRace(*this);
}

void UIOtherRankPanelCtrl::TrySpeedButtonFunc() {
    // Resumes before asking for the video, so the race goes on whether or not one is ready.
    Reset();
    // The nullptr becomes an empty action, so an unfinished video has no effect on the race.
    SDKManager::Instance()->ShowReward(&BoostPlayer, nullptr);
}

void UIOtherRankPanelCtrl::WhenEnabled() {
    trySpeedButton->OnClick.AddListener(this, &UIOtherRankPanelCtrl::TrySpeedButtonFunc);
    giveUpButton->OnClick.AddListener(this, &UIOtherRankPanelCtrl::GiveUpButtonFunc);
}

void UIOtherRankPanelCtrl::WhenDisabled() {
    trySpeedButton->OnClick.RemoveListener(this, &UIOtherRankPanelCtrl::TrySpeedButtonFunc);
    giveUpButton->OnClick.RemoveListener(this, &UIOtherRankPanelCtrl::GiveUpButtonFunc);
}

}  // namespace vantric
