#pragma once

#include "engine/canvas/controls.h"
#include "publishing/toolkit/chinesize.h"

namespace vantric {

/// The app stores for which a build can be made.
enum class ChannelTye { XiaoMi, twoThreeThree };
ENGINE_ENUM(ChannelTye, XiaoMi, twoThreeThree)

/// Says which app store the build is for. It outlasts scene loads.
class ChannelManager : public SingletonMono<ChannelManager> {
public:
    ChannelTye appChannelType = ChannelTye::XiaoMi;

    bool IsXiaoMiChannel() const { return appChannelType == ChannelTye::XiaoMi; }
    bool Is233Channel() const { return appChannelType == ChannelTye::twoThreeThree; }

private:
    void WhenCreated() override { GetSceneObject().KeepAcrossLoads(); }

    ENGINE_CLASS(ChannelManager, engine::Component)
};

/// The base of a panel that offers a skin to try, and shows its way out only after a while.
class SkinTryPanel_Base : public engine::Component {
public:
    // For derived panels: the base reads none of these three.
    bool hasTitle = false;
    engine::Ref<engine::TextBase> TitleText;
    std::vector<engine::Ref<engine::SceneObject>> TrySkinItems;
    /// Closes the panel.
    engine::Ref<engine::Button> GiveUpButton;
    /// In real seconds.
    float delayShowDuration = 2.5f;

    /// Runs each time the panel is enabled.
    virtual void InitPanelUI();
    virtual void InitBtnFunc();

protected:
    SkinTryPanel_Base() = default;
    void WhenEnabled() override { InitPanelUI(); }

private:
    void Close() { GetSceneObject().SetActive(false); }

    ENGINE_CLASS(SkinTryPanel_Base, engine::Component)
};

/// The base of a button whose caption follows the toggle "double it with a video" on this object.
class UIToggleDoubleCash_Base : public engine::Component {
public:
    ChinesizeManager::ChinesizeStringGroup isOnText;
    ChinesizeManager::ChinesizeStringGroup unIsOnText;

    /// What the button does.
    virtual void TargetBtnFunc() = 0;

protected:
    void WhenCreated() override;
    void EachFrame() override;

    engine::Ref<engine::Button> _targetBtn;
    engine::Ref<engine::TextBase> _targetBtnText;
    engine::Ref<engine::Toggle> _videoToggle;

    ENGINE_CLASS(UIToggleDoubleCash_Base, engine::Component)
};

}  // namespace vantric
