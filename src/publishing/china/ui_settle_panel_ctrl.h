#pragma once

#include "engine/canvas/controls.h"

namespace vantric {

/// Which buttons a result panel uses.
enum class PanelType { 胜利, 失败 };
ENGINE_ENUM(PanelType, 胜利, 失败)

/// A race result panel. Its way out appears after three seconds of real time, and it binds its buttons to its own
/// handlers each time it opens, exactly once however often it opens.
class UISettlePanelCtrl_Base : public engine::Component {
public:
    PanelType thePanelType = PanelType::胜利;
    /// The reward's multiple for a video.
    int mutilplyNum = 3;
    engine::Ref<engine::Button> mutiplyButton;
    engine::Ref<engine::Button> GoAheadButton;
    engine::Ref<engine::Button> GiveUpButton;

    virtual void ShowGoAheadButton();
    virtual void ShowGiveUpButton();
    virtual void InitButtonFunc();
    virtual void InitDataOnEnable() = 0;
    virtual void GoAheadButtonFunc() = 0;
    virtual void MutiplyRecieveButtonFunc() = 0;
    virtual void GiveUpButtonFunc() = 0;

    /// Runs the call after so many seconds of real time.
    void DelayToCall(float delayTime, std::function<void()> call);
    /// Changes the object's activation only when it exists and differs.
    static void SetActive(engine::Ref<engine::SceneObject> object, bool value);

protected:
    void WhenEnabled() override;

private:
    void ShowAfterDelay(engine::Ref<engine::Button> button);
    engine::Routine DelayToCallCRT(float delayTime, std::function<void()> call);

    ENGINE_CLASS(UISettlePanelCtrl_Base, engine::Component)
};

/// The race's win panel: 100 into the money when the player continues, or the reward threefold for a video. It
/// then moves on a level and goes to the menu.
class UIWonPanelCtrl : public UISettlePanelCtrl_Base {
public:
    int defaultReward = 100;
    /// A multiplier video succeeded while the panel was open.
    bool videoed = false;

    void InitDataOnEnable() override;
    void GoAheadButtonFunc() override;
    void MutiplyRecieveButtonFunc() override;
    void GiveUpButtonFunc() override {}

private:
    void WhenCreated() override;
    void WhenDisabled() override;
    void SetMultiplierAvailable(bool isAvailable);

    ENGINE_CLASS(UIWonPanelCtrl, UISettlePanelCtrl_Base)
};

/// The race's defeat panel: back to the menu, to play the same level again.
class UIDefeatPanelCtrl : public UISettlePanelCtrl_Base {
public:
    void InitDataOnEnable() override {}
    void GoAheadButtonFunc() override {}
    void MutiplyRecieveButtonFunc() override {}
    void GiveUpButtonFunc() override;

    ENGINE_CLASS(UIDefeatPanelCtrl, UISettlePanelCtrl_Base)
};

}  // namespace vantric
