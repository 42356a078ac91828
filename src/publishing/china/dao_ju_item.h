#pragma once

#include "core/events/safe_event.h"
#include "core/flow/game_flow_effects.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/image.h"
#include "publishing/china/game_data_manager.h"

namespace vantric {

/// A race item's button. It buys the item with money when there is enough, else with a video; a video-only button
/// may instead use an owned item, and use at once an item that a video wins.
class DaoJuItem : public engine::Component {
public:
    /// Raised when an owned item is used.
    static inline engine::PerWorld<SafeEvent<ItemAtbType>> OnDaoJuUsed;

    ItemAtbType itemType = ItemAtbType::Chicken;
    /// Never paid for with money.
    bool videoOnly = false;
    /// With videoOnly: the button uses an owned item.
    bool useDaoJu = true;
    /// Whether the next click pays with money. It follows the money every frame.
    bool canUseGold = true;
    /// Shown while a click would play a video.
    engine::Ref<engine::Image> videoIcon;

    /// One more item, paid with money if canUseGold and there is enough money, else free.
    void UpAttribute();
    /// Uses an owned item, if there is one.
    void UseDaoJu();

private:
    /// What a click does.
    enum class ClickAction { Buy, Use, Video };

    void WhenEnabled() override;
    void EachFrame() override { Rebind(); }
    void Rebind();
    void HandleClick();
    void RequestVideo();

    ClickAction _clickAction = ClickAction::Buy;

    ENGINE_CLASS(DaoJuItem, engine::Component)
};

/// The race's start button: it starts at once, then offers a fat start for a video.
class StartChickenButtonItem : public engine::Component {
public:
    /// Changes to the state that starts the race.
    engine::Ref<EffectChangeGameState> PlayButtonECGS;

private:
    void WhenCreated() override;
    void HandleClick();

    ENGINE_CLASS(StartChickenButtonItem, engine::Component)
};

}  // namespace vantric
