/*
 * Wires the buttons of the test panels to SDKManager with fixed sample values, and logs or shows
 * what comes back. Command and result are tied together only by the callback slots of
 * ChannelClient: PayPanel fills its two at its start, while the video, resource, archive and
 * blocked-word buttons fill theirs just before they send. The slots are shared with the rest of
 * the game, so a handler set here replaces the one that was there.
 */
#include "publishing/china/sdk_test_panels.h"

#include "core/util/text_widgets.h"
#include "engine/reflect/json.h"
#include "publishing/china/channel_client.h"
#include "publishing/china/channel_receiver.h"
#include "publishing/china/sdk_manager.h"

namespace vantric {

namespace {

using engine::Log;

constexpr int PaymentSucceeded = 0;
constexpr int PaymentFailed = 1;

SDKManager& Sdk() {
    return *SDKManager::Instance();
}

bool IsLoggedIn() {
    return ChannelReceiver::Instance()->IsLogin;
}

void LogInBoth(const std::string& chinese, const std::string& english, const std::string& value = {}) {
    Log::Info(chinese + value);
    Log::Info(english + value);
}

// As a free function it stays valid in the slot however late the result comes, even after the
// panel is gone.
void LogVideoResult(const std::string& code) {
    Log::Info(code == VideoWatchedCode ? "激励视频播放成功" : "激励视频播放失败");
}

void LogResource(const std::string& text) {
    LogInBoth("url地址：", "URL address:：", engine::Quoted(text));
}

void LogArchive(const std::string& text) {
    // The raw reply is logged before it is parsed, so it can be read even when parsing fails.
    LogInBoth("游戏数据", "Game data", engine::Quoted(text));
    try {
        const engine::Value archive = engine::ParseJson(text).At("gameArchive");
        // An archive that is text is quoted as it stands; any other value, such as an object, is
        // written as a JSON excerpt first.
        LogInBoth("存档数据", "archived data",
                  engine::Quoted(archive.IsText() ? archive.AsText()
                                                  : engine::ToJsonExcerpt(archive, engine::LongestQuotation)));
    } catch (const engine::DataError& error) {
        Log::Error(engine::Format("存档回复无法读取：{0}", error.what()));
        Log::Error(engine::Format("The archive reply cannot be read: {0}", error.what()));
    }
}

void LogBlockedWords(bool reqSuccess, bool isContain) {
    LogInBoth("查询是否成功：" + BoolText(reqSuccess) + "      是否包括敏感词：",
              "Query results：" + BoolText(reqSuccess) + "      Include sensitive words：", BoolText(isContain));
}

// Sets the handler and returns the manager, so that an archive button does both in one expression
// and in the right order: the slot is filled before the command goes out.
SDKManager& SdkLoggingArchives() {
    ChannelClient::Instance().OnGameArchiveResult = &LogArchive;
    return Sdk();
}

}  // namespace

ENGINE_DESCRIBE(CanvasManager, GamePanel, LoginButton, LoginPanel, AdsButton, AdsPanel, PayButton, PayPanel,
                OtherMethodsButton, OtherMethodsPanel)
ENGINE_DESCRIBE(LoginPanel, LoginButton, LogoutButton, SwitchAccountButton)
ENGINE_DESCRIBE(AdsPanel, ShowBannerAD, HideBannerAD, GetInterFlag, ShowInterAD, GetRewardADFlag, ShowRewardAD,
                GetBigNativeAD, ShowBigNativeAD)
ENGINE_DESCRIBE(PayPanel, PayCoin1, PayCoin5, ResertButton, ExchangeButton, GetGiftInputField, CoinSum, CoinCount)
ENGINE_DESCRIBE(OtherPanel, getQueryGameDateURL, setGameArchive, getGameArchive, clearGameArchive, StatCustomEvent,
                StatCustomEvents, getBlockedWords, requestChannelValue)

void CanvasManager::BeforeFirstFrame() {
    LoginButton->OnClick.AddListener(this, [this] { ShowOnly(LoginPanel); });
    AdsButton->OnClick.AddListener(this, [this] { ShowOnly(AdsPanel); });
    PayButton->OnClick.AddListener(this, [this] { ShowOnly(PayPanel); });
    OtherMethodsButton->OnClick.AddListener(this, [this] { ShowOnly(OtherMethodsPanel); });
}

void CanvasManager::ShowOnly(engine::Ref<engine::SceneObject> panel) const {
    // Hides all listed panels before showing the chosen one, which may be in the list itself and
    // would be hidden again in the other order. A panel missing from GamePanel would stay open
    // when another is chosen.
    for (const auto other : GamePanel) other->SetActive(false);
    panel->SetActive(true);
}

void LoginPanel::BeforeFirstFrame() {
    LoginButton->OnClick.AddListener(this, [] { Sdk().Login(); });
    LogoutButton->OnClick.AddListener(this, [] {
        // Login checks IsLogin inside SDKManager, but Logout and switchAccount send without a
        // check, so the test is made here.
        if (IsLoggedIn()) Sdk().Logout();
    });
    SwitchAccountButton->OnClick.AddListener(this, [] {
        if (IsLoggedIn()) Sdk().switchAccount();
    });
}

void AdsPanel::BeforeFirstFrame() {
    ShowBannerAD->OnClick.AddListener(this, [] { Sdk().ShowBanner("0"); });
    HideBannerAD->OnClick.AddListener(this, [] { Sdk().HidenBanner(); });
    // The returned flag is not used; the press only tries the call.
    GetInterFlag->OnClick.AddListener(this, [] { Sdk().IsInterFlag(); });
    ShowInterAD->OnClick.AddListener(this, [] { Sdk().ShowInters(0.8f); });
    GetRewardADFlag->OnClick.AddListener(this, [] { Sdk().IsVideoFlag(); });
    ShowRewardAD->OnClick.AddListener(this, [] {
        // Fills the slot directly and then calls ShowReward without actions, because the overload
        // with actions would replace this handler, which needs the code itself.
        ChannelClient::Instance().OnRewardVideo = &LogVideoResult;
        Sdk().ShowReward();
    });
    // SDKManager offers no question for this flag alone, so the client is asked directly.
    GetBigNativeAD->OnClick.AddListener(this,
                                        [] { ChannelClient::Instance().Ask(&IChannelActivity::getBigNativeFlag); });
    ShowBigNativeAD->OnClick.AddListener(this, [] { Sdk().ShowBigNative(); });
}

void PayPanel::BeforeFirstFrame() {
    // Both handlers are in place before the buttons are wired, so a purchase or code sent from
    // this panel finds them.
    ChannelClient::Instance().OnPayResult = {this, &PayPanel::HandlePayResult};
    ChannelClient::Instance().OnRedeemResult = {this, &PayPanel::HandleRedeemResult};
    // The product ids have to match those in HandlePayResult, which gets no price and tells the
    // purchases apart by id.
    PayCoin1->OnClick.AddListener(this, [] { Sdk().Pay(1, "Coin1", "default", "default"); });
    PayCoin5->OnClick.AddListener(this, [] { Sdk().Pay(5, "Coin5", "default", "default"); });
    ResertButton->OnClick.AddListener(this, [this] { ShowCoins(0); });
    ExchangeButton->OnClick.AddListener(this, &PayPanel::RedeemTypedCode);
}

void PayPanel::RedeemTypedCode() {
    if (!GetGiftInputField->Text().empty()) Sdk().GetGift(GetGiftInputField->Text());
}

void PayPanel::HandlePayResult(int code, const std::string& productId, const std::string& orderId) {
    if (code == PaymentFailed) LogInBoth("支付失败", "Payment failed");
    // A failure has been logged by now; any further code ends here without a log.
    if (code != PaymentSucceeded) return;
    // With 3 coins, "Coin5" leads to 8. An id that is neither of the two counts as 0.
    const int bought = productId == "Coin1" ? 1 : productId == "Coin5" ? 5 : 0;
    // The sum stops at the limit of int instead of overflowing, which would be undefined
    // behaviour.
    ShowCoins(engine::SaturatingAdd(CoinCount, bought));
    LogInBoth("支付成功", "Payment successful");
    // Confirmed last, so that the delivery is not reported before the coins are counted.
    Sdk().SetPropDeliveredComplete(orderId);
}

void PayPanel::HandleRedeemResult(int propNumber, const std::string& propType, const std::string& msg) {
    if (msg != "success") return Log::Info("道具下放失败");
    Log::Info("道具下放成功");
    // Other kinds of goods are logged as delivered but leave the coins as they are.
    if (propType == "golds") ShowCoins(engine::SaturatingAdd(CoinCount, propNumber));
}

// The panel's own changes to CoinCount all pass through here, which keeps the number and its text
// in step.
void PayPanel::ShowCoins(int count) {
    CoinCount = count;
    CoinSum->SetText(engine::ToText(CoinCount));
}

void OtherPanel::BeforeFirstFrame() {
    getQueryGameDateURL->OnClick.AddListener(this, [] {
        // Filled on the press and not at the start, so an earlier handler stays until this button
        // is tried.
        ChannelClient::Instance().OnResourceResult = &LogResource;
        Sdk().QueryGameDate("1.0.1");
    });
    setGameArchive->OnClick.AddListener(
        this, [] { SdkLoggingArchives().setGameArchive("1", "存档的游戏数据/Game data to be archived"); });
    getGameArchive->OnClick.AddListener(this, [] { SdkLoggingArchives().getGameArchive("1"); });
    clearGameArchive->OnClick.AddListener(this, [] { SdkLoggingArchives().ClearGameArchive("1"); });
    StatCustomEvent->OnClick.AddListener(this, [] { Sdk().StatCustomEvent("CustomEvent"); });
    StatCustomEvents->OnClick.AddListener(this, [] { Sdk().StatCustomEvents("Coin", "100"); });
    getBlockedWords->OnClick.AddListener(this, [] {
        ChannelClient::Instance().OnBlockedWordsResult = &LogBlockedWords;
        Sdk().getBlockedWords("hi");
    });
    requestChannelValue->OnClick.AddListener(this, [] { Sdk().requestChannelValue(); });
}

}  // namespace vantric
