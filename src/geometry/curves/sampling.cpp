/*
 * Checks counts and references before they are used, and turns arcs into points by mapping evenly
 * spaced fractions to angles, and angles to a weighted sum of the two axes.
 */
#include "geometry/curves/sampling.h"

namespace vantric {

using engine::Vector3;

// The count is 64 bits wide so that a product worked out in 64 bits can be refused here before it
// is narrowed to int. The upper limit is 4,194,304.
bool CheckCount(int64_t count, int least, std::string_view name, const engine::Object* owner) {
    constexpr int Most = 1 << 22;
    if (count >= least && count <= Most) return true;
    engine::Log::Error(engine::Format("{0} is {1}, but must be from {2} to {3}.", name, count, least, Most), owner);
    return false;
}

bool AreAllSet(TransformSpan transforms, int least) {
    const auto isSet = [](engine::Ref<engine::Transform> transform) { return static_cast<bool>(transform); };
    return std::ssize(transforms) >= least && std::ranges::all_of(transforms, isSet);
}

Arc Arc::InXY(Vector3 center, float radius, float startDegrees, float spanDegrees) {
    return {center, Vector3::Right * radius, Vector3::Up * radius, startDegrees, spanDegrees};
}

Arc Arc::InXZ(Vector3 center, float radius, float startDegrees, float spanDegrees) {
    return {center, Vector3::Right * radius, Vector3::Forward * radius, startDegrees, spanDegrees};
}

Vector3 Arc::AtAngle(float degrees) const {
    const float radians = degrees * engine::DegreesToRadians;
    return Center + CosineAxis * std::cos(radians) + SineAxis * std::sin(radians);
}

// Keeps what `points` already holds. On a full circle from 0, a count of 5 gives 0, 90, 180, 270
// and 360 degrees; a count of 0 or less adds nothing.
void Arc::AppendTo(std::vector<Vector3>& points, int count) const {
    for (int i = 0; i < count; ++i) points.push_back(At(SampleFraction(i, count)));
}

std::vector<Vector3> Arc::Points(int count) const {
    std::vector<Vector3> points;
    AppendTo(points, count);
    return points;
}

}  // namespace vantric
