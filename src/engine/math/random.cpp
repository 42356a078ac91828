/*
 * Every value comes from one 64-bit state that NextBits advances by a constant and then scrambles.
 * Each method makes a fixed number of draws, so a seed and the order of calls together decide all
 * results.
 */
#include "engine/math/random.h"

namespace engine {

/// The SplitMix64 generator.
uint32_t RandomSource::NextBits() {
    _state += 0x9E3779B97F4A7C15;
    uint64_t bits = _state;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return static_cast<uint32_t>((bits ^ (bits >> 31)) >> 32);
}

float RandomSource::Value() {
    // The top 24 bits fit a float exactly, and dividing by the largest of them makes 1 reachable.
    return static_cast<float>(NextBits() >> 8) / 0xFFFFFF;
}

int RandomSource::Range(int from, int to) {
    const int64_t span = int64_t{to} - from;
    // Scales 32 bits to the span without a division: half of the bit range with a span of 10 gives
    // 5. The span is 64 bits wide because `to - from` can overflow an int.
    const auto offset = static_cast<int64_t>((NextBits() * static_cast<uint64_t>(std::abs(span))) >> 32);
    return static_cast<int>(span >= 0 ? from + offset : from - offset);
}

float RandomSource::Range(float from, float to) {
    return std::lerp(from, to, Value());
}

Vector2 RandomSource::InsideUnitCircle() {
    const float angle = Range(0.0f, 2 * Pi);
    // The root spreads points evenly by area: a draw of 0.25 gives radius 0.5, whose circle holds
    // a quarter of the area.
    return Vector2{std::cos(angle), std::sin(angle)} * std::sqrt(Value());
}

Vector3 RandomSource::InsideUnitSphere() {
    const Vector3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

Vector3 RandomSource::OnUnitSphere() {
    const float height = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2 * Pi);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

Quaternion RandomSource::Rotation() {
    const Quaternion aim = Quaternion::LookRotation(OnUnitSphere());
    return aim * Quaternion::AngleAxis(Range(0.0f, 360.0f), Vector3::Forward);
}

RandomSource& Random::Source() {
    static RandomSource source;
    return source;
}

}  // namespace engine
