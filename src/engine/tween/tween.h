#pragma once

#include "engine/scene/listener.h"
#include "engine/scene/transform.h"
#include "engine/tween/ease.h"

namespace engine {

class TweenState;

enum class LoopType { Restart, Yoyo };
ENGINE_ENUM(LoopType, Restart, Yoyo)

/// A handle to a value's motion over time. It plays from the moment it is made, outlives the deactivation of its
/// target, dies silently with it, and is killed when it completes unless told otherwise. A dead handle tests false
/// and ignores every call. Callbacks are Listeners: `Then({this, &Class::Method})` or `Then({this, lambda})`.
class Tween {
public:
    static constexpr int Forever = -1;

    Tween() = default;
    explicit Tween(Ref<TweenState> state) : _state(state) {}

    /// The default is Ease::OutQuad.
    Tween SetEase(Ease ease) const;
    Tween SetEase(Curve curve) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// Makes it run in a pause too.
    Tween UseRealTime(bool usesRealTime = true) const;
    Tween SetAutoKill(bool killsWhenComplete) const;

    // Each of these replaces the callback that was set before.
    Tween Then(Listener<> completed) const;
    Tween WhenRewound(Listener<> rewound) const;

    void Play() const;
    void PlayForward() const;
    void PlayBackwards() const;
    /// Turns the direction about, without playing or pausing it.
    void Flip() const;
    Tween Pause() const;
    /// Plays from the start, after the delay.
    void Restart() const;
    /// Goes to the start and pauses.
    void Rewind() const;
    /// Goes to the end. A tween that loops for ever has none.
    void Complete() const;
    void Kill() const;

    explicit operator bool() const { return static_cast<bool>(_state); }
    bool IsPlaying() const;
    bool IsComplete() const;
    bool IsBackwards() const;

protected:
    friend class Sequence;

    Ref<TweenState> _state;
};

/// A tween made of tweens, pauses and callbacks on one timeline. It takes over the tweens that it is given.
class Sequence : public Tween {
public:
    Sequence() = default;
    using Tween::Tween;

    /// After everything so far.
    Sequence Append(Tween tween) const;
    /// Together with what was appended last.
    Sequence Join(Tween tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Listener<> callback) const;
};

/// Makes tweens. Each reads its start value when it begins to move, after its delay.
class Tweens {
public:
    /// Called once, when the tween begins; returns what shows a progress (0 at the start, 1 at the end).
    using Begin = std::function<std::function<void(float progress)>()>;

    /// The general form. The tween lives no longer than `target`, so the functions may capture that.
    static Tween Custom(Ref<Object> target, float duration, Begin begin);

    /// Moves a property of `target`: `Property(image, &Image::Fill, &Image::SetFill, 1.0f, 0.5f)`.
    template <class Target, class Getter, class Setter, class T>
    static Tween Property(Ref<Target> target, Getter get, Setter set, T to, float duration) {
        return Custom(target, duration, [=] {
            return [=, from = T(std::invoke(get, *target))](float progress) {
                std::invoke(set, *target, progress == 1 ? to : LerpUnclamped(from, to, progress));
            };
        });
    }

    static Tween Number(Ref<Object> target, float from, float to, float duration, std::function<void(float)> set);

    static Tween Move(Ref<Transform> target, Vector3 to, float duration);
    /// Axis 0, 1 or 2; the others stay free.
    static Tween MoveAxis(Ref<Transform> target, int axis, float to, float duration);
    static Tween MoveLocalAxis(Ref<Transform> target, int axis, float to, float duration);
    /// Each Euler angle goes the shorter way round.
    static Tween Rotate(Ref<Transform> target, Vector3 degrees, float duration);
    static Tween Scale(Ref<Transform> target, Vector3 to, float duration);

    static Sequence MakeSequence(Ref<Object> target);
    /// In scaled time, unless the tween is told otherwise.
    static Tween DelayedCall(Ref<Object> target, float delay, Listener<> callback);

    static void KillAllOf(Ref<Object> target);
};

}  // namespace engine
