/*
 * Plays the part of the channel within the game's own process. A message comes in as a command
 * number with a text, and answers go out through PostResult, or as events on AdEventBus for the
 * ads. Orders and archives are kept in the object, so installing a new one starts both afresh.
 */
#include "player/desktop_channel.h"

#include "engine/reflect/json.h"
#include "player/video_placeholder.h"
#include "publishing/china/ad_event_bus.h"

namespace player {
namespace {

using engine::Value;
using vantric::AdEventBus;
using vantric::ClientEventType;
using vantric::FromAndroid;
using vantric::SendAndroid;

void ShowVideo(ClientEventType kind) {
    VideoPlaceholder::Show();
    AdEventBus::Publish(kind);
}

// The code must match exactly, case included. A wrong one still gets a full reply, with 0 golds
// and another msg.
std::string RedemptionOf(const std::string& code) {
    const bool isValid = code == DesktopChannel::GiftCode;
    return engine::ToJson(Value::Record{{"propNumber", isValid ? DesktopChannel::GiftCoins : 0},
                                        {"propType", "golds"},
                                        {"msg", isValid ? "success" : "unknown code"}});
}

}  // namespace

ENGINE_DESCRIBE(DesktopChannel, HasVideos)

void DesktopChannel::Install() {
    Current = std::make_shared<DesktopChannel>();
}

void DesktopChannel::ReciveMessageFromGame(int command, const std::string& text) {
    switch (static_cast<SendAndroid>(command)) {
        case SendAndroid::Login: PostResult(FromAndroid::LoginSuccess); break;
        case SendAndroid::onLogout: PostResult(FromAndroid::LogOut); break;
        case SendAndroid::switchAccount: PostResult(FromAndroid::onSwitchAccount); break;
        case SendAndroid::ShowRewardedVideo: ShowVideo(ClientEventType::ShowVideo); break;
        case SendAndroid::showHiddenVido: ShowVideo(ClientEventType::ShowHidenVideo); break;
        case SendAndroid::BannerAD: AdEventBus::Publish(ClientEventType::ShowBanner); break;
        case SendAndroid::HideBanner: AdEventBus::Publish(ClientEventType::HideBanner); break;
        case SendAndroid::Pay: Pay(text); break;
        case SendAndroid::Gift: PostResult(FromAndroid::onRedeemResult, RedemptionOf(text)); break;
        case SendAndroid::setGameArchive: SaveArchive(text); break;
        case SendAndroid::getGameArchive: SendArchive(text); break;
        case SendAndroid::ClearGameArchive: _archives.erase(text); break;
        case SendAndroid::getBlockedWords: PostResult(FromAndroid::OnSelectResult, "true_false"); break;
        case SendAndroid::Exit: engine::World::Current().RequestQuit(); break;
        // A number without a case here gets no reply.
        default: break;
    }
}

// Reads ProductId from the JSON and sends it back as productId. The first order is desktop-1, the
// next desktop-2.
void DesktopChannel::Pay(const std::string& product) {
    const Value::Record receipt{{"payResult", 0},
                                {"productId", engine::ParseJson(product).At("ProductId")},
                                {"orderId", engine::Format("desktop-{0}", ++_orderCount)}};
    PostResult(FromAndroid::PayResult, engine::ToJson(receipt));
}

void DesktopChannel::SaveArchive(const std::string& text) {
    // Only the first underscore splits, so "3_a_b" stores "a_b" under version "3", replacing what
    // was there. A text without one is dropped.
    const size_t underscore = text.find('_');
    if (underscore != std::string::npos) _archives[text.substr(0, underscore)] = text.substr(underscore + 1);
}

void DesktopChannel::SendArchive(const std::string& version) {
    // The index operator adds an empty archive for a version that was never saved, so the reply
    // then carries an empty text and no error is raised.
    PostResult(FromAndroid::GameArchive, engine::ToJson(Value::Record{{"gameArchive", _archives[version]}}));
}

}  // namespace player
