#include "geometry/lines/line_feeders.h"

#include "engine/render/camera.h"
#include "geometry/curves/curve_utility_hyp.h"

namespace vantric {

using engine::Vector3;

ENGINE_DESCRIBE(LineRendererController, Camera, LineRendererList, PointCameraDistance, CurrentIndex, AddPoint,
                SetNewStroke, Clear)
ENGINE_DESCRIBE(LineTransformGroup, TransformList)
ENGINE_DESCRIBE(LineRendererMultipleEffectController, _lineRendererPrefab, _offsetForAllPoints, _dataList, _canUpdate,
                _alwaysDrawGizmos, _gizmosColor, _lineRendererList, SetCanUpdate)
ENGINE_DESCRIBE(LineRendererRaycastDraw, ENGINE_OWN(CastTransform), ENGINE_OWN(LR), InvertPointOrder,
                UseCustomCastVector, CustomCastVector, Mask, MaxCastDistance, TriggerQueryMode)

void LineRendererController::AddPoint(Vector3 screenPoint) {
    if (CurrentIndex < 0 || CurrentIndex >= std::ssize(LineRendererList)) return;
    const Vector3 point = Camera->ScreenPointToRay(screenPoint.XY()).PointAt(PointCameraDistance);
    LineRendererList[CurrentIndex]->Positions.push_back(point);
}

void LineRendererController::Clear() {
    for (const engine::Ref<engine::LineRenderer> line : LineRendererList) line->Positions.clear();
    CurrentIndex = 0;
}

void LineRendererMultipleEffectController::AfterFrame() {
    if (!_canUpdate) return;
    while (_lineRendererList.size() < _dataList.size()) {
        _lineRendererList.push_back(
            engine::Instantiate(_lineRendererPrefab, Vector3::Zero, engine::Quaternion::Identity, GetTransform()));
    }
    for (size_t i = 0; i < _dataList.size(); ++i) {
        std::vector<Vector3>& positions = _lineRendererList[i]->Positions;
        positions.clear();
        for (const auto transform : _dataList[i].TransformList) {
            positions.push_back(transform->Position() + _offsetForAllPoints);
        }
    }
}

void LineRendererMultipleEffectController::DrawGuides(bool isSelected) {
    if (!isSelected && !_alwaysDrawGizmos) return;
    const engine::GuideColor color(_gizmosColor);
    for (const auto& [transforms] : _dataList) {
        if (AreAllSet(transforms, 2)) engine::Guides::Polyline(CurveUtilityHyp::TransformsToPositions(transforms));
    }
}

void LineRendererRaycastDraw::EachPhysicsStep() {
    const Vector3 origin = CastTransform->Position();
    const Vector3 direction = UseCustomCastVector ? CustomCastVector : CastTransform->Right();
    const auto hit = engine::Physics::Raycast({origin, direction}, MaxCastDistance, {Mask, TriggerQueryMode});
    LR->Positions = {origin, hit ? hit->Point : origin + direction * MaxCastDistance};
    if (InvertPointOrder) std::ranges::reverse(LR->Positions);
}

}  // namespace vantric
