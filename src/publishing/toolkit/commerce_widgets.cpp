/*
 * Gives two widgets their behaviour through engine callbacks. Enabling the skin panel wires its
 * close button and hides it for a while. The cash widget looks up its toggle on creation, then
 * picks one of two captions from the toggle's state in each frame.
 */
#include "publishing/toolkit/commerce_widgets.h"

#include "engine/tween/tween.h"

namespace vantric {

ENGINE_DESCRIBE(ChannelManager, Instance, appChannelType, IsXiaoMiChannel, Is233Channel)
ENGINE_DESCRIBE(SkinTryPanel_Base, hasTitle, TitleText, TrySkinItems, GiveUpButton, delayShowDuration, InitPanelUI,
                InitBtnFunc)
ENGINE_DESCRIBE(UIToggleDoubleCash_Base, isOnText, unIsOnText, _targetBtn, _targetBtnText, TargetBtnFunc)

void SkinTryPanel_Base::InitPanelUI() {
    InitBtnFunc();
    const engine::Ref<engine::SceneObject> wayOut = GiveUpButton->GetSceneObject();
    wayOut->SetActive(false);
    // Real time keeps the wait going while game time is slowed or stopped. The callback holds its
    // own reference to the button's object and does not touch the panel.
    engine::Tweens::DelayedCall(wayOut, delayShowDuration, [wayOut] { wayOut->SetActive(true); }).UseRealTime();
}

void SkinTryPanel_Base::InitBtnFunc() {
    GiveUpButton->OnClick.AddListener(this, &SkinTryPanel_Base::Close);
}

void UIToggleDoubleCash_Base::WhenCreated() {
    _videoToggle = GetComponent<engine::Toggle>();
    if (_targetBtn) _targetBtn->OnClick.AddListener(this, &UIToggleDoubleCash_Base::TargetBtnFunc);
}

void UIToggleDoubleCash_Base::EachFrame() {
    if (!_targetBtn) return;
    ChinesizeManager::Instance()->SetTextSrcByLanguageType(_targetBtnText,
                                                           _videoToggle->IsOn() ? isOnText : unIsOnText);
}

}  // namespace vantric
