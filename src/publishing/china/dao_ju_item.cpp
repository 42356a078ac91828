/*
 * Decides from the player's money and owned items what a click on an item button does, and carries
 * it out. Rebind stores that choice when the button is enabled, in every frame and after
 * UpAttribute; HandleClick only follows it. Winning and using are separate steps: GiveOne raises
 * the count, while Use just raises OnDaoJuUsed.
 */
#include "publishing/china/dao_ju_item.h"

#include "core/services/common_tool.h"
#include "publishing/china/click_binding.h"
#include "publishing/china/sdk_manager.h"

namespace vantric {

namespace {

using Store = GameDataManager;

std::string_view NameOf(ItemAtbType item) {
    return item == ItemAtbType::Chicken ? "Chicken" : "Speed";
}

/// One item more, for nothing.
void GiveOne(ItemAtbType item) {
    Store::SetAmountOf(item, Store::AmountOf(item) + 1);
}

void Use(ItemAtbType item) {
    engine::Log::Info("使用道具：" + std::string(NameOf(item)));
    // The count is not lowered here; GameDataManager does that when it hears the event. With none
    // owned, only the log line is written.
    if (Store::AmountOf(item) >= 1) DaoJuItem::OnDaoJuUsed->Invoke(item);
}

}  // namespace

ENGINE_DESCRIBE(DaoJuItem, itemType, videoOnly, useDaoJu, canUseGold, videoIcon, UpAttribute, UseDaoJu)
ENGINE_DESCRIBE(StartChickenButtonItem, PlayButtonECGS)

void DaoJuItem::UpAttribute() {
    if (!canUseGold) {
        GiveOne(itemType);
    } else if (Store::CurrentMoneyValue() >= Store::PriceOf(itemType)) {
        Store::SetCurrentMoneyValue(Store::CurrentMoneyValue() - Store::PriceOf(itemType));
        GiveOne(itemType);
    }
    Rebind();
}

void DaoJuItem::UseDaoJu() {
    Use(itemType);
}

void DaoJuItem::WhenEnabled() {
    Rebind();
}

void DaoJuItem::Rebind() {
    // With a price of 100, money of 100 means Buy and 99 means Video.
    canUseGold = Store::CurrentMoneyValue() >= Store::PriceOf(itemType);
    if (videoOnly) canUseGold = false;
    if (videoOnly && useDaoJu) {
        _clickAction = Store::AmountOf(itemType) >= 1 ? ClickAction::Use : ClickAction::Video;
    } else {
        _clickAction = canUseGold ? ClickAction::Buy : ClickAction::Video;
    }
    CommonTool::SetActive(videoIcon, _clickAction == ClickAction::Video);
    BindClickOnce(*GetComponent<engine::Button>(), this, &DaoJuItem::HandleClick);
}

void DaoJuItem::HandleClick() {
    switch (_clickAction) {
        case ClickAction::Buy: return UpAttribute();
        case ClickAction::Use: return UseDaoJu();
        case ClickAction::Video: return RequestVideo();
    }
}

void DaoJuItem::RequestVideo() {
    // The video is paid for even if this button is gone by the time that it ends.
    const auto handleWatched = [button = engine::Ref(this), item = itemType, usesAtOnce = videoOnly && useDaoJu] {
        if (button) {
            // Makes UpAttribute take its free branch even if the player can now afford the item.
            // The Rebind at its end works the flag out afresh.
            button->canUseGold = false;
            button->UpAttribute();
        } else {
            GiveOne(item);
        }
        // Uses the settings captured at the click. An owned count of 0 rises to 1, then falls back
        // to 0 once the use is handled.
        if (usesAtOnce) Use(item);
    };
    SDKManager::Instance()->ShowReward(handleWatched, nullptr);
}

void StartChickenButtonItem::WhenCreated() {
    GetComponent<engine::Button>()->OnClick.AddListener(this, &StartChickenButtonItem::HandleClick);
}

void StartChickenButtonItem::HandleClick() {
    PlayButtonECGS->Execute();
    // The reward is a static function, so it does not depend on this button still existing.
    SDKManager::Instance()->ShowReward(&GameDataManager::EnableStartFat, nullptr);
}

}  // namespace vantric
