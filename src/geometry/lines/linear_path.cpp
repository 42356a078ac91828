#include "geometry/lines/linear_path.h"

#include "geometry/curves/curve_utility_hyp.h"

namespace vantric {

using engine::Vector3;

ENGINE_DESCRIBE(LinearPathSampler, TransformList, TotalLength, LengthPerSegmentList, PositionsPerPointList,
                CanDrawGizmos, CanDrawGizmosAlways, GizmoColor, GizmoRadius, GizmoT, CalculateLength)
ENGINE_DESCRIBE(LinearPathController, LinearPathSampler, Controllable, UnitSpeed, TSpeedFactor, CanUpdate, TSpeed,
                TCurrent, Setup, SetTSpeedFactor)

void LinearPathSampler::CalculateLength() {
    PositionsPerPointList = CurveUtilityHyp::TransformsToPositions(TransformList);
    LengthPerSegmentList.clear();
    TotalLength = 0;
    for (size_t i = 1; i < PositionsPerPointList.size(); ++i) {
        LengthPerSegmentList.push_back(Distance(PositionsPerPointList[i - 1], PositionsPerPointList[i]));
        TotalLength += LengthPerSegmentList.back();
    }
}

void LinearPathSampler::GetPositionForwardFromLength(float pathLength, Vector3& position, Vector3& forward) const {
    const std::vector<Vector3>& points = PositionsPerPointList;
    if (points.empty()) throw engine::Error("the path has no points");
    float remaining = pathLength < TotalLength ? pathLength : engine::Infinity;
    for (size_t i = 0; i < LengthPerSegmentList.size(); ++i) {
        const float length = LengthPerSegmentList[i];
        if (remaining <= length) {
            const float share = engine::InverseLerp(0, length, remaining);
            position = CurveUtilityHyp::Linear(forward, points.at(i), points.at(i + 1), share);
            return;
        }
        remaining -= length;
    }
    position = points.back();
    forward = points.size() > 1 ? (position - points[points.size() - 2]).Normalized() : Vector3::Zero;
}

void LinearPathSampler::GetPositionForwardFromT(float t, Vector3& position, Vector3& forward) const {
    GetPositionForwardFromLength(TotalLength * t, position, forward);
}

void LinearPathSampler::DrawGuides(bool isSelected) {
    if (!CanDrawGizmos || !(isSelected || CanDrawGizmosAlways) || !AreAllSet(TransformList, 2)) return;
    CalculateLength();
    Vector3 position;
    Vector3 forward;
    GetPositionForwardFromT(GizmoT, position, forward);
    const engine::GuideColor color(GizmoColor);
    engine::Guides::Polyline(PositionsPerPointList);
    engine::Guides::WireSphere(position, GizmoRadius);
}

void LinearPathController::Setup() {
    LinearPathSampler->CalculateLength();
    TCurrent = 0;
    UpdatePosition();
    CanUpdate = true;
    TSpeed = FractionPerSecond(UnitSpeed, LinearPathSampler->TotalLength);
}

void LinearPathController::EachFrame() {
    if (TCurrent >= 1) CanUpdate = false;
    if (!CanUpdate) return;
    TCurrent = engine::Clamp01(TCurrent + TSpeed * (TSpeedFactor * engine::Time::Delta()));
    UpdatePosition();
}

void LinearPathController::UpdatePosition() {
    Vector3 position;
    Vector3 forward;
    LinearPathSampler->GetPositionForwardFromT(TCurrent, position, forward);
    Controllable->PlaceUpright(position, forward);
}

}  // namespace vantric
