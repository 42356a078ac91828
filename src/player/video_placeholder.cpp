#include "player/video_placeholder.h"

#include "publishing/china/channel_activity.h"

namespace player {

ENGINE_DESCRIBE(VideoPlaceholder, Duration, Progress)

void VideoPlaceholder::Show() {
    const auto video = engine::Instantiate(engine::Content::Load<VideoPlaceholder>("common/video_placeholder"));
    video->GetSceneObject().KeepAcrossLoads();
    video->StartRoutine(video->PlayCRT());
}

engine::Routine VideoPlaceholder::PlayCRT() {
    for (float elapsed = 0; elapsed < Duration; elapsed += engine::Time::RealDelta()) {
        Progress->SetFill(elapsed / Duration);
        co_await engine::NextFrame();
    }
    vantric::IChannelActivity::PostResult(vantric::FromAndroid::onResult, vantric::VideoWatchedCode);
    engine::Destroy(GetSceneObject());
}

}  // namespace player
