/*
 * Builds a tween or a sequence from animation components once, and hands it to the playback
 * operations of the wrapper base. Each operation reaches the tween through MyTween, which runs
 * ExecutePrepare first, so the build happens at the chosen moment or at the first use, whichever
 * is sooner. Completion and rewind come back through listeners into the wrapper's state, and
 * completion goes on to a one-time callback.
 */
#include "ui/tween/vtc_tween_controllers.h"

namespace vantric {

ENGINE_DESCRIBE(VtcTweenPreprocessorBase, Prepare)
ENGINE_DESCRIBE(VtcTweenPreprocessorCanvasSize, TargetTweenAnimation, ReferenceCanvas, SetWidth)
ENGINE_DESCRIBE(VtcTweenControllerBase, PrepareLocation, PreprocessorList, ExecutePrepare, _didPrepare)
ENGINE_DESCRIBE(VtcTweenControllerTween, MyTweenAnimation)
ENGINE_DESCRIBE(VtcTweenControllerSequence, MyTweenAnimationList, SequenceType)

void PrepareForWrapper(engine::TweenAnimation& animation) {
    animation.AutoPlay = false;
    animation.AutoKill = false;
    animation.HasOnComplete = true;
    animation.HasOnRewind = true;
}

// The settings and listeners are put in place before CreateTween, so that the tween is built with
// them. Assigning an empty event drops the listeners that were there.
engine::Tween TakeOver(engine::TweenAnimation& animation, VtcTweenWrapper& wrapper) {
    PrepareForWrapper(animation);
    animation.OnComplete = {};
    animation.OnComplete.AddListener(&wrapper, &VtcTweenWrapper::OnComplete);
    animation.OnRewind = {};
    animation.OnRewind.AddListener(&wrapper, &VtcTweenWrapper::OnRewind);
    return animation.CreateTween();
}

void VtcTweenPreprocessorCanvasSize::Prepare() {
    const engine::Vector2 size = engine::RectTransformOf(*ReferenceCanvas).Size();
    // The whole end value is overwritten. For a canvas of 1080 by 1920 it becomes (1080, 0, 0)
    // with SetWidth, and (0, 1920, 0) without.
    TargetTweenAnimation->EndValue = SetWidth ? engine::Vector3{size.x, 0, 0} : engine::Vector3{0, size.y, 0};
}

void VtcTweenPreprocessorCanvasSize::WhenCreated() {
    if (!ReferenceCanvas) ReferenceCanvas = GetComponentInParent<engine::Canvas>();
}

engine::Tween VtcTweenControllerBase::MyTween() {
    ExecutePrepare();
    return _customTween();
}

void VtcTweenControllerBase::ExecutePrepare() {
    // The flag is set before the work, so a call made during the preparation returns here instead
    // of building a second time.
    if (std::exchange(_didPrepare, true)) return;
    // Preprocessors change the animations, so they must run before Prepare turns those into a
    // tween.
    for (const auto preprocessor : PreprocessorList) preprocessor->Prepare();
    Prepare();
}

void VtcTweenControllerBase::WhenCreated() {
    if (PrepareLocation == VtcTweenPrepareLocation::Created) ExecutePrepare();
}

void VtcTweenControllerBase::BeforeFirstFrame() {
    if (PrepareLocation == VtcTweenPrepareLocation::BeforeFirstFrame) ExecutePrepare();
}

void VtcTweenControllerBase::AfterComplete() {
    // Taken first, since the callback may set the next one.
    const engine::Listener<> callback = std::exchange(_onComplete, {});
    if (callback) callback();
}

void VtcTweenControllerTween::Prepare() {
    if (MyTweenAnimation) _tween = TakeOver(*MyTweenAnimation, *this);
}

void VtcTweenControllerSequence::Prepare() {
    _mySequence = engine::Tweens::MakeSequence(this);
    for (const auto animation : MyTweenAnimationList) {
        // Here the animations keep their own listeners; the wrapper listens to the sequence as a
        // whole. Two animations of 1 and 2 seconds, without delays, take 2 seconds joined and 3
        // appended.
        animation->AutoPlay = false;
        animation->AutoKill = false;
        const engine::Tween tween = animation->CreateTween();
        if (SequenceType == VtcTweenListToSequenceType::Append) {
            _mySequence.Append(tween);
        } else {
            _mySequence.Join(tween);
        }
    }
    _mySequence.SetAutoKill(false)
        .WhenRewound({this, &VtcTweenControllerSequence::OnRewind})
        .Then({this, &VtcTweenControllerSequence::OnComplete})
        .Pause();
}

}  // namespace vantric
