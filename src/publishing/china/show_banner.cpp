/*
 * Starts a new wait in the first frame that finds none running, so the first refresh also comes
 * only after a full timeUntilNext.
 */
#include "publishing/china/show_banner.h"

#include "publishing/china/sdk_manager.h"

namespace vantric {

ENGINE_DESCRIBE(ShowBanner, timeUntilNext)

void ShowBanner::EachFrame() {
    if (!_refresh) _refresh = StartRoutine(RefreshCRT());
}

void ShowBanner::WhenDisabled() {
    _refresh.Stop();
}

engine::Routine ShowBanner::RefreshCRT() {
    co_await engine::RealSeconds(timeUntilNext);
    SDKManager::Instance()->RefreshBanner();
}

}  // namespace vantric
