/*
 * Keeps one handler subscribed to six ad events for as long as the component lives, and answers
 * each by switching a scene object on or off.
 */
#include "publishing/china/ad_manager.h"

namespace vantric {
namespace {

using enum ClientEventType;

// ReturnGame is left out, so the handler is not subscribed to it. Subscribing and unsubscribing
// walk this same list, which keeps the two matched.
constexpr ClientEventType AdEvents[] = {ShowBanner, HideBanner, ShowInter, ShowVideo, ShowBigNative, ShowHidenVideo};

}  // namespace

ENGINE_DESCRIBE(ADManager, banner, inter, video, bigNative, hidenVideo)

void ADManager::BeforeFirstFrame() {
    for (const ClientEventType type : AdEvents) AdEventBus::Subscribe(type, {this, &ADManager::HandleAdEvent});
}

void ADManager::WhenDestroyed() {
    for (const ClientEventType type : AdEvents) AdEventBus::Unsubscribe(type, {this, &ADManager::HandleAdEvent});
}

void ADManager::HandleAdEvent(ClientEventType type, const engine::Value::List&) {
    switch (type) {
        case ShowBanner: banner->SetActive(true); break;
        case HideBanner: banner->SetActive(false); break;
        case ShowInter: inter->SetActive(true); break;
        case ShowVideo: video->SetActive(true); break;
        case ShowBigNative: bigNative->SetActive(true); break;
        case ShowHidenVideo: hidenVideo->SetActive(true); break;
        // Named only to complete the switch.
        case ReturnGame: break;
    }
}

}  // namespace vantric
