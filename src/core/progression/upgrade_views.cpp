/*
 * Fills the shop's items from the controller's levels and the upgrade data, and lights a highlight
 * on those the player can afford. A click travels from the item through its callback to
 * UpgradeView, on to the controller's Purchase, and comes back as OnUpgradePurchased, which fills
 * the items again. Items, runtime records and upgrade data share one index, so the three lists
 * must keep the same order. Highlights follow the menu: lit on entering, cleared on leaving.
 */
#include "core/progression/upgrade_views.h"

#include "core/flow/gameplay_manager.h"
#include "core/progression/currency_controller.h"
#include "core/util/check_index.h"
#include "core/util/stored_values.h"
#include "engine/device/store.h"

namespace vantric {

ENGINE_DESCRIBE(UpgradeItemView, PurchaseButton, IconImage, DisplayTitleText, NextIndexPriceText,
                CurrentUpgradeIndexText, PriceCoinObject, UpgradeRoot, ID, FreePriceText, MaxLevelText, LevelPrefixText,
                UpdateData, Purchase)
ENGINE_DESCRIBE(UpgradeView, Controller, Canvas, ItemViewList, AlwaysShowUpgradeText, DidShowUpgradeText, OnMenuEntered,
                EnableUpgradeRoots, DisableUpgradeRoots, UpdateForCurrency, PurchaseCallback, OnUpgradePurchased, Save,
                ClearSave)

namespace {

int CurrentCurrency() {
    return CurrencyController::Instance()->CurrentCurrency();
}

}  // namespace

void UpgradeItemView::Setup(const std::string& id, const std::string& displayTitle, engine::Ref<engine::Sprite> icon,
                            int currentIndex, int nextIndexPrice, engine::Listener<std::string> purchaseCallback,
                            int currentCurrency) {
    _purchaseCallback = std::move(purchaseCallback);
    ID = id;
    DisplayTitleText->SetText(displayTitle);
    IconImage->Sprite = icon;
    UpdateData(currentIndex, nextIndexPrice, currentCurrency);
}

void UpgradeItemView::UpdateData(int currentIndex, int nextIndexPrice, int currentCurrency) {
    // Levels count from 1 on screen, so index 0 reads "Level 1" with the default prefix.
    const std::string level = LevelPrefixText + std::to_string(engine::SaturatingAdd(currentIndex, 1));
    // Tested before the coins are compared, since a balance of 0 would count as enough for a price
    // of -1.
    if (nextIndexPrice == -1) {
        NextIndexPriceText->SetText("");
        CurrentUpgradeIndexText->SetText(MaxLevelText);
        PurchaseButton->Interactable = false;
        PriceCoinObject->SetActive(false);
    } else if (nextIndexPrice == 0) {
        NextIndexPriceText->SetText(FreePriceText);
        CurrentUpgradeIndexText->SetText(level);
        PurchaseButton->Interactable = true;
        PriceCoinObject->SetActive(false);
    } else {
        NextIndexPriceText->SetText(std::to_string(nextIndexPrice));
        CurrentUpgradeIndexText->SetText(level);
        PurchaseButton->Interactable = currentCurrency >= nextIndexPrice;
        PriceCoinObject->SetActive(true);
    }
}

void UpgradeItemView::Purchase() {
    // An item that was never set up has no callback, and its click does nothing.
    if (_purchaseCallback) _purchaseCallback(ID);
}

void UpgradeView::WhenCreated() {
    // With nothing stored the default 0 applies, which counts as no purchase yet.
    DidShowUpgradeText = ReadStoredInt(PPKEY_DID_SHOW_UPGRADES, 0) == 1;
}

void UpgradeView::BeforeFirstFrame() {
    const auto manager = GameplayManager::Instance();
    manager->OnMenuEntered.AddListener(this, &UpgradeView::OnMenuEntered);
    manager->OnMenuExited.AddListener(this, &UpgradeView::DisableUpgradeRoots);
    Controller->OnRefresh.AddListener(this, &UpgradeView::UpdateForCurrency);
    Controller->OnUpgradePurchased.AddListener(this, &UpgradeView::OnUpgradePurchased);
    SetupItems();
    // The menu may have been entered before the listener above was added, so its present state is
    // asked for once.
    if (manager->IsInMenu()) EnableUpgradeRoots();
}

void UpgradeView::OnMenuEntered(bool /*shouldSetupGameplayInMenu*/) {
    EnableUpgradeRoots();
}

void UpgradeView::EnableUpgradeRoots() {
    if (DidShowUpgradeText && !AlwaysShowUpgradeText) return;
    const int currency = CurrentCurrency();
    for (int i = 0; i < std::ssize(ItemViewList); ++i) {
        // Indices run without gaps, so the first item without an upgrade ends the loop, and one
        // error is logged instead of one for each surplus item.
        if (!HasUpgrade(i)) return;
        const int price = NextPrice(i);
        // With 50 coins, a next price of 40 lights the item, 60 does not, and -1 is ruled out
        // first because it would pass as affordable.
        if (price != -1 && price <= currency) ItemViewList[i]->UpgradeRoot->SetActive(true);
    }
}

void UpgradeView::DisableUpgradeRoots() {
    for (const auto& item : ItemViewList) item->UpgradeRoot->SetActive(false);
}

void UpgradeView::UpdateForCurrency() {
    if (!Canvas->IsEnabled()) return;
    const int currency = CurrentCurrency();
    for (int i = 0; i < std::ssize(ItemViewList); ++i) {
        if (!HasUpgrade(i)) return;
        ItemViewList[i]->UpdateData(Controller->RuntimeDataList[i].CurrentIndex, NextPrice(i), currency);
    }
}

void UpgradeView::PurchaseCallback(const std::string& id) {
    // EnableUpgradeRoots only switches highlights on, so they are all cleared first and those
    // still affordable are lit again. After the first purchase DidShowUpgradeText is already set
    // by the time it runs, and they stay dark unless AlwaysShowUpgradeText is on.
    DisableUpgradeRoots();
    Controller->Purchase(id);
    EnableUpgradeRoots();
}

void UpgradeView::OnUpgradePurchased(const std::string& /*id*/, int /*currentIndex*/, int /*nextIndexPrice*/) {
    if (!DidShowUpgradeText) {
        DidShowUpgradeText = true;
        Save();
    }
    // A refresh during the payment still read the old level, so the items are filled again now
    // that the list holds the new one.
    SetupItems();
}

void UpgradeView::Save() const {
    engine::Store::SetInt(PPKEY_DID_SHOW_UPGRADES, DidShowUpgradeText ? 1 : 0);
    engine::Store::Save();
}

void UpgradeView::ClearSave() {
    DidShowUpgradeText = false;
    Save();
}

void UpgradeView::SetupItems() {
    const int currency = CurrentCurrency();
    for (int i = 0; i < std::ssize(ItemViewList); ++i) {
        if (!HasUpgrade(i)) return;
        const auto& data = Controller->Data->UpgradeDataList[i];
        const auto& record = Controller->RuntimeDataList[i];
        ItemViewList[i]->Setup(record.ID, data->DisplayTitle, data->SpriteIcon, record.CurrentIndex, NextPrice(i),
                               {this, &UpgradeView::PurchaseCallback}, currency);
    }
}

int UpgradeView::NextPrice(int index) const {
    const int current = Controller->RuntimeDataList[index].CurrentIndex;
    // At index 0 this is the price of level 1, and at the top index it is -1. The addition
    // saturates, so a huge index cannot overflow.
    return Controller->Data->UpgradeDataList[index]->GetPriceForLevelIndex(engine::SaturatingAdd(current, 1));
}

bool UpgradeView::HasUpgrade(int index) const {
    // The runtime list is built once from the data list and can differ from it in length later, so
    // the index is checked against both.
    return CheckIndex(Controller->RuntimeDataList, index, "RuntimeDataList", this) &&
           CheckIndex(Controller->Data->UpgradeDataList, index, "UpgradeDataList", this);
}

}  // namespace vantric
