#pragma once

#include "engine/tween/tween.h"

namespace vantric {

enum class VtcTweenStatePlayback { NotPlaying, Playing, Paused };
ENGINE_ENUM(VtcTweenStatePlayback, NotPlaying, Playing, Paused)

enum class VtcTweenStateLocation { Start, Between, End };
ENGINE_ENUM(VtcTweenStateLocation, Start, Between, End)

/// Whether the animations of a sequence run together from its start, or one after another.
enum class VtcTweenListToSequenceType { Join, Append };
ENGINE_ENUM(VtcTweenListToSequenceType, Join, Append)

/// Plays a tween forward, backward, paused and turned about, always knowing where it stands and whether it runs. The
/// tween's rewind and completion callbacks bring it to rest. A refused operation logs an error and changes nothing.
class VtcTweenWrapper : public engine::Component {
public:
    VtcTweenStateLocation LocationState() const { return _locationState; }
    VtcTweenStatePlayback PlaybackState() const { return _playbackState; }
    bool IsForward() const { return _isForward; }

    /// From the start, its delay included.
    void PlayForward();
    /// Jumps to the end, which completes it, and runs back from there.
    void PlayBackward();
    void Pause();
    void Resume();
    void ReverseDirection();
    /// Plays from a standstill, away from where it stands; turns a run about.
    void ReverseAnyStateAndPlay();
    void SetToStart() { DrivenTween().Rewind(); }
    void SetToEnd() { DrivenTween().Complete(); }

    // The tween's callbacks.
    void OnRewind();
    void OnComplete();

protected:
    VtcTweenWrapper() = default;

    /// What the operations act on.
    virtual engine::Tween DrivenTween() = 0;
    virtual void AfterComplete() {}

private:
    void Run(bool isForward);

    VtcTweenStateLocation _locationState = VtcTweenStateLocation::Start;
    VtcTweenStatePlayback _playbackState = VtcTweenStatePlayback::NotPlaying;
    bool _isForward = true;

    ENGINE_CLASS(VtcTweenWrapper, engine::Component)
};

}  // namespace vantric
