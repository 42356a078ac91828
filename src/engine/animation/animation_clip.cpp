/*
 * Loads animation clips from structured values and evaluates their keyframes. The codecs turn
 * lists into keys and events, and the Keyframes constructor sorts the keys. AfterLoad then
 * computes the slopes and fills in a missing length. Evaluate relies on both the order and the
 * slopes, so smooth curves need AfterLoad to have run first.
 */
#include "engine/animation/animation_clip.h"

namespace engine {
namespace {

using Key = Keyframes::Key;

Vector3 SlopeBetween(const Key& from, const Key& to) {
    // Keys that share a time have no slope between them; zero avoids a division by zero and makes
    // the curve flat on both sides of the jump.
    return to.Time > from.Time ? (to.Value - from.Value) / (to.Time - from.Time) : Vector3::Zero;
}

/// The harmonic mean, and flat at a turning point: a curve with such slopes stays between its keys.
Vector3 JoinSlopes(Vector3 arriving, Vector3 leaving) {
    // Slopes of 1 and 3 join to 1.5, while 2 and -1 join to 0. The test on the product also keeps
    // the sum from being zero when it divides.
    const auto join = [](float a, float b) { return a * b > 0 ? 2 * a * b / (a + b) : 0; };
    return {join(arriving.x, leaving.x), join(arriving.y, leaving.y), join(arriving.z, leaving.z)};
}

Key ReadKey(const Value& from) {
    const Value::List& items = from.AsList();
    if (items.size() == 4)
        return {items[0].AsFloat(), {items[1].AsFloat(), items[2].AsFloat(), items[3].AsFloat()}, {}};
    if (items.size() != 2) from.ThrowExpected("[seconds, x, y, z] or [seconds, value]");
    // A single number or a boolean, with true as 1, fills all three components, so scalar tracks
    // can share the vector code.
    const float value = items[1].IsNumber() ? items[1].AsFloat() : static_cast<float>(items[1].AsBool());
    return {items[0].AsFloat(), Vector3::One * value, {}};
}

}  // namespace

ENGINE_DESCRIBE(AnimationTrack, Position, Rotation, Scale, Active, BlendShapes, Absolute, Keys)
ENGINE_DESCRIBE(AnimationClip, Length, Loop, Tracks, Events)

Keyframes::Keyframes(std::vector<Key> keys) : _keys(std::move(keys)) {
    // The neighbours in Smooth and the binary search in Evaluate need this order. Being stable, it
    // keeps keys of equal time as written, so the last of them holds from that moment on.
    std::ranges::stable_sort(_keys, {}, &Key::Time);
}

void Keyframes::Smooth(bool isLooping) {
    if (_keys.size() < 2) return;
    const size_t last = _keys.size() - 1;
    for (size_t i = 1; i < last; ++i) {
        _keys[i].Slope = JoinSlopes(SlopeBetween(_keys[i - 1], _keys[i]), SlopeBetween(_keys[i], _keys[i + 1]));
    }
    // The slope across the loop's seam joins the last segment to the first. Giving it to both end
    // keys makes the speed carry over when the clip wraps; without looping, both ends are flat.
    const Vector3 seam = JoinSlopes(SlopeBetween(_keys[last - 1], _keys[last]), SlopeBetween(_keys[0], _keys[1]));
    _keys[0].Slope = isLooping ? seam : Vector3::Zero;
    _keys[last].Slope = _keys[0].Slope;
}

Vector3 Keyframes::Evaluate(float seconds, Interpolation interpolation) const {
    // Needs at least one key. The negated test also sends a NaN time to the first value, before it
    // can reach the search.
    if (!(seconds >= _keys.front().Time)) return _keys.front().Value;
    if (seconds >= _keys.back().Time) return _keys.back().Value;

    // Finds the first key strictly later than the time. The checks above guarantee that it exists
    // and has a key before it, and the span below is above zero even among keys of equal time.
    const auto to = std::ranges::upper_bound(_keys, seconds, {}, &Key::Time);
    const auto from = to - 1;
    if (interpolation == Interpolation::Step) return from->Value;

    const float span = to->Time - from->Time;
    const float t = (seconds - from->Time) / span;
    if (interpolation == Interpolation::Linear) return LerpUnclamped(from->Value, to->Value, t);

    const Vector3 eased = LerpUnclamped(from->Value, to->Value, t * t * (3 - 2 * t));
    // Together with the eased value this is the cubic Hermite curve through both keys with their
    // slopes. The added term is zero at both ends. With flat slopes, values 0 and 10 give 1.5625
    // at t = 0.25.
    return eased + (from->Slope * (1 - t) - to->Slope * t) * (span * t * (1 - t));
}

void AnimationClip::AfterLoad() {
    float end = 0;
    const auto prepare = [&](Keyframes& keys) {
        keys.Smooth(Loop);
        if (!keys.IsEmpty()) end = std::max(end, keys.Keys().back().Time);
    };
    for (auto& [path, track] : Tracks) {
        for (Keyframes* keys : {&track.Position, &track.Rotation, &track.Scale, &track.Active}) prepare(*keys);
        for (auto& [shape, keys] : track.BlendShapes) prepare(keys);
    }
    std::ranges::stable_sort(Events, {}, &AnimationEvent::Time);
    if (!Events.empty()) end = std::max(end, Events.back().Time);
    // A length given in the clip is kept, even if keys lie beyond it. Otherwise keys ending at 1.5
    // and an event at 2 give 2, and a clip with no end above 0 gets 1 second.
    if (Length <= 0) Length = end > 0 ? end : 1;
}

void Codec<Keyframes>::Read(const Value& from, Keyframes& to, const Resolver&) {
    std::vector<Key> keys;
    ReadEach(from, [&](const Value& key) { keys.push_back(ReadKey(key)); });
    to = Keyframes(std::move(keys));
}

Value Codec<Keyframes>::Write(const Keyframes& from) {
    Value::List keys;
    // Writes the four-item form even for keys read from two items. Slopes are left out, as
    // AfterLoad works them out again.
    for (const Key& key : from.Keys()) keys.push_back(Value::List{key.Time, key.Value.x, key.Value.y, key.Value.z});
    return keys;
}

void Codec<AnimationEvent>::Read(const Value& from, AnimationEvent& to, const Resolver&) {
    const Value::List& items = from.AsList();
    if (items.size() != 2 && items.size() != 3) from.ThrowExpected("[seconds, operation] and perhaps an argument");
    // Without a third item the argument is a default Value. Write puts all three items out, so
    // such an event comes back in the longer form.
    to = {items[0].AsFloat(), items[1].AsText(), items.size() == 3 ? items[2] : Value()};
}

Value Codec<AnimationEvent>::Write(const AnimationEvent& from) {
    return Value::List{from.Time, from.Operation, from.Argument};
}

}  // namespace engine
