/*
 * Drives the race's result panels: a shared base handles opening, and the win and defeat panels
 * supply what their buttons do. On opening, the base lets the subclass reset its state, hides the
 * way out until a delay has passed, then binds the buttons that thePanelType calls for. The win
 * panel pays through the shared game data, either a multiplied reward from a video callback or a
 * plain sum on continuing, and `videoed` keeps one opening from paying both.
 */
#include "publishing/china/ui_settle_panel_ctrl.h"

#include "core/flow/gameplay_manager.h"
#include "core/services/common_tool.h"
#include "engine/canvas/image.h"
#include "publishing/china/click_binding.h"
#include "publishing/china/game_data_manager.h"
#include "publishing/china/sdk_manager.h"
#include "publishing/toolkit/ui_gray.h"

namespace vantric {

namespace {

/// Seconds of real time before the way out shows.
constexpr float LeaveDelay = 3;
/// What continuing without a video pays.
constexpr int PlainReward = 100;

void AddToMoney(int amount) {
    GameDataManager::SetCurrentMoneyValue(engine::SaturatingAdd(GameDataManager::CurrentMoneyValue(), amount));
}

/// The reward of a video, paid also when it arrives after the panel has closed.
void PayMultiplied(int reward) {
    // The stored reward is set to the multiplied sum as well as paid, so both show the same amount
    // until the win panel resets it.
    GameDataManager::SetRewardMoneyValue(reward);
    AddToMoney(reward);
}

}  // namespace

ENGINE_DESCRIBE(UISettlePanelCtrl_Base, thePanelType, mutilplyNum, mutiplyButton, GoAheadButton, GiveUpButton,
                ShowGoAheadButton, ShowGiveUpButton, InitButtonFunc, InitDataOnEnable, GoAheadButtonFunc,
                MutiplyRecieveButtonFunc, GiveUpButtonFunc, SetActive)
ENGINE_DESCRIBE(UIWonPanelCtrl, defaultReward, videoed)
ENGINE_DESCRIBE(UIDefeatPanelCtrl)

void UISettlePanelCtrl_Base::ShowGoAheadButton() {
    ShowAfterDelay(GoAheadButton);
}

void UISettlePanelCtrl_Base::ShowGiveUpButton() {
    ShowAfterDelay(GiveUpButton);
}

void UISettlePanelCtrl_Base::InitButtonFunc() {
    // Each button is optional: an unset one is skipped, and the rest of the panel still works.
    if (thePanelType == PanelType::失败) {
        if (GiveUpButton) BindClickOnce(*GiveUpButton, this, &UISettlePanelCtrl_Base::GiveUpButtonFunc);
        return;
    }
    if (mutiplyButton) BindClickOnce(*mutiplyButton, this, &UISettlePanelCtrl_Base::MutiplyRecieveButtonFunc);
    if (GoAheadButton) BindClickOnce(*GoAheadButton, this, &UISettlePanelCtrl_Base::GoAheadButtonFunc);
}

void UISettlePanelCtrl_Base::DelayToCall(float delayTime, std::function<void()> call) {
    StartRoutine("DelayToCall", DelayToCallCRT(delayTime, std::move(call)));
}

void UISettlePanelCtrl_Base::SetActive(engine::Ref<engine::SceneObject> object, bool value) {
    CommonTool::SetActive(object, value);
}

void UISettlePanelCtrl_Base::WhenEnabled() {
    // Runs before any button is bound, so a click cannot meet state left from the previous
    // opening.
    InitDataOnEnable();
    if (thePanelType == PanelType::失败) {
        ShowGiveUpButton();
    } else {
        ShowGoAheadButton();
    }
    InitButtonFunc();
}

void UISettlePanelCtrl_Base::ShowAfterDelay(engine::Ref<engine::Button> button) {
    if (!button) return;
    SetActive(button->GetSceneObject(), false);
    DelayToCall(LeaveDelay, [button] {
        // The button may be destroyed during the wait, so the captured reference is tested again
        // before use.
        if (button) SetActive(button->GetSceneObject(), true);
    });
}

engine::Routine UISettlePanelCtrl_Base::DelayToCallCRT(float delayTime, std::function<void()> call) {
    co_await engine::RealSeconds(delayTime);
    // Calling an empty std::function would throw, so an empty call just lets the delay pass.
    if (call) call();
}

void UIWonPanelCtrl::InitDataOnEnable() {
    // Undoes what a successful video did in the last opening: the button works again and the plain
    // reward is due again.
    SetMultiplierAvailable(true);
    videoed = false;
}

void UIWonPanelCtrl::GoAheadButtonFunc() {
    const int multiplied = engine::SaturatingMultiply(defaultReward, mutilplyNum);
    const auto sdk = SDKManager::Instance();
    // Pays by one of three routes. With the hidden video flag set, money comes only from the
    // video's success: 100 times 3 gives 300. Without it, the player gets PlainReward, or nothing
    // more if a multiplier video has already paid.
    if (sdk->IsHiddenVideoFlag()) {
        sdk->ShowHidenVideo([multiplied] { PayMultiplied(multiplied); }, nullptr);
    } else if (!videoed) {
        AddToMoney(PlainReward);
    }
    // Follows at once without waiting for the video's callback, which is why that callback holds
    // the sum by value and never touches the panel.
    GameDataManager::Instance()->LevelUp();
    GameplayManager::Instance()->GoToMenu();
}

void UIWonPanelCtrl::MutiplyRecieveButtonFunc() {
    const int multiplied = engine::SaturatingMultiply(defaultReward, mutilplyNum);
    // The sum is fixed at the click, and the payment comes before the panel is tested, so a panel
    // that has gone loses only its button update.
    const auto succeeded = [panel = engine::Ref(this), multiplied] {
        PayMultiplied(multiplied);
        if (!panel) return;
        // Only a video that paid stops the plain reward of continuing.
        panel->videoed = true;
        panel->SetMultiplierAvailable(false);
    };
    SDKManager::Instance()->ShowReward(succeeded, nullptr);
}

void UIWonPanelCtrl::WhenCreated() {
    GameDataManager::SetRewardMoneyValue(defaultReward);
}

void UIWonPanelCtrl::WhenDisabled() {
    // Puts back the default that a multiplied payment may have replaced, ready for the next
    // opening.
    GameDataManager::SetRewardMoneyValue(defaultReward);
}

void UIWonPanelCtrl::SetMultiplierAvailable(bool isAvailable) {
    if (!mutiplyButton) return;
    const auto face = mutiplyButton->GetComponent<engine::Image>();
    if (isAvailable) {
        UIGrayManager::GrayRecovery(face);
    } else {
        UIGrayManager::SetGray(face);
    }
    mutiplyButton->Interactable = isAvailable;
}

void UIDefeatPanelCtrl::GiveUpButtonFunc() {
    GameplayManager::Instance()->GoToMenu();
}

}  // namespace vantric
