/*
 * Translates the game's requests into commands and questions for ChannelClient. A command carries
 * at most one text, so several values are packed into one string first, while a question returns
 * its flag or number directly. Video results come back through the one OnRewardVideo slot, which
 * the overloads with actions fill before they ask for the video.
 */
#include "publishing/china/sdk_manager.h"

#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/reflect/json.h"
#include "publishing/china/ad_event_bus.h"
#include "publishing/china/channel_client.h"
#include "publishing/china/channel_receiver.h"
#include "publishing/china/no_ads_canvas.h"

namespace vantric {
namespace {

ChannelClient& Client() {
    return ChannelClient::Instance();
}

// Rewarded and hidden videos share this slot, so installing actions for one kind also replaces
// those of the other.
void InstallVideoActions(SDKManager::Action success, SDKManager::Action defeat) {
    Client().OnRewardVideo = [success = std::move(success), defeat = std::move(defeat)](const std::string& code) {
        // Any code other than VideoWatchedCode counts as a defeat. The chosen action may be empty,
        // as deffeatAct is by default, and calling an empty std::function would throw.
        const SDKManager::Action& action = code == VideoWatchedCode ? success : defeat;
        if (action) action();
    };
}

}  // namespace

ENGINE_DESCRIBE(SDKManager, Instance, Login, switchAccount, Logout, Exit, ShowBanner, HidenBanner, RefreshBanner,
                ShowSplash, ShowBigNative, IsInterFlag, ShowInters, IsVideoFlag, ENGINE_OVERLOAD(ShowReward),
                IsHiddenVideoFlag, ENGINE_OVERLOAD(ShowHidenVideo), GetGift, Pay, SetPropDeliveredComplete,
                QueryGameDate, setGameArchive, getGameArchive, ClearGameArchive, StatCustomEvent, StatCustomEvents,
                getBlockedWords, requestChannelValue)

engine::Ref<SDKManager> SDKManager::Instance() {
    if (_instance) return _instance;
    const engine::Ref<engine::SceneObject> object = engine::SceneObject::Create("SDKManager");
    // Assigned before the receiver is made, so that a nested call to Instance() would find this
    // object instead of creating another.
    _instance = object->AddComponent<SDKManager>();
    ChannelReceiver::Instance();
    object->KeepAcrossLoads();
    return _instance;
}

void SDKManager::BeforeFirstFrame() {
    AdEventBus::Subscribe(ClientEventType::ReturnGame, {this, &ThisClass::HandleReturnGame});
}

void SDKManager::WhenDestroyed() {
    // Names the same object and method as the subscription, so that the bus is not left with a
    // callback into a destroyed component.
    AdEventBus::Unsubscribe(ClientEventType::ReturnGame, {this, &ThisClass::HandleReturnGame});
}

void SDKManager::EachFrame() {
    if (engine::Device::Platform() != engine::PlatformKind::Android) return;
    if (engine::Input::WasPressed(engine::Key::Escape)) Exit();
    if (engine::Input::WasPressed(engine::Key::Home)) Exit();
}

void SDKManager::Login() {
    if (!ChannelReceiver::Instance()->IsLogin) Client().Send(SendAndroid::Login);
}

void SDKManager::switchAccount() {
    Client().Send(SendAndroid::switchAccount);
}

void SDKManager::Logout() {
    Client().Send(SendAndroid::onLogout);
}

void SDKManager::Exit() {
    Client().Send(SendAndroid::Exit);
}

void SDKManager::ShowBanner(const std::string& text) {
    Client().Send(SendAndroid::BannerAD, text);
}

void SDKManager::HidenBanner() {
    Client().Send(SendAndroid::HideBanner);
}

void SDKManager::RefreshBanner() {
    // Hiding goes first; in the other order the new banner would be the one to be hidden.
    HidenBanner();
    ShowBanner("0");
}

void SDKManager::ShowSplash() {
    Client().Send(SendAndroid::ShowSplash);
}

void SDKManager::ShowBigNative() {
    if (Client().Ask(&IChannelActivity::getBigNativeFlag)) Client().Send(SendAndroid::showBigNative);
}

bool SDKManager::IsInterFlag() const {
    return Client().Ask(&IChannelActivity::getIntersFlag);
}

void SDKManager::ShowInters(float delayDuration) {
    // The routine belongs to this object and not to the caller, so closing the panel that asked
    // does not end the wait.
    StartRoutine(IEShowInters(delayDuration));
}

engine::Routine SDKManager::IEShowInters(float delayDuration) {
    co_await engine::RealSeconds(delayDuration);
    // Readiness is read after the wait, since it can change meanwhile. If nothing is ready by
    // then, the request ends without any sign to the caller.
    if (IsInterFlag()) Client().Send(SendAndroid::ShowInterVideo);
}

bool SDKManager::IsVideoFlag() const {
    return Client().Ask(&IChannelActivity::getVideoFlag);
}

void SDKManager::ShowReward() {
    if (IsVideoFlag()) {
        // Published only when a video is ready, and before the command is sent.
        AdEventBus::Publish(ClientEventType::ReturnGame);
        Client().Send(SendAndroid::ShowRewardedVideo);
    } else if (const auto notice = NoAdsCanvas::Instance()) {
        notice->ShowNoAds();
    }
}

void SDKManager::ShowReward(Action successAct, Action deffeatAct) {
    // Installed before the request, so that the result finds its actions in place however soon it
    // comes.
    InstallVideoActions(std::move(successAct), std::move(deffeatAct));
    ShowReward();
}

bool SDKManager::IsHiddenVideoFlag() const {
    return Client().Ask(&IChannelActivity::getHiddenVideoFlag);
}

void SDKManager::ShowHidenVideo() {
    // Unlike ShowReward, this publishes no ReturnGame event.
    if (IsHiddenVideoFlag()) Client().Send(SendAndroid::showHiddenVido);
}

void SDKManager::ShowHidenVideo(Action successAct, Action deffeatAct) {
    InstallVideoActions(std::move(successAct), std::move(deffeatAct));
    ShowHidenVideo();
}

void SDKManager::GetGift(const std::string& code) {
    Client().Send(SendAndroid::Gift, code);
}

void SDKManager::Pay(int Price, const std::string& ProductId, const std::string& ProductName,
                     const std::string& ProductDesc) {
    // Returning here keeps a Pay command from going out without a login. Nothing is queued, so the
    // caller has to call Pay again once IsLogin is true.
    if (!ChannelReceiver::Instance()->IsLogin) {
        Login();
        return;
    }
    // One JSON record carries the four values, as the command takes a single text; Price stays a
    // number in it.
    const engine::Value::Record product{
        {"Price", Price}, {"ProductId", ProductId}, {"ProductName", ProductName}, {"ProductDesc", ProductDesc}};
    Client().Send(SendAndroid::Pay, engine::ToJson(product));
}

void SDKManager::SetPropDeliveredComplete(const std::string& orderId) {
    Client().Send(SendAndroid::payOK, orderId);
}

void SDKManager::QueryGameDate(const std::string& url) {
    Client().Send(SendAndroid::queryGameData, url);
}

void SDKManager::setGameArchive(const std::string& GameArchiveVersion, const std::string& gameArchive) {
    // Version "1" and archive "abc" become "1_abc". As long as the version holds no underscore,
    // the first one marks the border.
    Client().Send(SendAndroid::setGameArchive, GameArchiveVersion + "_" + gameArchive);
}

void SDKManager::getGameArchive(const std::string& GameArchiveVersion) {
    Client().Send(SendAndroid::getGameArchive, GameArchiveVersion);
}

void SDKManager::ClearGameArchive(const std::string& GameArchiveVersion) {
    Client().Send(SendAndroid::ClearGameArchive, GameArchiveVersion);
}

void SDKManager::StatCustomEvent(const std::string& Event) {
    Client().Send(SendAndroid::StatCustomEvent, Event);
}

void SDKManager::StatCustomEvents(const std::string& key, const std::string& value) {
    // "Coin" and "100" become "Coin 100"; a key without spaces keeps the border clear.
    Client().Send(SendAndroid::StatCustomEvents, key + " " + value);
}

void SDKManager::getBlockedWords(const std::string& str) {
    Client().Send(SendAndroid::getBlockedWords, str.empty() ? "default" : str);
}

int SDKManager::requestChannelValue() const {
    return Client().Ask(&IChannelActivity::requestChannelValue);
}

}  // namespace vantric
