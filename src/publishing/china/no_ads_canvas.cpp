/*
 * Keeps one notice panel across scene loads. Each showing starts its own wait of NoticeSeconds, so
 * the earliest wait still running is the one that hides the panel.
 */
#include "publishing/china/no_ads_canvas.h"

namespace vantric {
namespace {

constexpr float NoticeSeconds = 2.5f;

}  // namespace

ENGINE_DESCRIBE(NoAdsCanvas, Instance, noAdsPanel, ShowNoAds)

void NoAdsCanvas::WhenCreated() {
    _instance = this;
    GetSceneObject().KeepAcrossLoads();
}

void NoAdsCanvas::ShowNoAds() {
    noAdsPanel->SetActive(true);
    StartRoutine(HideLaterCRT());
}

engine::Routine NoAdsCanvas::HideLaterCRT() {
    co_await engine::Seconds(NoticeSeconds);
    noAdsPanel->SetActive(false);
}

}  // namespace vantric
