#pragma once

#include <span>

#include "engine/engine.h"

// What the curves, lines and meshes share when they turn a shape into points.
namespace vantric {

using TransformSpan = std::span<const engine::Ref<engine::Transform>>;
using PointSpan = std::span<const engine::Vector3>;

/// Where sample `index` of `count` lies when the first is at 0 and the last at 1. A single sample is at 0.
constexpr float SampleFraction(int index, int count) {
    return count > 1 ? static_cast<float>(index) / static_cast<float>(count - 1) : 0;
}

/// What `at` gives for `count` fractions from 0 to 1.
template <class At>
auto SampleEvenly(int count, At at) {
    std::vector<decltype(at(0.f))> samples;
    samples.reserve(std::max(count, 0));
    for (int i = 0; i < count; ++i) samples.push_back(at(SampleFraction(i, count)));
    return samples;
}

/// Whether a count from scene data is at least `least`, and small enough to build. If not, logs an error.
bool CheckCount(int64_t count, int least, std::string_view name, const engine::Object* owner);

/// Whether there are at least so many transforms, and none is missing.
bool AreAllSet(TransformSpan transforms, int least);

/// A piece of a circle in any plane. The axes carry the radius: angle 0 is along the first, 90 along the second.
struct Arc {
    engine::Vector3 Center;
    engine::Vector3 CosineAxis;
    engine::Vector3 SineAxis;
    float StartDegrees = 0;
    float SpanDegrees = 360;

    static Arc InXY(engine::Vector3 center, float radius, float startDegrees = 0, float spanDegrees = 360);
    static Arc InXZ(engine::Vector3 center, float radius, float startDegrees = 0, float spanDegrees = 360);

    engine::Vector3 AtAngle(float degrees) const;
    engine::Vector3 At(float fraction) const { return AtAngle(StartDegrees + SpanDegrees * fraction); }
    // Both ends are among the points, so a full circle repeats its first.
    void AppendTo(std::vector<engine::Vector3>& points, int count) const;
    std::vector<engine::Vector3> Points(int count) const;
};

}  // namespace vantric
