#pragma once

#include "core/progression/upgrade_controller.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"

namespace vantric {

/// One upgrade in the shop: its title, icon, level and the price of the next level, and the button that buys it.
class UpgradeItemView : public engine::Component {
public:
    engine::Ref<engine::Button> PurchaseButton;
    engine::Ref<engine::Image> IconImage;
    engine::Ref<engine::MeshText> DisplayTitleText;
    engine::Ref<engine::MeshText> NextIndexPriceText;
    engine::Ref<engine::MeshText> CurrentUpgradeIndexText;
    /// Shown beside a price in coins.
    engine::Ref<engine::SceneObject> PriceCoinObject;
    /// The highlight that tells the player the upgrade is affordable.
    engine::Ref<engine::SceneObject> UpgradeRoot;
    std::string ID;
    std::string FreePriceText = "FREE";
    std::string MaxLevelText = "MAX";
    std::string LevelPrefixText = "Level ";

    void Setup(const std::string& id, const std::string& displayTitle, engine::Ref<engine::Sprite> icon,
               int currentIndex, int nextIndexPrice, engine::Listener<std::string> purchaseCallback,
               int currentCurrency);
    /// A next price of -1 is the top level, and 0 is free.
    void UpdateData(int currentIndex, int nextIndexPrice, int currentCurrency);
    /// Hands the ID to the shop. The scene binds the button to it.
    void Purchase();

private:
    engine::Listener<std::string> _purchaseCallback;

    ENGINE_CLASS(UpgradeItemView, engine::Component)
};

/// The upgrade shop of the menu. Until the first purchase ever, it highlights the upgrades that the player can afford.
class UpgradeView : public engine::Component {
public:
    static constexpr std::string_view PPKEY_DID_SHOW_UPGRADES = "PPKey_DidShowUpgradeText";

    engine::Ref<UpgradeController> Controller;
    /// Items update for the coins only while it is shown.
    engine::Ref<engine::Canvas> Canvas;
    /// Item i shows upgrade i.
    std::vector<engine::Ref<UpgradeItemView>> ItemViewList;
    /// Highlights after the first purchase too.
    bool AlwaysShowUpgradeText = false;
    /// Whether anything has been bought yet.
    bool DidShowUpgradeText = false;

    void OnMenuEntered(bool shouldSetupGameplayInMenu);
    void EnableUpgradeRoots();
    void DisableUpgradeRoots();
    void UpdateForCurrency();
    void PurchaseCallback(const std::string& id);
    void OnUpgradePurchased(const std::string& id, int currentIndex, int nextIndexPrice);
    void Save() const;
    void ClearSave();

private:
    void WhenCreated() override;
    void BeforeFirstFrame() override;
    void SetupItems();
    /// The price of the level after the upgrade's current one.
    int NextPrice(int index) const;
    /// Whether item `index` has an upgrade to show; logs an error if not.
    bool HasUpgrade(int index) const;

    ENGINE_CLASS(UpgradeView, engine::Component)
};

}  // namespace vantric
