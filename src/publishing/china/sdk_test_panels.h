#pragma once

#include "engine/canvas/controls.h"
#include "engine/canvas/input_field.h"
#include "engine/canvas/text.h"

namespace vantric {

// The panels with which every operation of SDKManager is tried by hand.

/// Shows one of the four test panels at a time.
class CanvasManager : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> GamePanel;
    engine::Ref<engine::Button> LoginButton;
    engine::Ref<engine::SceneObject> LoginPanel;
    engine::Ref<engine::Button> AdsButton;
    engine::Ref<engine::SceneObject> AdsPanel;
    engine::Ref<engine::Button> PayButton;
    engine::Ref<engine::SceneObject> PayPanel;
    engine::Ref<engine::Button> OtherMethodsButton;
    engine::Ref<engine::SceneObject> OtherMethodsPanel;

private:
    void BeforeFirstFrame() override;
    void ShowOnly(engine::Ref<engine::SceneObject> panel) const;

    ENGINE_CLASS(CanvasManager, engine::Component)
};

/// Logs in and out, and switches the account.
class LoginPanel : public engine::Component {
public:
    engine::Ref<engine::Button> LoginButton;
    engine::Ref<engine::Button> LogoutButton;
    engine::Ref<engine::Button> SwitchAccountButton;

private:
    void BeforeFirstFrame() override;

    ENGINE_CLASS(LoginPanel, engine::Component)
};

/// Asks for each kind of ad, and whether one is ready.
class AdsPanel : public engine::Component {
public:
    engine::Ref<engine::Button> ShowBannerAD;
    engine::Ref<engine::Button> HideBannerAD;
    engine::Ref<engine::Button> GetInterFlag;
    engine::Ref<engine::Button> ShowInterAD;
    engine::Ref<engine::Button> GetRewardADFlag;
    engine::Ref<engine::Button> ShowRewardAD;
    engine::Ref<engine::Button> GetBigNativeAD;
    engine::Ref<engine::Button> ShowBigNativeAD;

private:
    void BeforeFirstFrame() override;

    ENGINE_CLASS(AdsPanel, engine::Component)
};

/// Buys coins and redeems gift codes, and counts what arrives.
class PayPanel : public engine::Component {
public:
    engine::Ref<engine::Button> PayCoin1;
    engine::Ref<engine::Button> PayCoin5;
    engine::Ref<engine::Button> ResertButton;
    engine::Ref<engine::Button> ExchangeButton;
    engine::Ref<engine::InputField> GetGiftInputField;
    engine::Ref<engine::TextBase> CoinSum;
    int CoinCount = 0;

private:
    void BeforeFirstFrame() override;
    void RedeemTypedCode();
    void HandlePayResult(int code, const std::string& productId, const std::string& orderId);
    void HandleRedeemResult(int propNumber, const std::string& propType, const std::string& msg);
    void ShowCoins(int count);

    ENGINE_CLASS(PayPanel, engine::Component)
};

/// Tries the archive, the custom events and the remaining queries.
class OtherPanel : public engine::Component {
public:
    engine::Ref<engine::Button> getQueryGameDateURL;
    engine::Ref<engine::Button> setGameArchive;
    engine::Ref<engine::Button> getGameArchive;
    engine::Ref<engine::Button> clearGameArchive;
    engine::Ref<engine::Button> StatCustomEvent;
    engine::Ref<engine::Button> StatCustomEvents;
    engine::Ref<engine::Button> getBlockedWords;
    engine::Ref<engine::Button> requestChannelValue;

private:
    void BeforeFirstFrame() override;

    ENGINE_CLASS(OtherPanel, engine::Component)
};

}  // namespace vantric
