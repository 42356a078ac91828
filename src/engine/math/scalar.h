#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace engine {

inline constexpr float Pi = std::numbers::pi_v<float>;
inline constexpr float DegreesToRadians = Pi / 180;
inline constexpr float RadiansToDegrees = 180 / Pi;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

/// Unlike std::clamp, defined for `low > high` (`low` wins below it) and for a non-number (it gives `low`).
constexpr float Clamp(float value, float low, float high) {
    return !(value >= low) ? low : value > high ? high : value;
}

constexpr int ClampInt(int value, int low, int high) {
    return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}

/// Interpolates anything that can be added and scaled: numbers, vectors, colours.
template <class T>
concept Blendable = std::is_class_v<T> && requires(T a, float t) {
    a + (a - a) * t;
};

constexpr float LerpUnclamped(float from, float to, float t) {
    return from + (to - from) * t;
}
constexpr float Lerp(float from, float to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

template <Blendable T>
constexpr T LerpUnclamped(T from, T to, float t) {
    return from + (to - from) * t;
}

template <Blendable T>
constexpr T Lerp(T from, T to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the ends, in 0..1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// 1 for zero and above, else -1.
constexpr float Sign(float value) {
    return value >= 0 ? 1 : -1;
}

float SmoothStep(float from, float to, float t);
float MoveTowards(float current, float target, float maxStep);
/// Follows `target` like a critically damped spring, never overshooting. `velocity` carries over between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = Infinity);

/// `value` wrapped into 0..length; 0 for a length of 0 or less.
float Repeat(float value, float length);
/// `value` folded back and forth in 0..length.
float PingPong(float value, float length);
/// `value` wrapped into 0..count-1, negative values too; 0 for a count of 0 or less.
int WrapIndex(int value, int count);

/// The shortest turn from one angle to another, in degrees, -180..180.
float DeltaAngle(float from, float to);

/// Whether the two differ by no more than rounding explains.
bool Approximately(float a, float b);

/// Sums that stop at the ends of the range instead of overflowing.
int SaturatingAdd(int a, int b);
int SaturatingMultiply(int a, int b);

/// Halves go to the even neighbour.
float Round(float value);

// Conversions that are defined for every float: they saturate, and a non-number gives 0.
int TruncateToInt(float value);
int RoundToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);

}  // namespace engine
