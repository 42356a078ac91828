/*
 * Turns the opening and closing of a panel into ad requests to SDKManager, as its flags say. The
 * memory of a spared opening lies in the store under StoredName, so panels with the same name
 * share it.
 */
#include "publishing/china/panel_ads_ctrl.h"

#include "core/util/stored_values.h"
#include "engine/device/store.h"
#include "publishing/china/sdk_manager.h"

namespace vantric {
namespace {

constexpr float InterstitialDelay = 0.8f;

}  // namespace

ENGINE_DESCRIBE(PanelAdsCtrl, firstTimesHide_Inter, StoredName, storedIntegerCompare, _showBanner, _showbigNative,
                _showInter, _showBanner_disable)

void PanelAdsCtrl::WhenEnabled() {
    if (_showBanner) SDKManager::Instance()->RefreshBanner();
    if (_showbigNative) {
        SDKManager::Instance()->HidenBanner();
        SDKManager::Instance()->ShowBigNative();
    }
    if (_showInter) ShowInterstitialUnlessSpared();
}

void PanelAdsCtrl::ShowInterstitialUnlessSpared() {
    // With storedIntegerCompare at 0, a missing key reads as 0 and matches; the 1 written next
    // makes the following opening ask for an interstitial.
    if (firstTimesHide_Inter && ReadStoredInt(StoredName, 0) == storedIntegerCompare) {
        engine::Store::SetInt(StoredName, 1);
        engine::Store::Save();
    } else {
        SDKManager::Instance()->ShowInters(InterstitialDelay);
    }
}

void PanelAdsCtrl::WhenDisabled() {
    if (_showbigNative && _showBanner_disable) SDKManager::Instance()->RefreshBanner();
}

void PanelAdsCtrl::WhenApplicationQuits() {
    engine::Store::SetInt(StoredName, 0);
}

}  // namespace vantric
