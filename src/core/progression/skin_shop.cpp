/*
 * Builds the grid of skin buttons, sells skins for currency and remembers what was bought and
 * selected. Setup makes the grid, loads the stored state and then follows the currency. A click
 * comes back to the manager, which either selects an owned skin or tries to buy it, and a purchase
 * ends by selecting the skin. Buttons, selection and stored purchases all refer to a skin by its
 * index in the list, so reordering the list changes what stored data means.
 */
#include "core/progression/skin_shop.h"

#include "core/progression/currency_controller.h"
#include "core/progression/skin_runtime_manager.h"
#include "core/util/check_index.h"
#include "core/util/stored_values.h"
#include "engine/device/store.h"

namespace vantric {

using engine::Store;

ENGINE_DESCRIBE(SkinButtonUI, MyIndex, SelectedRoot, PurchasedRoot, UnpurchasedRoot, PreviewImage, PriceText,
                PriceTextPurchaseableColor, PriceTextNonPurchaseableColor, PurchaseButton, UpdateDisplay,
                RefreshPurchaseable, Click)
ENGINE_DESCRIBE(SkinRuntimePurchaseManager, Instance, SkinPurchaseDataManager, ShowOnlyOwnedSkins, UseComingSoonPrefab,
                SkinCanvas, RootScrollTransform, VerticalGroupPrefab, VerticalItemCount, SkinButtonUIPrefab,
                SkinButtonUIDummyComingSoonPrefab, SFXClick, SFXPurchaseSuccess, SFXPurchaseFail, SelectedIndex,
                SkinButtonUIList, SkinButtonParentTransformList, Setup, ShowUI, HideUI, OnCurrentCurrencyChanged,
                IsSkinDataAtIndexOwned, GetPriceOfSkinDataAtIndex, HasAvailableRewards, ExternalSetSelectedIndex,
                ExternalAttemptToPurchaseAtIndex, ExternalPurchaseOverrideID, LoadData, SaveData, ResetSaveData,
                RefreshCurrencyDisplay)

namespace {

// Buttons reach the manager through here, so it must exist before one is set up or clicked.
SkinRuntimePurchaseManager& Shop() {
    return *SkinRuntimePurchaseManager::Instance();
}

void ShowOnly(const engine::Ref<engine::SceneObject>& shown,
              std::initializer_list<engine::Ref<engine::SceneObject>> all) {
    // Compares objects, not positions in the list, so a root used for two states is not switched
    // off by its second entry.
    for (const auto& root : all) root->SetActive(root == shown);
}

}  // namespace

void SkinButtonUI::Setup(int index, const SkinData& skinData) {
    MyIndex = index;
    PreviewImage->Sprite = skinData.PreviewSprite;
    PriceText->SetText(std::to_string(skinData.Price));
    UpdateDisplay();
}

void SkinButtonUI::UpdateDisplay() {
    const auto& shop = Shop();
    // Selection is tested first, because a selected skin is normally owned as well and would
    // otherwise show as merely purchased.
    const auto& shown = MyIndex == shop.SelectedIndex          ? SelectedRoot
                        : shop.IsSkinDataAtIndexOwned(MyIndex) ? PurchasedRoot
                                                               : UnpurchasedRoot;
    ShowOnly(shown, {SelectedRoot, PurchasedRoot, UnpurchasedRoot});
}

void SkinButtonUI::RefreshPurchaseable(int currentCoins) {
    auto& shop = Shop();
    if (!shop.IsSkinDataAtIndexOwned(MyIndex)) {
        const bool isAffordable = currentCoins >= shop.GetPriceOfSkinDataAtIndex(MyIndex);
        PriceText->SetColor(isAffordable ? PriceTextPurchaseableColor : PriceTextNonPurchaseableColor);
    }
    // Runs for owned skins too, since ExternalPurchaseOverrideID changes ownership without
    // repainting the button.
    UpdateDisplay();
}

void SkinButtonUI::Click() {
    auto& shop = Shop();
    if (shop.IsSkinDataAtIndexOwned(MyIndex)) {
        shop.ExternalSetSelectedIndex(MyIndex, true);
    } else {
        shop.ExternalAttemptToPurchaseAtIndex(MyIndex);
    }
}

void SkinRuntimePurchaseManager::Setup() {
    HideUI();
    // The grid comes before LoadData, because restoring the selection repaints buttons that must
    // already be in the list.
    MakeGrid();
    LoadData();
    const auto currency = CurrencyController::Instance();
    currency->OnCurrencyChanged.AddListener(this, &SkinRuntimePurchaseManager::OnCurrentCurrencyChanged);
    // Not forced, so it does nothing while the canvas is disabled; ShowUI catches up later.
    RefreshCurrencyDisplay(currency->CurrentCurrency(), false);
}

void SkinRuntimePurchaseManager::MakeGrid() {
    const int count = static_cast<int>(Skins().size());
    const int steps = UseComingSoonPrefab ? count + 1 : count;
    engine::Ref<engine::RectTransform> group;
    for (int i = 0; i < steps; ++i) {
        // With 3 items to a group, 7 skins and the extra placeholder, groups start at 0, 3 and 6.
        // A count of 0 puts everything in one group and avoids a remainder by zero.
        const bool startsGroup = VerticalItemCount == 0 ? i == 0 : i % VerticalItemCount == 0;
        if (startsGroup) {
            group = engine::Instantiate(VerticalGroupPrefab, RootScrollTransform);
            // Named apart, so that paths can tell them from one another.
            group->GetSceneObject().SetName(VerticalGroupPrefab->GetSceneObject().Name() +
                                            std::to_string(SkinButtonParentTransformList.size()));
            SkinButtonParentTransformList.push_back(group);
        }
        if (i < count) {
            const auto button = engine::Instantiate(SkinButtonUIPrefab, group);
            button->GetSceneObject().SetName(Skins()[i].ID);
            // Added in skin order, so a button's place in this list equals its skin's index.
            // UpdateButton and GroupOwnedButtons rely on that.
            SkinButtonUIList.push_back(button);
            button->Setup(i, Skins()[i]);
        } else {
            // Kept out of the button list, so refreshing and grouping pass over the placeholder.
            engine::Instantiate(SkinButtonUIDummyComingSoonPrefab, group);
        }
    }
}

void SkinRuntimePurchaseManager::ShowUI() {
    // Forced, because the canvas may still be disabled here. Refreshing first means it appears
    // with current prices and states.
    RefreshCurrencyDisplay(CurrencyController::Instance()->CurrentCurrency(), true);
    SkinCanvas->SetEnabled(true);
}

bool SkinRuntimePurchaseManager::IsSkinDataAtIndexOwned(int index) const {
    return HasSkin(index) && Skins()[index].IsOwned();
}

int SkinRuntimePurchaseManager::GetPriceOfSkinDataAtIndex(int index) const {
    return HasSkin(index) ? Skins()[index].Price : 0;
}

bool SkinRuntimePurchaseManager::HasAvailableRewards() const {
    // True as soon as one skin is not owned, whether or not it can be afforded. An empty list
    // gives false.
    return !std::ranges::all_of(Skins(), &SkinData::IsOwned);
}

void SkinRuntimePurchaseManager::ExternalSetSelectedIndex(int index, bool shouldAddFXToSelection) {
    if (!HasSkin(index)) return;
    if (index == SelectedIndex) return SFXClick.Play();
    // The selection changes before the repaint, because both buttons read SelectedIndex to choose
    // their state.
    const int old = std::exchange(SelectedIndex, index);
    // -1 means that nothing was selected before, so there is no old button to repaint.
    if (old != -1) UpdateButton(old);
    UpdateButton(index);
    if (shouldAddFXToSelection) SFXClick.Play();
    SaveData(true, false);
    SkinRuntimeManager::Instance()->SetSkinID(Skins()[index].ID);
    OnSelectedIndexChanged.Invoke(SelectedIndex);
}

// Does not ask whether the skin is owned already; Click checks that before it calls.
void SkinRuntimePurchaseManager::ExternalAttemptToPurchaseAtIndex(int index) {
    if (!HasSkin(index)) return;
    const int price = Skins()[index].Price;
    const auto currency = CurrencyController::Instance();
    // A balance equal to the price is enough.
    if (currency->CurrentCurrency() < price) return SFXPurchaseFail.Play();
    // Written before the payment, whose save then commits both.
    Skins()[index].IsPurchased = true;
    SaveData(false, true);
    currency->SetCurrentCurrency(currency->CurrentCurrency() - price);
    Store::Save();
    SFXPurchaseSuccess.Play();
    // Selecting also repaints the bought button. The click sound is left out because the success
    // sound has just played.
    ExternalSetSelectedIndex(index, false);
}

void SkinRuntimePurchaseManager::ExternalPurchaseOverrideID(const std::string& id) {
    if (SkinData* skin = SkinPurchaseDataManager->GetSkinDataForID(id)) {
        // Grants the skin without payment or selection. Its button shows the change at the next
        // refresh.
        skin->IsPurchased = true;
        SaveData(false, true);
    }
}

void SkinRuntimePurchaseManager::LoadData() {
    const std::string stored = ReadStoredText(PPKeyPurchasedIndices);
    if (stored.empty()) {
        // The flags live in the loaded asset and may still be set from earlier play, so an empty
        // record clears them.
        for (auto& skin : Skins()) skin.IsPurchased = false;
    } else {
        // Pieces that are no skin's index are skipped.
        for (const auto& piece : engine::Split(stored, '_')) {
            // For example, "0_2_x" marks skins 0 and 2 and ignores the last piece.
            const auto index = engine::TryParseInt(piece);
            if (index && *index >= 0 && *index < std::ssize(Skins())) Skins()[*index].IsPurchased = true;
        }
    }
    // Purchases must be restored first, since StoredSelection accepts a skin other than the first
    // only if it is owned.
    ExternalSetSelectedIndex(StoredSelection(), false);
}

int SkinRuntimePurchaseManager::StoredSelection() const {
    const int stored = ReadStoredInt(PPKeySelectedIndex, 0);
    const bool isSkin = stored >= 0 && stored < std::ssize(Skins());
    // Index 0 passes without an ownership check, as it is also the fallback. A stored 4 whose skin
    // is not owned gives a warning and 0.
    if (stored == 0 || (isSkin && Skins()[stored].IsOwned())) return stored;
    WarnOfStoredValue(PPKeySelectedIndex, engine::ToText(stored), "0");
    return 0;
}

// Only hands the values to the store; the purchase and the reset call Store::Save themselves.
void SkinRuntimePurchaseManager::SaveData(bool saveSelected, bool savePurchased) const {
    if (saveSelected) Store::SetInt(PPKeySelectedIndex, SelectedIndex);
    if (savePurchased) Store::SetText(PPKeyPurchasedIndices, PurchasedIndicesText());
}

void SkinRuntimePurchaseManager::ResetSaveData() {
    Store::Delete(PPKeySelectedIndex);
    Store::Delete(PPKeyPurchasedIndices);
    Store::Save();
    // The stored keys are deleted even when no skin list is assigned.
    if (!SkinPurchaseDataManager) return;
    for (auto& skin : Skins()) skin.IsPurchased = false;
}

void SkinRuntimePurchaseManager::RefreshCurrencyDisplay(int currentCurrency, bool force) {
    // A hidden shop skips the work, since ShowUI forces a full refresh.
    if (!SkinCanvas->IsEnabled() && !force) return;
    for (size_t i = 0; i < SkinButtonUIList.size(); ++i) SkinButtonUIList[i]->RefreshPurchaseable(currentCurrency);
    if (ShowOnlyOwnedSkins) GroupOwnedButtons();
}

void SkinRuntimePurchaseManager::GroupOwnedButtons() {
    int ownedCount = 0;
    for (int i = 0; i < std::ssize(SkinButtonUIList); ++i) {
        const bool isOwned = IsSkinDataAtIndexOwned(i);
        const auto& button = SkinButtonUIList[i];
        button->GetSceneObject().SetActive(isOwned);
        if (!isOwned) continue;
        // Uses the count before this button is added: with 3 to a group, the first three owned
        // buttons go to group 0 and the fourth to group 1.
        const int group = VerticalItemCount == 0 ? 0 : ownedCount / VerticalItemCount;
        ++ownedCount;
        if (!CheckIndex(SkinButtonParentTransformList, group, "SkinButtonParentTransformList", this)) return;
        const auto& parent = SkinButtonParentTransformList[group];
        // An earlier pass may have hidden this group when fewer skins were owned.
        parent->GetSceneObject().SetActive(true);
        button->GetTransform().SetParent(parent, engine::Keep::LocalPose);
    }
    // With a count of 0 there is just one group, and the division below would fail.
    if (VerticalItemCount <= 0) return;
    // Every group that no owned button went to.
    const int usedGroups = (ownedCount + VerticalItemCount - 1) / VerticalItemCount;
    // Four owned buttons at 3 to a group use (4 + 2) / 3 = 2 groups, so those from index 2 on are
    // hidden.
    for (int g = usedGroups; g < std::ssize(SkinButtonParentTransformList); ++g) {
        SkinButtonParentTransformList[g]->GetSceneObject().SetActive(false);
    }
}

bool SkinRuntimePurchaseManager::HasSkin(int index) const {
    return CheckIndex(Skins(), index, "SkinDataList", this);
}

void SkinRuntimePurchaseManager::UpdateButton(int index) const {
    // The list is shorter than the skins until the grid is built. Only the upper bound is tested,
    // so callers must pass an index that is not negative.
    if (index < std::ssize(SkinButtonUIList)) SkinButtonUIList[index]->UpdateDisplay();
}

std::string SkinRuntimePurchaseManager::PurchasedIndicesText() const {
    std::vector<std::string> indices;
    for (int i = 0; i < std::ssize(Skins()); ++i) {
        // Skins owned from the start are left out unless also purchased. Purchases of 0 and 2 give
        // "0_2", the form that LoadData splits.
        if (Skins()[i].IsPurchased) indices.push_back(std::to_string(i));
    }
    return engine::Join(indices, "_");
}

}  // namespace vantric
