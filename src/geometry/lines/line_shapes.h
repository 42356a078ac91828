#pragma once

#include "engine/engine.h"
#include "engine/render/guides.h"
#include "engine/render/ribbon_renderer.h"

// Components that give a line renderer a fixed shape when they are told to.
namespace vantric {

/// A rectangle with round corners in the x-y plane, clockwise from the middle of its top.
class LineRendererRoundedRectangleController : public engine::Component {
public:
    engine::Ref<engine::LineRenderer> LR;
    engine::Vector2 Size{3, 2};
    float EdgeRadius = 0.25f;
    /// For each corner.
    int EdgePoints = 15;

    void Apply();

    ENGINE_CLASS(LineRendererRoundedRectangleController, engine::Component)
};

/// A circle or an arc in the x-y plane.
class LineRendererToCircle : public engine::Component, public engine::GuideSource {
public:
    engine::Ref<engine::LineRenderer> LR;
    float AngleRange = 360;
    float AngleOffset = 0;
    int Count = 90;
    float Radius = 1;

    void Apply();

private:
    void DrawGuides(bool isSelected) override;

    ENGINE_CLASS(LineRendererToCircle, engine::Component)
};

/// A line from one transform to another, bent by a curve.
class SetLineRendererByCurve : public engine::Component {
public:
    engine::Curve Curve = engine::Curve::EaseInOut();
    engine::Ref<engine::LineRenderer> LineRenderer;
    engine::Ref<engine::Transform> Start;
    engine::Ref<engine::Transform> End;
    int PointCount = 50;
    /// How far short of each transform the line ends.
    float OffsetToCenter = 0.1f;
    engine::Vector3 CurveOffset{0, 0.5f, 0};
    /// What a curve value of 1 adds.
    engine::Vector3 CurveVector{0, 0.25f, 0};

    void Generate();

    ENGINE_CLASS(SetLineRendererByCurve, engine::Component)
};

}  // namespace vantric
