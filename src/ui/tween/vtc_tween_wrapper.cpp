/*
 * Keeps a location, a playback state and a direction in step with a tween supplied by the derived
 * class. Operations that start a run mark it as playing between the ends; the tween's callbacks
 * mark it as resting at one of them. Pause, Resume and ReverseDirection check the playback state
 * before they touch the tween.
 */
#include "ui/tween/vtc_tween_wrapper.h"

namespace vantric {

ENGINE_DESCRIBE(VtcTweenWrapper, LocationState, PlaybackState, IsForward, PlayForward, PlayBackward, Pause, Resume,
                ReverseDirection, ReverseAnyStateAndPlay, SetToStart, SetToEnd, OnRewind, OnComplete)

void VtcTweenWrapper::PlayForward() {
    DrivenTween().Restart();
    Run(true);
}

void VtcTweenWrapper::PlayBackward() {
    const engine::Tween tween = DrivenTween();
    // Completing can raise OnComplete, which marks the wrapper as resting at the end and calls
    // AfterComplete. Run therefore comes last, or the state would say that nothing plays.
    tween.Complete();
    tween.PlayBackwards();
    Run(false);
}

void VtcTweenWrapper::Pause() {
    if (_playbackState != VtcTweenStatePlayback::Playing) return engine::Log::Error("Cannot pause non-playing", this);
    DrivenTween().Pause();
    _playbackState = VtcTweenStatePlayback::Paused;
}

void VtcTweenWrapper::Resume() {
    if (_playbackState != VtcTweenStatePlayback::Paused) return engine::Log::Error("Cannot resume non-paused", this);
    DrivenTween().Play();
    _playbackState = VtcTweenStatePlayback::Playing;
}

void VtcTweenWrapper::ReverseDirection() {
    if (_playbackState == VtcTweenStatePlayback::NotPlaying) {
        return engine::Log::Error("Cannot reverse non-playing", this);
    }
    // Only the direction changes, so a paused tween stays paused after this.
    DrivenTween().Flip();
    _isForward = !_isForward;
}

// At rest at the start it plays forward, and at the end backward. Paused on the way forward, it is
// turned about and then resumes backward.
void VtcTweenWrapper::ReverseAnyStateAndPlay() {
    switch (_playbackState) {
        case VtcTweenStatePlayback::NotPlaying:
            if (_locationState == VtcTweenStateLocation::Start) return PlayForward();
            return PlayBackward();
        case VtcTweenStatePlayback::Playing: return ReverseDirection();
        case VtcTweenStatePlayback::Paused: ReverseDirection(); return Resume();
    }
}

void VtcTweenWrapper::OnRewind() {
    _locationState = VtcTweenStateLocation::Start;
    _playbackState = VtcTweenStatePlayback::NotPlaying;
}

void VtcTweenWrapper::OnComplete() {
    _locationState = VtcTweenStateLocation::End;
    _playbackState = VtcTweenStatePlayback::NotPlaying;
    AfterComplete();
}

void VtcTweenWrapper::Run(bool isForward) {
    _isForward = isForward;
    _locationState = VtcTweenStateLocation::Between;
    _playbackState = VtcTweenStatePlayback::Playing;
}

}  // namespace vantric
