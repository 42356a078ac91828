/*
 * Builds, reads and blends rotations, with glm doing part of the work behind small converters.
 * Directions and axes are normalized first, and those too short to have a direction fall back to a
 * defined result. The blends normalize what they return, so that rounding does not build up over
 * repeated use.
 */
#include "engine/math/quaternion.h"

#include <glm/gtc/quaternion.hpp>

namespace engine {
namespace {

glm::quat ToGlm(Quaternion q) {
    // glm's constructor takes w first, unlike Quaternion.
    return {q.w, q.x, q.y, q.z};
}
glm::vec3 ToGlm(Vector3 v) {
    return {v.x, v.y, v.z};
}
Quaternion FromGlm(glm::quat q) {
    return {q.x, q.y, q.z, q.w};
}

/// Degrees in [0, 360). Rounding noise just below zero reads as 0, not as nearly 360.
float ToWrappedDegrees(double radians) {
    const double degrees = radians * 180 / std::numbers::pi;
    if (std::abs(degrees) < 1e-4) return 0;
    return static_cast<float>(degrees < 0 ? degrees + 360 : degrees);
}

}  // namespace

Quaternion Quaternion::Euler(Vector3 degrees) {
    const Vector3 half = degrees * (DegreesToRadians / 2);
    const Quaternion pitch{std::sin(half.x), 0, 0, std::cos(half.x)};
    const Quaternion yaw{0, std::sin(half.y), 0, std::cos(half.y)};
    const Quaternion roll{0, 0, std::sin(half.z), std::cos(half.z)};
    // The rightmost factor applies first.
    return yaw * pitch * roll;
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    const Vector3 unit = axis.Normalized();
    if (unit == Vector3::Zero) return Identity;
    return FromGlm(glm::angleAxis(degrees * DegreesToRadians, ToGlm(unit)));
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 zAxis = forward.Normalized();
    if (zAxis == Vector3::Zero) return Identity;
    const Vector3 xAxis = Cross(up.Normalized(), zAxis).Normalized();
    // Here `up` is zero or parallel to `forward` and cannot fix the roll.
    if (xAxis == Vector3::Zero) return FromTo(Vector3::Forward, zAxis);
    // The columns are the directions that X, Y and Z turn to.
    return FromGlm(glm::quat_cast(glm::mat3(ToGlm(xAxis), ToGlm(Cross(zAxis, xAxis)), ToGlm(zAxis))));
}

Quaternion Quaternion::FromTo(Vector3 from, Vector3 to) {
    const float degrees = Angle(from, to);
    const Vector3 axis = Cross(from.Normalized(), to.Normalized()).Normalized();
    // Parallel directions have no cross product. Opposite ones need a half turn, for which any
    // perpendicular axis will do.
    return AngleAxis(degrees, axis == Vector3::Zero ? AnyPerpendicular(from) : axis);
}

Vector3 Quaternion::EulerAngles() const {
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(w, x, y, z)));
    // glm indexes by column, so m[2] is the direction that Z turns to. Its horizontal length is
    // never negative, which keeps pitch within 90 degrees of level: 30 degrees upwards reads as
    // 330.
    const double cosPitch = std::hypot(m[2][0], m[2][2]);
    const float pitch = ToWrappedDegrees(std::atan2(-m[2][1], cosPitch));
    // Looking straight up or down, yaw and roll turn about the same axis: yaw takes all of it.
    if (cosPitch < 1e-4) return {pitch, ToWrappedDegrees(std::atan2(-m[0][2], m[0][0])), 0};
    return {pitch, ToWrappedDegrees(std::atan2(m[2][0], m[2][2])), ToWrappedDegrees(std::atan2(m[0][1], m[1][1]))};
}

Quaternion Quaternion::Normalized() const {
    const float length = std::sqrt(x * x + y * y + z * z + w * w);
    return length >= MinimumLength ? Quaternion{x / length, y / length, z / length, w / length} : Identity;
}

float Angle(Quaternion a, Quaternion b) {
    // The turn that leads from a to b. Taking |w| treats q and -q alike, so the result never
    // exceeds 180 degrees.
    const Quaternion turn = a.Inverse() * b;
    return 2 * std::atan2(Vector3{turn.x, turn.y, turn.z}.Length(), std::abs(turn.w)) * RadiansToDegrees;
}

bool IsSameRotation(Quaternion a, Quaternion b) {
    const float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    return std::abs(dot) > 1 - 1e-6f;
}

Quaternion Lerp(Quaternion from, Quaternion to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

Quaternion LerpUnclamped(Quaternion from, Quaternion to, float t) {
    // Flipping `to` when the dot product is negative keeps its rotation but takes the shorter way.
    const float side = Sign(glm::dot(ToGlm(from), ToGlm(to)));
    return FromGlm(ToGlm(from) * (1 - t) + ToGlm(to) * (t * side)).Normalized();
}

Quaternion Slerp(Quaternion from, Quaternion to, float t) {
    return SlerpUnclamped(from, to, Clamp01(t));
}

Quaternion SlerpUnclamped(Quaternion from, Quaternion to, float t) {
    return FromGlm(glm::slerp(ToGlm(from), ToGlm(to), t)).Normalized();
}

Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    const float degrees = Angle(from, to);
    // With 90 degrees to go and 30 allowed, t is 1/3. The test for 0 prevents a division by zero
    // when `maxDegrees` is negative; otherwise a negative limit turns away from `to`.
    return degrees == 0 || degrees <= maxDegrees ? to : SlerpUnclamped(from, to, maxDegrees / degrees);
}

}  // namespace engine
