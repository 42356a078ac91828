/*
 * Builds and drives one tween from a component's fields. CreateTween chooses the target,
 * MakeMotion turns the kind into a getter and a setter, and the shared helpers wrap these in a
 * motion that reads its start value when it begins. The timing options and the two event callbacks
 * are then put on the handle kept in `_tween`. The first-frame hook and the wired calls make a
 * tween only when that handle is dead, so the fields are read at that moment, and a later edit
 * waits for the next CreateTween.
 */
#include "engine/tween/tween_animation.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"

namespace engine {

ENGINE_DESCRIBE(TweenAnimation, Kind, Target, Duration, Delay, Ease, Loops, LoopType, IsRelative, UsesRealTime,
                EndValue, EndColor, AutoPlay, AutoKill, HasOnComplete, HasOnRewind, OnComplete, OnRewind, HasTween,
                Play, PlayForward, PlayBackwards, Pause, Flip, Restart, Rewind, Complete)

namespace {

/// A tween of a value that it reads when it begins. Relative, the end is the start plus `to`.
template <class T, class Get, class Set>
Tween Between(Ref<Object> target, Get get, Set set, T to, bool isRelative, float duration) {
    // The inner function keeps both ends, so they stay fixed while the tween runs. From 2 with a
    // relative `to` of 3 the end is 5, and a progress of 0.5 sets 3.5.
    return Tweens::Custom(target, duration, [=] {
        const T from = get();
        const T end = isRelative ? from + to : to;
        // At exactly 1 the end itself is set, so rounding in the interpolation can't leave the
        // value slightly off.
        return [=](float progress) { set(progress == 1 ? end : LerpUnclamped(from, end, progress)); };
    });
}

/// Each Euler angle goes the shorter way round, unless the turn is relative.
Tween Turn(Ref<Transform> target, bool isLocal, Vector3 to, bool isRelative, float duration) {
    return Tweens::Custom(target, duration, [=] {
        const Vector3 from = isLocal ? target->LocalEuler() : target->Euler();
        // From 350 to 10 degrees the turn is 20, not -340. A relative turn is taken as it stands,
        // so 720 makes two full rounds.
        const Vector3 turn =
            isRelative ? to : Vector3{DeltaAngle(from.x, to.x), DeltaAngle(from.y, to.y), DeltaAngle(from.z, to.z)};
        return [=](float progress) {
            // Counted from the stored start angles, not from the current ones, so errors don't add
            // up over the frames.
            const Vector3 euler = from + turn * progress;
            if (isLocal) {
                target->SetLocalEuler(euler);
            } else {
                target->SetEuler(euler);
            }
        };
    });
}

template <class T>
Ref<T> Need(SceneObject& target) {
    const Ref<T> component = target.GetComponent<T>();
    // Thrown while the tween is being made, when CreateTween has already killed the old one. The
    // handle then stays dead, and the next GetTween tries again.
    if (!component) throw Error("the tween's target has no " + T::StaticClass().Name());
    return component;
}

}  // namespace

Tween TweenAnimation::CreateTween() {
    // Must come before the new motion is made, or two tweens could drive the same value. On a dead
    // handle it does nothing.
    _tween.Kill();
    SceneObject& target = Target ? *Target : GetSceneObject();
    // The callbacks point to this component, but the motion's life hangs on the target, which may
    // belong to another object. That is why WhenDestroyed kills the tween.
    _tween = MakeMotion(target)
                 .SetDelay(Delay)
                 .SetEase(Ease)
                 .SetLoops(Loops, LoopType)
                 .UseRealTime(UsesRealTime)
                 .SetAutoKill(AutoKill)
                 .Then({this, &TweenAnimation::RaiseComplete})
                 .WhenRewound({this, &TweenAnimation::RaiseRewind});
    // A tween plays from the moment it is made, so it has to be stopped here.
    if (!AutoPlay) _tween.Pause();
    return _tween;
}

Tween TweenAnimation::GetTween() {
    // With AutoKill the handle is dead after completion, so a wired call then makes a new tween. A
    // relative one starts from the value reached: a move by 3 from 0 goes on from 3 to 6.
    return _tween ? _tween : CreateTween();
}

void TweenAnimation::BeforeFirstFrame() {
    // A wired call may have made the tween already; making it again would throw away its progress.
    if (!_tween) CreateTween();
}

Tween TweenAnimation::MakeMotion(SceneObject& target) const {
    const Ref<Transform> transform = target.GetTransform();
    switch (Kind) {
        case TweenAnimationKind::Move:
            return Between(
                transform, [=] { return transform->Position(); }, [=](Vector3 v) { transform->SetPosition(v); },
                EndValue, IsRelative, Duration);
        case TweenAnimationKind::LocalMove:
            return Between(
                transform, [=] { return transform->LocalPosition(); },
                [=](Vector3 v) { transform->SetLocalPosition(v); }, EndValue, IsRelative, Duration);
        case TweenAnimationKind::Rotate: return Turn(transform, false, EndValue, IsRelative, Duration);
        case TweenAnimationKind::LocalRotate: return Turn(transform, true, EndValue, IsRelative, Duration);
        case TweenAnimationKind::Scale:
            return Between(
                transform, [=] { return transform->LocalScale(); }, [=](Vector3 v) { transform->SetLocalScale(v); },
                EndValue, IsRelative, Duration);
        default: break;
    }
    // The transform kinds have returned by now, so they never depend on this lookup.
    const Ref<RectTransform> rect = Ref<RectTransform>(RectTransformOf(target));
    switch (Kind) {
        case TweenAnimationKind::AnchoredMove:
            return Between(
                rect, [=] { return rect->AnchoredPosition(); }, [=](Vector2 v) { rect->SetAnchoredPosition(v); },
                EndValue.XY(), IsRelative, Duration);
        case TweenAnimationKind::Size:
            return Between(
                rect, [=] { return rect->Size(); }, [=](Vector2 v) { rect->SetSize(v); }, EndValue.XY(), IsRelative,
                Duration);
        case TweenAnimationKind::Fade:
            // The choice between group and graphic is made when the tween is created, not when it
            // begins to move.
            if (const Ref<CanvasGroup> group = target.GetComponent<CanvasGroup>()) {
                return Between(
                    group, [=] { return group->Alpha(); }, [=](float a) { group->SetAlpha(a); }, EndValue.x, IsRelative,
                    Duration);
            } else {
                const Ref<Graphic> graphic = Need<Graphic>(target);
                return Between(
                    graphic, [=] { return graphic->Alpha(); }, [=](float a) { graphic->SetAlpha(a); }, EndValue.x,
                    IsRelative, Duration);
            }
        case TweenAnimationKind::Color: {
            const Ref<Graphic> graphic = Need<Graphic>(target);
            return Between(
                graphic, [=] { return graphic->Color(); }, [=](engine::Color c) { graphic->SetColor(c); }, EndColor,
                IsRelative, Duration);
        }
        default: {
            const Ref<Image> image = Need<Image>(target);
            return Between(
                image, [=] { return image->Fill(); }, [=](float f) { image->SetFill(f); }, EndValue.x, IsRelative,
                Duration);
        }
    }
}

void TweenAnimation::RaiseComplete() const {
    // The switch is read when the tween completes, so changing it while the tween runs still takes
    // effect.
    if (HasOnComplete) OnComplete.Invoke();
}

void TweenAnimation::RaiseRewind() const {
    if (HasOnRewind) OnRewind.Invoke();
}

}  // namespace engine
