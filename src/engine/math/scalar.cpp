/*
 * Easing, wrapping and rounding for single numbers. Sums and products are widened to 64 bits
 * before Saturate narrows them, and the float conversions all end in TruncateToInt, which handles
 * values that an int cannot hold.
 */
#include "engine/math/scalar.h"

#include <cstdint>

namespace engine {
namespace {

int Saturate(int64_t value) {
    return static_cast<int>(
        std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

float MoveTowards(float current, float target, float maxStep) {
    if (std::abs(target - current) <= maxStep) return target;
    return current + Sign(target - current) * maxStep;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    if (deltaTime <= 0) return current;
    // Must come before the divisions and the clamp below: a time of 0 would divide by zero, and 0
    // times an infinite `maxSpeed` is not a number.
    smoothTime = std::max(smoothTime, 1e-4f);
    const float stiffness = 2 / smoothTime;
    const float decay = std::exp(-stiffness * deltaTime);
    // Limits speed by pretending the target is nearer: from 0 to 100 with speed 10 and time 1, the
    // spring pulls towards 10.
    const float offset = Clamp(current - target, -maxSpeed * smoothTime, maxSpeed * smoothTime);
    const float drift = (velocity + stiffness * offset) * deltaTime;
    const float next = current - offset + (offset + drift) * decay;
    const bool overshoots = (target > current) == (next > target);
    velocity = overshoots ? 0 : (velocity - stiffness * drift) * decay;
    return overshoots ? target : next;
}

float Repeat(float value, float length) {
    if (length <= 0) return 0;
    // Rounding down wraps negatives upwards: -30 in 360 gives 330. The clamp catches rounding
    // errors at the ends.
    return Clamp(value - std::floor(value / length) * length, 0, length);
}

float PingPong(float value, float length) {
    // For a length of 5, 7 stays 7 within 0..10 and folds back to 3.
    return length - std::abs(Repeat(value, 2 * length) - length);
}

int WrapIndex(int value, int count) {
    if (count <= 0) return 0;
    const int remainder = value % count;
    // `%` keeps the sign of `value`: -1 of 5 leaves -1, which becomes 4.
    return remainder < 0 ? remainder + count : remainder;
}

float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360);
    // From 10 to 350 is 340, so -20. Exactly 180 stays positive.
    return turn > 180 ? turn - 360 : turn;
}

bool Approximately(float a, float b) {
    // The tolerance grows with the values: about 0.001 at 1000, but nothing at 0, so only 0 itself
    // matches 0.
    return std::abs(a - b) <= 1e-6f * std::max(std::abs(a), std::abs(b));
}

int SaturatingAdd(int a, int b) {
    return Saturate(int64_t{a} + b);
}
int SaturatingMultiply(int a, int b) {
    return Saturate(int64_t{a} * b);
}

float Round(float value) {
    return std::nearbyint(value);
}

int TruncateToInt(float value) {
    // 2 to the power 31 is exact as a float, while the largest int is not. The test for
    // non-numbers comes first because std::max would let one through to the cast, which is
    // undefined for it.
    constexpr float limit = 2147483648.0f;
    if (std::isnan(value)) return 0;
    if (value >= limit) return std::numeric_limits<int>::max();
    return static_cast<int>(std::max(value, -limit));
}

int RoundToInt(float value) {
    return TruncateToInt(Round(value));
}
int FloorToInt(float value) {
    return TruncateToInt(std::floor(value));
}
int CeilToInt(float value) {
    return TruncateToInt(std::ceil(value));
}

}  // namespace engine
