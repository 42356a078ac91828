#pragma once

#include "core/services/singleton_mono.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/text.h"
#include "publishing/china/game_data_manager.h"

namespace vantric {

/// A short line that tells the player an item took effect. It hides itself after a second of real time, so it also
/// hides while the race is frozen.
class UIBoardCastPanelCtrl : public SingletonMono<UIBoardCastPanelCtrl> {
public:
    /// Seconds.
    static constexpr float ShowDuration = 1;
    static constexpr std::string_view ChickenBoardCastContent = "你的体型变大了！！！";
    static constexpr std::string_view SpeedBoardCastContent = "你的移动速度变快啦！！！";

    engine::Ref<engine::TextBase> contentText;
    engine::Ref<engine::TextBase> contentText_Mesh;
    /// Seconds left.
    float durationTime = 0;

    void ShowBoardCast(ItemAtbType item);
    void ShowContentToText(const std::string& text);

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    engine::Routine ShowCRT();
    engine::Ref<engine::CanvasGroup> Group() const { return GetComponent<engine::CanvasGroup>(); }

    ENGINE_CLASS(UIBoardCastPanelCtrl, engine::Component)
};

/// The pop-up that freezes the race when the player reaches a platform: praise for first place, or a speed boost
/// for a video at any other place.
class UIPopPanelCtrl : public engine::Component {
public:
    engine::Ref<engine::SceneObject> firstRankPanel;
    engine::Ref<engine::SceneObject> otherRankPanel;

    /// 1 is first.
    void ShowPopPanel(int place);
    /// Shows or hides the pop-up, and lets it take the pointer only while shown.
    void CtrlCanvasGroup(bool state);

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void BeforeFirstFrame() override { CtrlCanvasGroup(false); }

    ENGINE_CLASS(UIPopPanelCtrl, engine::Component)
};

/// The first-place panel of the pop-up.
class UIFirstRankPanelCtrl : public engine::Component {
public:
    engine::Ref<engine::Button> GoAheadButton;

    /// Back to the race.
    void GoAheadFunc();

private:
    void WhenEnabled() override;
    void WhenDisabled() override;

    ENGINE_CLASS(UIFirstRankPanelCtrl, engine::Component)
};

/// The other-place panel of the pop-up: a speed boost for a video, or on without one.
class UIOtherRankPanelCtrl : public engine::Component {
public:
    engine::Ref<engine::Button> trySpeedButton;
    engine::Ref<engine::Button> giveUpButton;

    /// Back to the race at once.
    void Reset();
    void GiveUpButtonFunc() { Reset(); }
    /// Back to the race, then a video whose success boosts the player.
    void TrySpeedButtonFunc();

private:
    void WhenEnabled() override;
    void WhenDisabled() override;

    ENGINE_CLASS(UIOtherRankPanelCtrl, engine::Component)
};

}  // namespace vantric
