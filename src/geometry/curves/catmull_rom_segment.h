#pragma once

#include "engine/engine.h"
#include "engine/render/guides.h"

namespace vantric {

/// A smooth curve through transforms, whose rotations turn its normal. Each gap takes an equal share of 0..1.
class CatmullRomSegment : public engine::Component, public engine::GuideSource {
public:
    using Vector3 = engine::Vector3;

    static constexpr int MinSampleCount = 3;
    static constexpr int MinSegmentPointCount = 2;

    std::vector<engine::Ref<engine::Transform>> SegmentPoints;

    bool DrawGizmos = true;
    bool DrawGizmosAlways = true;
    float GizmoT = 0;
    int GizmoSampleCount = 100;
    float GizmoVectorLength = 0.1f;
    engine::Color GizmoPathColor = engine::Color::White;
    engine::Color GizmoNormalColor = engine::Color::Green;
    engine::Color GizmoForwardColor = engine::Color::Blue;

    /// The origin when there are no points.
    Vector3 GetPosition(float t) const;
    /// Throws when there are no points.
    Vector3 GetPositionForwardNormal(float t, Vector3& forward, Vector3& normal) const;

    static Vector3 GetPositionCatmullRomCubic(float t, Vector3 a, Vector3 b, Vector3 c, Vector3 d);
    static Vector3 GetPositionForwardNormalCatmullRomCubic(float t, Vector3 a, Vector3 b, Vector3 c, Vector3 d,
                                                           engine::Quaternion bUp, engine::Quaternion cUp,
                                                           Vector3& forward, Vector3& normal, float offset);

private:
    void DrawGuides(bool isSelected) override;

    ENGINE_CLASS(CatmullRomSegment, engine::Component)
};

}  // namespace vantric
