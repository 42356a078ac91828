#pragma once

#include "engine/engine.h"
#include "engine/render/guides.h"

namespace vantric {

/// One cubic Bezier curve, laid out in the scene by four transforms.
class BezierSegment : public engine::Component, public engine::GuideSource {
public:
    /// Start, start handle, end handle, end. Their up directions shape the normal.
    std::vector<engine::Ref<engine::Transform>> SegmentPoints;
    int SampleCount = 100;

    bool DrawGizmos = true;
    float GizmoSampleRate = 0.02f;
    float GizmoCurveT = 0;
    engine::Color GizmoCurveColor = engine::Color::Red;
    engine::Color GizmoCurveColorForward = engine::Color::Blue;
    engine::Color GizmoCurveColorUp = engine::Color::Green;
    float GizmoDirectionLength = 1;

    engine::Vector3 GetPosition(float t) const;
    engine::Vector3 GetPosition(float t, engine::Vector3& normal, engine::Vector3& forward) const;
    // `SampleCount` points from end to end.
    std::vector<engine::Vector2> GetPoints2D() const;
    std::vector<engine::Vector3> GetPoints3D() const;

private:
    void DrawGuides(bool isSelected) override;

    ENGINE_CLASS(BezierSegment, engine::Component)
};

}  // namespace vantric
