#pragma once

#include "engine/scene/scene_event.h"
#include "engine/tween/tween.h"

namespace engine {

/// What a tween animation moves: a transform's position, local position, Euler angles, local Euler angles or scale;
/// an element's anchored position or size; the alpha of a canvas group, else of a graphic; a graphic's colour; an
/// image's fill.
enum class TweenAnimationKind { Move, LocalMove, Rotate, LocalRotate, Scale, AnchoredMove, Size, Fade, Color, Fill };
ENGINE_ENUM(TweenAnimationKind, Move, LocalMove, Rotate, LocalRotate, Scale, AnchoredMove, Size, Fade, Color, Fill)

/// One tween described in data. It makes its tween before its first frame, unless asked for it earlier, and plays it
/// at once when `AutoPlay` is on. Its operations are those of the tween, for wired calls.
class TweenAnimation : public Component {
public:
    TweenAnimationKind Kind = TweenAnimationKind::Move;
    /// Its own object when empty.
    Ref<SceneObject> Target;
    /// In seconds, as is the delay.
    float Duration = 1;
    float Delay = 0;
    engine::Ease Ease = engine::Ease::OutQuad;
    /// -1 is for ever.
    int Loops = 1;
    engine::LoopType LoopType = engine::LoopType::Restart;
    /// Whether the end value is added to the start value.
    bool IsRelative = false;
    /// Whether it runs in real time, also in a pause.
    bool UsesRealTime = false;
    /// The end of a move, a turn, a scale, an anchored move or a size. A fade and a fill take its x.
    Vector3 EndValue;
    engine::Color EndColor = engine::Color::White;
    bool AutoPlay = true;
    bool AutoKill = true;
    // Each event is raised only while switched on.
    bool HasOnComplete = false;
    bool HasOnRewind = false;
    SceneEvent<> OnComplete;
    SceneEvent<> OnRewind;

    /// Makes the tween afresh from the fields, killing the one made before.
    Tween CreateTween();
    /// The tween made last, made now if there is none.
    Tween GetTween();
    bool HasTween() const { return static_cast<bool>(_tween); }

    void Play() { GetTween().Play(); }
    void PlayForward() { GetTween().PlayForward(); }
    void PlayBackwards() { GetTween().PlayBackwards(); }
    void Pause() { GetTween().Pause(); }
    void Flip() { GetTween().Flip(); }
    void Restart() { GetTween().Restart(); }
    void Rewind() { GetTween().Rewind(); }
    void Complete() { GetTween().Complete(); }

private:
    void BeforeFirstFrame() override;
    void WhenDestroyed() override { _tween.Kill(); }
    Tween MakeMotion(SceneObject& target) const;
    void RaiseComplete() const;
    void RaiseRewind() const;

    Tween _tween;

    ENGINE_CLASS(TweenAnimation, Component)
};

}  // namespace engine
