/*
 * Builds tweens and steers them through handles. A handle refers to a TweenState owned by
 * TweenSystem or by a sequence; once that state is gone, setters and controls do nothing and
 * queries answer false. Tweens::Custom registers the state, chained setters adjust it, and the
 * system advances it each frame. Adding a tween to a sequence moves its state out of the system,
 * so that the sequence alone drives it.
 */
#include "engine/tween/tween.h"

#include "engine/tween/internal/tween_state.h"

namespace engine {
namespace {

using Getter = Vector3 (Transform::*)() const;
using Setter = void (Transform::*)(Vector3);

template <class Field, class T>
void Assign(Ref<TweenState> state, Field TweenState::*field, T&& value) {
    if (state) *state.*field = std::forward<T>(value);
}

void AddPart(TweenState& sequence, TweenState& tween, float start) {
    // Has to come before Take, which would move the sequence out of the system and into its own
    // parts.
    if (&tween == &sequence) throw Error("a sequence cannot contain itself");
    std::unique_ptr<TweenState> part = GetSystem<TweenSystem>().Take(tween);
    if (!part) throw Error("the tween is part of a sequence already");
    // A part must survive its end, because a looping or rewound sequence shows it again.
    part->KillsWhenComplete = false;
    // An endless part would make the sequence endless and leave later ones no start time.
    part->Loops = std::max(part->Loops, 1);
    sequence.LastPartStart = start;
    sequence.LoopDuration = std::max(sequence.LoopDuration, start + part->Delay + part->Duration());
    // The delay goes into the start time because a sequence drives its parts with Seek, which does
    // not wait for delays.
    sequence.Parts.push_back({start + part->Delay, std::move(part)});
}

Tween MoveOneAxis(Ref<Transform> target, Getter get, Setter set, int axis, float to, float duration) {
    const auto getAxis = [=](const Transform& transform) { return (transform.*get)()[axis]; };
    const auto setAxis = [=](Transform& transform, float value) {
        // Reads the whole position anew at each change, so tweens of different axes can run on one
        // target together.
        Vector3 position = (transform.*get)();
        position[axis] = value;
        (transform.*set)(position);
    };
    return Tweens::Property(target, getAxis, setAxis, to, duration);
}

}  // namespace

Tween Tween::SetEase(Ease ease) const {
    Assign(_state, &TweenState::Easing, ease);
    // A curve takes precedence over the named ease when the tween is shown, so an earlier one has
    // to go.
    Assign(_state, &TweenState::EasingCurve, std::nullopt);
    return *this;
}

Tween Tween::SetEase(Curve curve) const {
    Assign(_state, &TweenState::EasingCurve, std::move(curve));
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    Assign(_state, &TweenState::Delay, seconds);
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    // A negative count means endless; zero is taken as one.
    Assign(_state, &TweenState::Loops, count == 0 ? 1 : count);
    Assign(_state, &TweenState::Looping, type);
    return *this;
}

Tween Tween::UseRealTime(bool usesRealTime) const {
    Assign(_state, &TweenState::UsesRealTime, usesRealTime);
    return *this;
}

Tween Tween::SetAutoKill(bool killsWhenComplete) const {
    Assign(_state, &TweenState::KillsWhenComplete, killsWhenComplete);
    return *this;
}

Tween Tween::Then(Listener<> completed) const {
    // There is one listener, so a later call replaces the earlier, including the callback of a
    // DelayedCall.
    Assign(_state, &TweenState::Completed, std::move(completed));
    return *this;
}

Tween Tween::WhenRewound(Listener<> rewound) const {
    Assign(_state, &TweenState::Rewound, std::move(rewound));
    return *this;
}

void Tween::Play() const {
    // A completed tween can play only backwards; going forwards again takes a Rewind first.
    Assign(_state, &TweenState::IsPlaying, IsBackwards() || !IsComplete());
}

void Tween::PlayForward() const {
    Assign(_state, &TweenState::IsBackwards, false);
    Play();
}

void Tween::PlayBackwards() const {
    Assign(_state, &TweenState::IsBackwards, true);
    Play();
}

void Tween::Flip() const {
    // Changes the direction only: a stopped tween stays stopped until it is played.
    Assign(_state, &TweenState::IsBackwards, !IsBackwards());
}

Tween Tween::Pause() const {
    Assign(_state, &TweenState::IsPlaying, false);
    return *this;
}

void Tween::Restart() const {
    // Clears the completed mark, without which PlayForward would not start, and makes the delay
    // count again.
    Rewind();
    PlayForward();
}

void Tween::Rewind() const {
    if (_state) _state->Rewind();
}

void Tween::Complete() const {
    // Jumps past any delay left and raises Completed. An endless tween has no end to jump to and
    // is left alone.
    if (_state && _state->Loops > 0) _state->Seek(_state->Duration());
}

void Tween::Kill() const {
    if (_state) _state->Kill();
}

bool Tween::IsPlaying() const {
    return _state && _state->IsPlaying;
}
bool Tween::IsComplete() const {
    return _state && _state->IsComplete;
}
bool Tween::IsBackwards() const {
    return _state && _state->IsBackwards;
}

Sequence Sequence::Append(Tween tween) const {
    if (_state && tween) AddPart(*_state, *tween._state, _state->LoopDuration);
    return *this;
}

Sequence Sequence::Join(Tween tween) const {
    // Starts with the part added last. Append 2 seconds, append 1, then join 3: the last two both
    // start at 2, and the next Append starts at 5.
    if (_state && tween) AddPart(*_state, *tween._state, _state->LastPartStart);
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    // An empty tween takes up the time. It counts as the last part, so a Join after it starts with
    // the interval.
    return _state ? Append(Tweens::DelayedCall(_state->Target, seconds, {})) : *this;
}

Sequence Sequence::AppendCallback(Listener<> callback) const {
    return _state ? Append(Tweens::DelayedCall(_state->Target, 0, std::move(callback))) : *this;
}

Tween Tweens::Custom(Ref<Object> target, float duration, Begin begin) {
    TweenState& state = GetSystem<TweenSystem>().Add(target, duration);
    state.Begin = std::move(begin);
    return Tween(state);
}

Tween Tweens::Number(Ref<Object> target, float from, float to, float duration, std::function<void(float)> set) {
    // An overshooting ease passes its progress on unclamped: from 0 to 10, a progress of 1.1 sets
    // 11.
    return Custom(target, duration, [=] { return [=](float progress) { set(std::lerp(from, to, progress)); }; });
}

Tween Tweens::Move(Ref<Transform> target, Vector3 to, float duration) {
    return Property(target, &Transform::Position, &Transform::SetPosition, to, duration);
}

Tween Tweens::MoveAxis(Ref<Transform> target, int axis, float to, float duration) {
    return MoveOneAxis(target, &Transform::Position, &Transform::SetPosition, axis, to, duration);
}

Tween Tweens::MoveLocalAxis(Ref<Transform> target, int axis, float to, float duration) {
    return MoveOneAxis(target, &Transform::LocalPosition, &Transform::SetLocalPosition, axis, to, duration);
}

Tween Tweens::Rotate(Ref<Transform> target, Vector3 degrees, float duration) {
    return Custom(target, duration, [=] {
        // Read when the tween is first shown, after its delay, not when it is made.
        const Vector3 from = target->Euler();
        // Goes the short way round on each axis: from 350 to 10 degrees it turns by 20 and ends at
        // 370, the same angle.
        const Vector3 turn{DeltaAngle(from.x, degrees.x), DeltaAngle(from.y, degrees.y), DeltaAngle(from.z, degrees.z)};
        return [=](float progress) { target->SetEuler(from + turn * progress); };
    });
}

Tween Tweens::Scale(Ref<Transform> target, Vector3 to, float duration) {
    return Property(target, &Transform::LocalScale, &Transform::SetLocalScale, to, duration);
}

Sequence Tweens::MakeSequence(Ref<Object> target) {
    return Sequence(GetSystem<TweenSystem>().Add(target, 0));
}

Tween Tweens::DelayedCall(Ref<Object> target, float delay, Listener<> callback) {
    // The wait is the tween's duration and the callback its completion, so it is dropped if the
    // target goes first.
    return Custom(target, delay, {}).Then(std::move(callback));
}

void Tweens::KillAllOf(Ref<Object> target) {
    // Reaches only tweens the system holds itself; parts go with their sequence, whatever their
    // own target.
    GetSystem<TweenSystem>().KillAllOf(target);
}

}  // namespace engine
