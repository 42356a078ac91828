#include "player/video_placeholder.h"

#include "core/util/timed_loop.h"
#include "publishing/china/channel_activity.h"

namespace player {

ENGINE_DESCRIBE(VideoPlaceholder, Duration, Progress)

void VideoPlaceholder::Show() {
    const auto video = engine::Instantiate(engine::Content::Load<VideoPlaceholder>("common/video_placeholder"));
    video->GetSceneObject().KeepAcrossLoads();
    video->StartRoutine(video->PlayCRT());
}

engine::Routine VideoPlaceholder::PlayCRT() {
    for (vantric::TimedLoop loop(Duration, vantric::TimeBase::Real); loop.IsRunning(); co_await engine::NextFrame()) {
        Progress->SetFill(loop.Progress());
        loop.Advance();
    }
    vantric::IChannelActivity::PostResult(vantric::FromAndroid::onResult, vantric::VideoWatchedCode);
    engine::Destroy(GetSceneObject());
}

}  // namespace player
