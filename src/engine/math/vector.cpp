/*
 * The vector maths that is too long for the header. Much of it rests on Vector3::Normalized, which
 * gives zero for a vector too short to have a direction, so projections and perpendiculars get a
 * defined answer instead of a division by zero.
 */
#include "engine/math/vector.h"

#include <stdexcept>

namespace engine {
namespace {

float Vector3::*AxisMember(int axis) {
    constexpr float Vector3::*axes[] = {&Vector3::x, &Vector3::y, &Vector3::z};
    if (axis < 0 || axis > 2) throw std::out_of_range("a vector has the axes 0, 1 and 2");
    return axes[axis];
}

}  // namespace

Vector2 Vector2::Normalized() const {
    return ToVector3(*this).Normalized().XY();
}

Vector3 Vector3::Normalized() const {
    const float length = Length();
    // Written so that a length that is not a number also ends in Zero.
    return length >= MinimumLength ? *this / length : Zero;
}

float& Vector3::operator[](int axis) {
    return this->*AxisMember(axis);
}
float Vector3::operator[](int axis) const {
    return this->*AxisMember(axis);
}

float PathLength(std::span<const Vector3> points) {
    float length = 0;
    for (size_t i = 1; i < points.size(); ++i) length += Distance(points[i - 1], points[i]);
    return length;
}

Vector3 Unscale(Vector3 v, Vector3 divisor) {
    const auto divide = [](float a, float b) { return b == 0 ? 0 : a / b; };
    return {divide(v.x, divisor.x), divide(v.y, divisor.y), divide(v.z, divisor.z)};
}

float Angle(Vector3 from, Vector3 to) {
    if (from.Length() < MinimumLength || to.Length() < MinimumLength) return 0;
    // Needs no unit vectors, and stays accurate near 0 and 180 degrees, where an arc cosine loses
    // precision.
    return std::atan2(Cross(from, to).Length(), Dot(from, to)) * RadiansToDegrees;
}

float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    return Angle(from, to) * Sign(Dot(axis, Cross(from, to)));
}

Vector3 ClampLength(Vector3 v, float maxLength) {
    return v.Length() > maxLength ? v.Normalized() * maxLength : v;
}

Vector3 MoveTowards(Vector3 current, Vector3 target, float maxStep) {
    const float distance = Distance(current, target);
    // The test for 0 matters when `maxStep` is negative, which would otherwise reach the division
    // below.
    if (distance == 0 || distance <= maxStep) return target;
    return current + (target - current) * (maxStep / distance);
}

Vector3 Project(Vector3 v, Vector3 onto) {
    const Vector3 direction = onto.Normalized();
    // Without a direction in `onto` this is zero, so ProjectOnPlane then returns `v` unchanged.
    return direction * Dot(v, direction);
}

Vector3 ProjectOnPlane(Vector3 v, Vector3 normal) {
    return v - Project(v, normal);
}

Vector3 Reflect(Vector3 v, Vector3 unitNormal) {
    // Holds only for a normal of length 1: (1, -1, 0) against Up gives (1, 1, 0).
    return v - unitNormal * (2 * Dot(v, unitNormal));
}

Vector3 AnyPerpendicular(Vector3 v) {
    const Vector3 side = Cross(Vector3::Up, v.Normalized()).Normalized();
    // The cross product vanishes when `v` is vertical or has no direction; Right is at a right
    // angle to the vertical.
    return side == Vector3::Zero ? Vector3::Right : side;
}

}  // namespace engine
