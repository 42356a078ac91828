#pragma once

#include "engine/engine.h"

namespace vantric {

/// Asks for ads whenever its panel opens.
class PanelAdsCtrl : public engine::Component {
public:
    /// Spares the panel's first opening in a run the interstitial.
    bool firstTimesHide_Inter = false;
    /// The key that remembers that opening, and the value that it holds until then.
    std::string StoredName;
    int storedIntegerCompare = 0;

    bool _showBanner = false;
    bool _showbigNative = false;
    bool _showInter = false;
    /// Brings the banner back, when the panel closes, in place of the big native ad.
    bool _showBanner_disable = false;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenApplicationQuits() override;
    void ShowInterstitialUnlessSpared();

    ENGINE_CLASS(PanelAdsCtrl, engine::Component)
};

}  // namespace vantric
