#pragma once

#include "engine/canvas/controls.h"
#include "engine/canvas/image.h"

namespace vantric {

/// Vorplunch's button for a health or attack upgrade. It pays with money when there is enough, else with a video.
class UpAtrItem : public engine::Component {
public:
    enum class ItemType { Health, Attack };

    ItemType itemType = ItemType::Health;
    /// Whether the next click pays with money. It follows the money every frame.
    bool canUseGold = true;
    /// Shown while a click would play a video.
    engine::Ref<engine::Image> videoIcon;
    /// Points at the first upgrades.
    engine::Ref<engine::SceneObject> GuideFinger;
    /// Nothing reads it.
    engine::Ref<engine::SceneObject> defeatPanel;

    /// Raises the level by one, paying its price if `canUseGold`.
    void UpAttribute();

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void EachFrame() override;
    void HandleClick();
    void FollowMoney();

    ENGINE_CLASS(UpAtrItem, engine::Component)
};

ENGINE_ENUM(UpAtrItem::ItemType, Health, Attack)

}  // namespace vantric
