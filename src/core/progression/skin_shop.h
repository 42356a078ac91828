#pragma once

#include "core/progression/skin_data.h"
#include "core/services/audio_manager.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"

namespace vantric {

/// One skin in the shop's grid: selected, owned or for sale, and the button that selects or buys it.
class SkinButtonUI : public engine::Component {
public:
    int MyIndex = 0;
    // One of these shows at a time.
    engine::Ref<engine::SceneObject> SelectedRoot;
    engine::Ref<engine::SceneObject> PurchasedRoot;
    engine::Ref<engine::SceneObject> UnpurchasedRoot;
    engine::Ref<engine::Image> PreviewImage;
    engine::Ref<engine::Text> PriceText;
    engine::Color PriceTextPurchaseableColor = engine::Color::White;
    engine::Color PriceTextNonPurchaseableColor{0.5f, 0.5f, 0.5f, 1};
    /// The scene binds it to Click.
    engine::Ref<engine::Button> PurchaseButton;

    void Setup(int index, const SkinData& skinData);
    void UpdateDisplay();
    /// Greys the price of a skin for sale that the coins do not reach.
    void RefreshPurchaseable(int currentCoins);
    /// Selects an owned skin, and tries to buy any other.
    void Click();

    ENGINE_CLASS(SkinButtonUI, engine::Component)
};

/// The skin shop: a grid of buttons on its own canvas. It buys skins for coins, keeps which are owned and which one is
/// selected in the store, and applies the selected one.
class SkinRuntimePurchaseManager : public SingletonMono<SkinRuntimePurchaseManager> {
public:
    static constexpr std::string_view PPKeySelectedIndex = "SkinSelectedIndex";
    /// The purchased indices in ascending order, joined by "_".
    static constexpr std::string_view PPKeyPurchasedIndices = "SkinPurchasedIndices";

    engine::Ref<SkinPurchaseDataManagerSO> SkinPurchaseDataManager;
    /// Hides the buttons of skins for sale, and closes up the rest.
    bool ShowOnlyOwnedSkins = false;
    /// Adds a placeholder after the last skin.
    bool UseComingSoonPrefab = true;
    /// Enabled while the shop is shown.
    engine::Ref<engine::Canvas> SkinCanvas;
    /// Holds the groups.
    engine::Ref<engine::RectTransform> RootScrollTransform;
    /// One row or column of buttons.
    engine::Ref<engine::RectTransform> VerticalGroupPrefab;
    /// Buttons in a group; 0 puts them all into one.
    int VerticalItemCount = 2;
    engine::Ref<SkinButtonUI> SkinButtonUIPrefab;
    engine::Ref<engine::SceneObject> SkinButtonUIDummyComingSoonPrefab;
    AudioSFXData SFXClick;
    AudioSFXData SFXPurchaseSuccess;
    AudioSFXData SFXPurchaseFail;
    /// An index into the skins; -1 until they are loaded.
    int SelectedIndex = -1;
    SafeEvent<int> OnSelectedIndexChanged;
    /// Button i shows skin i.
    std::vector<engine::Ref<SkinButtonUI>> SkinButtonUIList;
    /// In the order they were made.
    std::vector<engine::Ref<engine::RectTransform>> SkinButtonParentTransformList;

    /// Builds the grid, hidden, then loads and applies what is stored. The groups are named after the template and
    /// their index, and the buttons after their skins.
    void Setup();
    void ShowUI();
    void HideUI() { SkinCanvas->SetEnabled(false); }
    void OnCurrentCurrencyChanged(int currentCurrency) { RefreshCurrencyDisplay(currentCurrency, false); }
    bool IsSkinDataAtIndexOwned(int index) const;
    int GetPriceOfSkinDataAtIndex(int index) const;
    /// Whether any skin is still to be had.
    bool HasAvailableRewards() const;
    /// Does not look at ownership: the buttons only select owned skins.
    void ExternalSetSelectedIndex(int index, bool shouldAddFXToSelection);
    /// Buys and selects the skin, or plays the failure sound. The skin and its payment are saved together.
    void ExternalAttemptToPurchaseAtIndex(int index);
    /// Grants the first skin with that ID, without selecting it.
    void ExternalPurchaseOverrideID(const std::string& id);
    void LoadData();
    void SaveData(bool saveSelected, bool savePurchased) const;
    void ResetSaveData();
    /// Nothing while hidden unless forced.
    void RefreshCurrencyDisplay(int currentCurrency, bool force);

private:
    void BeforeFirstFrame() override { Setup(); }
    std::vector<SkinData>& Skins() const { return SkinPurchaseDataManager->SkinDataList; }
    bool HasSkin(int index) const;
    void UpdateButton(int index) const;
    void MakeGrid();
    void GroupOwnedButtons();
    std::string PurchasedIndicesText() const;
    /// The stored selection when it is an owned skin, else the first skin, as when nothing is stored: the buttons
    /// select owned skins only.
    int StoredSelection() const;

    ENGINE_CLASS(SkinRuntimePurchaseManager, engine::Component)
};

}  // namespace vantric
