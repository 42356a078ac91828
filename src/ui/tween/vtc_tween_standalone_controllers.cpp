/*
 * Two wrappers that each drive a single animation. One adds its listeners to the animation's
 * events and asks for the current tween at each operation; the other builds a tween through
 * TakeOver and holds on to it.
 */
#include "ui/tween/vtc_tween_standalone_controllers.h"

#include "ui/tween/vtc_tween_controllers.h"

namespace vantric {

ENGINE_DESCRIBE(VtcTweenController, MyTweenAnimation, PrepareTween)
ENGINE_DESCRIBE(VtcTweenControllerTweenStandalone, MyTweenAnimation, _didPrepare)

void VtcTweenController::PrepareTween() {
    PrepareForWrapper(*MyTweenAnimation);
    // The settings above are the animation's; a tween that exists already is given its own here.
    if (MyTweenAnimation->HasTween()) MyTweenAnimation->GetTween().SetAutoKill(false).Pause();
}

void VtcTweenController::WhenCreated() {
    if (!MyTweenAnimation) {
        engine::Log::Error("No MyTweenAnimation assigned on this object " + engine::Quoted(GetSceneObject().Name()),
                           this);
        return;
    }
    MyTweenAnimation->OnRewind.AddListener(this, &VtcTweenController::OnRewind);
    MyTweenAnimation->OnComplete.AddListener(this, &VtcTweenController::OnComplete);
}

engine::Tween VtcTweenController::DrivenTween() {
    return MyTweenAnimation ? MyTweenAnimation->GetTween() : engine::Tween();
}

engine::Tween VtcTweenControllerTweenStandalone::DrivenTween() {
    Prepare();
    return _tween;
}

void VtcTweenControllerTweenStandalone::Prepare() {
    // The animation is tested first, so the flag stays unset while there is none, and one assigned
    // later is still built.
    if (MyTweenAnimation && !std::exchange(_didPrepare, true)) _tween = TakeOver(*MyTweenAnimation, *this);
}

}  // namespace vantric
