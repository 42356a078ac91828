#pragma once

#include "engine/tween/tween_animation.h"
#include "ui/tween/vtc_tween_wrapper.h"

namespace vantric {

/// An older wrapper that builds nothing: it plays its animation's own tween, and listens beside whatever the
/// animation's events have wired.
class VtcTweenController : public VtcTweenWrapper {
public:
    engine::Ref<engine::TweenAnimation> MyTweenAnimation;

    /// Readies the animation: kept, waiting to be played, raising both events.
    void PrepareTween();

private:
    void WhenCreated() override;
    engine::Tween DrivenTween() override;

    ENGINE_CLASS(VtcTweenController, VtcTweenWrapper)
};

/// An older wrapper that builds its animation's tween as the tween wrapper does, once, when it is created or first
/// needed.
class VtcTweenControllerTweenStandalone : public VtcTweenWrapper {
public:
    engine::Ref<engine::TweenAnimation> MyTweenAnimation;

private:
    void WhenCreated() override { Prepare(); }
    engine::Tween DrivenTween() override;
    void Prepare();

    bool _didPrepare = false;
    engine::Tween _tween;

    ENGINE_CLASS(VtcTweenControllerTweenStandalone, VtcTweenWrapper)
};

}  // namespace vantric
