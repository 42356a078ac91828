#include "geometry/lines/line_shapes.h"

#include "geometry/curves/gizmo_utility_hyp.h"
#include "geometry/meshes/mesh_utility_hyp.h"

namespace vantric {

using engine::Vector3;

ENGINE_DESCRIBE(LineRendererRoundedRectangleController, ENGINE_OWN(LR), Size, EdgeRadius, EdgePoints, Apply)
ENGINE_DESCRIBE(LineRendererToCircle, ENGINE_OWN(LR), AngleRange, AngleOffset, Count, Radius, Apply)
ENGINE_DESCRIBE(SetLineRendererByCurve, Curve, ENGINE_OWN(LineRenderer), Start, End, PointCount, OffsetToCenter,
                CurveOffset, CurveVector, Generate)

void LineRendererRoundedRectangleController::Apply() {
    if (!CheckCount(EdgePoints, 1, "EdgePoints", this)) return;
    const Vector3 topMiddle{0, Size.y / 2, 0};
    const float x = Size.x / 2 - EdgeRadius;
    const float y = Size.y / 2 - EdgeRadius;

    std::vector<Vector3>& points = LR->Positions;
    points = {topMiddle, topMiddle.WithX(x)};
    float startDegrees = 90;
    for (const Vector3 center : {Vector3{x, y}, Vector3{x, -y}, Vector3{-x, -y}, Vector3{-x, y}}) {
        Arc::InXY(center, EdgeRadius, startDegrees, -90).AppendTo(points, EdgePoints);
        startDegrees -= 90;
    }
    points.push_back(topMiddle);
}

void LineRendererToCircle::Apply() {
    if (!CheckCount(Count, 0, "Count", this)) return;
    LR->Positions = MeshUtilityHyp::GetPointsInCircleXY(Radius, Count, AngleRange, AngleOffset);
}

void LineRendererToCircle::DrawGuides(bool isSelected) {
    if (isSelected) GizmoUtilityHyp::DrawCircleXY(GetTransform().Position(), Radius, Count);
}

void SetLineRendererByCurve::Generate() {
    if (!Start || !End || !CheckCount(PointCount, 0, "PointCount", this)) return;
    const Vector3 inset = (End->Position() - Start->Position()).Normalized() * OffsetToCenter;
    const Vector3 from = Start->Position() + inset;
    const Vector3 to = End->Position() - inset;
    LineRenderer->Positions = SampleEvenly(
        PointCount, [&](float t) { return Lerp(from, to, t) + CurveOffset + CurveVector * Curve.Evaluate(t); });
}

}  // namespace vantric
