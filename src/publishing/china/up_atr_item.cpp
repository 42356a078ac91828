/*
 * Sells health and attack upgrades for money or for a watched video. Each frame the button
 * compares the money with the price at the present level, and that decides how the next click
 * pays. Levels, money and the guide flag are shared game data, so one button's purchase changes
 * what the other can afford and moves the guide finger from health to attack.
 */
#include "publishing/china/up_atr_item.h"

#include "core/services/common_tool.h"
#include "modes/vorplunch/vorplunch_game_data_manager.h"
#include "publishing/china/sdk_manager.h"

namespace vantric {

namespace {

using GameData = VorplunchGameDataManager;
using ItemType = UpAtrItem::ItemType;

int LevelOf(ItemType type) {
    return type == ItemType::Health ? GameData::CurrentHealthLevelValue() : GameData::CurrentAtkLevelValue();
}

int PriceOf(ItemType type) {
    return GameData::CalculateValue(LevelOf(type), CalculateType::PlayerPrice);
}

bool CanAfford(ItemType type) {
    return GameData::CurrentMoneyValue() >= PriceOf(type);
}

void Upgrade(ItemType type, bool paysWithMoney) {
    const int level = LevelOf(type);
    if (level >= GameData::PlayerMaxLevel) return;
    // Checks the money again because canUseGold may date from before another purchase, so the
    // balance cannot go below zero here.
    if (!paysWithMoney || CanAfford(type)) {
        // The price depends on the level, so it must be taken before the level rises.
        if (paysWithMoney) GameData::SetCurrentMoneyValue(GameData::CurrentMoneyValue() - PriceOf(type));
        (type == ItemType::Health ? GameData::SetCurrentHealthLevelValue
                                  : GameData::SetCurrentAtkLevelValue)(level + 1);
    }
    GameData::UpdatePlayerPrefData();
}

bool IsGuiding() {
    return GameData::GuidIsShowValue() == 0;
}

}  // namespace

ENGINE_DESCRIBE(UpAtrItem, itemType, canUseGold, videoIcon, GuideFinger, defeatPanel, UpAttribute)

void UpAtrItem::UpAttribute() {
    Upgrade(itemType, canUseGold);
    FollowMoney();
}

void UpAtrItem::WhenCreated() {
    // Added at creation and not on enabling, so reopening the panel does not stack up listeners.
    GetComponent<engine::Button>()->OnClick.AddListener(this, &UpAtrItem::HandleClick);
}

void UpAtrItem::WhenEnabled() {
    if (!IsGuiding() || itemType != ItemType::Health) {
        CommonTool::SetActive(GuideFinger, false);
    } else if (LevelOf(ItemType::Health) == 0) {
        CommonTool::SetActive(GuideFinger, true);
    }
    FollowMoney();
}

void UpAtrItem::EachFrame() {
    // Polled each frame because the health level is raised by the other button, which does not
    // notify this one.
    if (IsGuiding() && itemType == ItemType::Attack && LevelOf(ItemType::Health) == 1)
        CommonTool::SetActive(GuideFinger, true);
    FollowMoney();
}

void UpAtrItem::HandleClick() {
    CommonTool::SetActive(GuideFinger, false);
    if (canUseGold) return UpAttribute();

    // The video is paid for even if this button is gone by the time that it ends.
    const auto handleWatched = [button = engine::Ref(this), type = itemType] {
        if (button) return button->UpAttribute();
        Upgrade(type, false);
    };
    SDKManager::Instance()->ShowReward(handleWatched, nullptr);
}

void UpAtrItem::FollowMoney() {
    // Having exactly the price counts as enough.
    canUseGold = CanAfford(itemType);
    CommonTool::SetActive(videoIcon, !canUseGold);
}

}  // namespace vantric
