#pragma once

#include "engine/canvas/canvas.h"
#include "engine/tween/tween_animation.h"
#include "ui/tween/vtc_tween_wrapper.h"

namespace vantric {

/// A step that readies an animation before a wrapper builds its tween.
class VtcTweenPreprocessorBase : public engine::Component {
public:
    virtual void Prepare() = 0;

    ENGINE_CLASS(VtcTweenPreprocessorBase, engine::Component)
};

/// Makes a slide travel one width, or one height, of a canvas.
class VtcTweenPreprocessorCanvasSize : public VtcTweenPreprocessorBase {
public:
    engine::Ref<engine::TweenAnimation> TargetTweenAnimation;
    /// The canvas above it when left out of a file.
    engine::Ref<engine::Canvas> ReferenceCanvas;
    bool SetWidth = true;

    void Prepare() override;

private:
    void WhenCreated() override;

    ENGINE_CLASS(VtcTweenPreprocessorCanvasSize, VtcTweenPreprocessorBase)
};

/// A wrapper that builds its tween once, from animation components, and keeps it for replaying.
class VtcTweenControllerBase : public VtcTweenWrapper {
public:
    /// When the tween is built, unless an operation needs it sooner.
    enum class VtcTweenPrepareLocation { Created, BeforeFirstFrame };

    VtcTweenPrepareLocation PrepareLocation = VtcTweenPrepareLocation::Created;
    /// Run once, in order, before the build.
    std::vector<engine::Ref<VtcTweenPreprocessorBase>> PreprocessorList;

    /// Built if need be.
    engine::Tween MyTween();
    /// Builds the tween, once.
    void ExecutePrepare();
    /// Called at the next completion, and then forgotten. It replaces any set before.
    void SetOnComplete(engine::Listener<> callback) { _onComplete = std::move(callback); }

protected:
    VtcTweenControllerBase() = default;

    virtual engine::Tween _customTween() const = 0;
    void WhenCreated() override;
    void BeforeFirstFrame() override;
    virtual void Prepare() = 0;

private:
    engine::Tween DrivenTween() override { return MyTween(); }
    void AfterComplete() override;

    bool _didPrepare = false;
    engine::Listener<> _onComplete;

    ENGINE_CLASS(VtcTweenControllerBase, VtcTweenWrapper)
};

ENGINE_ENUM(VtcTweenControllerBase::VtcTweenPrepareLocation, Created, BeforeFirstFrame)

/// Wraps the tween of one animation, whose own completion and rewind listeners it replaces.
class VtcTweenControllerTween : public VtcTweenControllerBase {
public:
    engine::Ref<engine::TweenAnimation> MyTweenAnimation;

private:
    engine::Tween _customTween() const override { return _tween; }
    void Prepare() override;

    engine::Tween _tween;

    ENGINE_CLASS(VtcTweenControllerTween, VtcTweenControllerBase)
};

/// Wraps a sequence of animations, run together or one after another.
class VtcTweenControllerSequence : public VtcTweenControllerBase {
public:
    std::vector<engine::Ref<engine::TweenAnimation>> MyTweenAnimationList;
    VtcTweenListToSequenceType SequenceType = VtcTweenListToSequenceType::Join;

private:
    engine::Tween _customTween() const override { return _mySequence; }
    void Prepare() override;

    engine::Sequence _mySequence;

    ENGINE_CLASS(VtcTweenControllerSequence, VtcTweenControllerBase)
};

/// Readies an animation for a wrapper: it is kept, waits to be played, and raises both events.
void PrepareForWrapper(engine::TweenAnimation& animation);
/// Readies the animation, makes the wrapper the only listener of its events, and builds its tween.
engine::Tween TakeOver(engine::TweenAnimation& animation, VtcTweenWrapper& wrapper);

}  // namespace vantric
