#include "player/desktop_channel.h"

#include "player/video_placeholder.h"
#include "publishing/china/ad_event_bus.h"

namespace player {
namespace {

using vantric::AdEventBus;
using vantric::ClientEventType;
using vantric::FromAndroid;
using vantric::SendAndroid;

void ShowVideo(ClientEventType kind) {
    VideoPlaceholder::Show();
    AdEventBus::Publish(kind);
}

}  // namespace

ENGINE_DESCRIBE(DesktopChannel, HasVideos)

void DesktopChannel::Install() {
    Current = std::make_shared<DesktopChannel>();
}

void DesktopChannel::ReciveMessageFromGame(int command, const std::string&) {
    switch (static_cast<SendAndroid>(command)) {
        case SendAndroid::Login: PostResult(FromAndroid::LoginSuccess); break;
        case SendAndroid::onLogout: PostResult(FromAndroid::LogOut); break;
        case SendAndroid::switchAccount: PostResult(FromAndroid::onSwitchAccount); break;
        case SendAndroid::ShowRewardedVideo: ShowVideo(ClientEventType::ShowVideo); break;
        case SendAndroid::showHiddenVido: ShowVideo(ClientEventType::ShowHidenVideo); break;
        case SendAndroid::BannerAD: AdEventBus::Publish(ClientEventType::ShowBanner); break;
        case SendAndroid::HideBanner: AdEventBus::Publish(ClientEventType::HideBanner); break;
        case SendAndroid::Exit: engine::World::Current().RequestQuit(); break;
        default: break;
    }
}

}  // namespace player
