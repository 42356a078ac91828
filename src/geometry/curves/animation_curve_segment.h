#pragma once

#include "engine/engine.h"
#include "engine/render/guides.h"

namespace vantric {

/// A profile in the x-y plane: an editable curve, stretched over a rectangle beside a transform.
class AnimationCurveSegment : public engine::Component, public engine::GuideSource {
public:
    engine::Ref<engine::Transform> MyTransform;
    engine::Curve Curve;
    int SampleCount = 100;
    // Where the times 0 and 1, and the values 0 and 1, lie. What is beyond them is cut off.
    float LeftOffsetX = 0;
    float RightOffsetX = 10;
    float DownOffsetY = 0;
    float UpOffsetY = 10;

    bool DrawGizmos = true;
    float GizmoSampleRate = 0.02f;
    float GizmoCurveT = 0;
    engine::Color GizmoCurveColor = engine::Color::Red;

    engine::Vector3 TtoPosition(float t) const;
    std::vector<engine::Vector2> GetPoints() const;

private:
    void DrawGuides(bool isSelected) override;

    ENGINE_CLASS(AnimationCurveSegment, engine::Component)
};

}  // namespace vantric
