/*
 * Position controllers turn an index into a place, and the spawner asks its controller for one
 * place per copy of the prefab. The circle computes its places from the index and adds a random
 * shift, while the sphere ignores the index and draws at random. The group controller works apart
 * from these and lines up the active members of its list around a centre.
 */
#include "effects/transform/position_controllers.h"

#include "core/util/vector_utility_hyp.h"

namespace vantric {

ENGINE_DESCRIBE(PositionController, GetPositionForIndex)
ENGINE_DESCRIBE(CirclePositionController, _transform, _countPerRadius, _axis1, _axis2, _randomOffsetAxis,
                _randomOffsetAxisRange, _radiusIncrease, _radiusIncrease2, _useRadius2, _addTransformPosition,
                _canDrawGizmos, _debugCount, _gizmoBoxSize)
ENGINE_DESCRIBE(SpherePositionController, _transform, _radius)
ENGINE_DESCRIBE(PositionSpawnController, _transform, _prefab, _positionController, _spawnCount, _spawnOnEnable, Spawn,
                Despawn)
ENGINE_DESCRIBE(LocalSpacePositionGroupController, _centerPositionTransform, _localSpaceOffset, _transformList, Refresh)

engine::Vector3 CirclePositionController::GetPositionForIndex(int index) const {
    // Index 0 stays exactly on the centre and uses up no random number.
    const float jitter = index == 0 ? 0 : VectorUtilityHyp::Random(_randomOffsetAxisRange);
    return PositionOnRings(index) + _randomOffsetAxis * jitter;
}

engine::Vector3 CirclePositionController::PositionOnRings(int index) const {
    const engine::Vector3 center = _addTransformPosition ? _transform->Position() : engine::Vector3::Zero;
    if (index == 0) return center;

    // At least 1, or the loop below would never end and the angle would divide by 0. The 64 bits
    // keep the products from overflowing at high counts.
    const int64_t countOnFirstRing = std::max(_countPerRadius, 1);
    int64_t place = int64_t{index} - 1;
    int ring = 1;
    // Ring n holds n times the first ring's count, and each pass takes off one full ring. With 6
    // on the first ring, index 10 starts as place 9, loses 6 and is place 3 of the 12 on ring 2, a
    // quarter of the way round.
    for (; place >= ring * countOnFirstRing; ++ring) place -= ring * countOnFirstRing;

    const float angle = 2 * engine::Pi * place / (ring * countOnFirstRing);
    const float radius1 = ring * _radiusIncrease;
    const float radius2 = ring * (_useRadius2 ? _radiusIncrease2 : _radiusIncrease);
    return center + _axis1 * (std::cos(angle) * radius1) + _axis2 * (std::sin(angle) * radius2);
}

engine::Vector3 SpherePositionController::GetPositionForIndex(int /*index*/) const {
    return _transform->Position() + engine::Random::InsideUnitSphere() * _radius;
}

void PositionSpawnController::Spawn() {
    // Adds to what is there already, so with _spawnOnEnable every enabling brings another batch
    // unless Despawn is called between.
    for (int i = 0; i < _spawnCount; ++i) {
        engine::Instantiate(_prefab, _positionController->GetPositionForIndex(i), engine::Quaternion::Identity,
                            _transform);
    }
}

void PositionSpawnController::Despawn() {
    // Goes backwards so that the indices still to come stay valid even if a child leaves the list
    // at once. It removes all children of the transform, also those that Spawn did not make.
    for (int i = _transform->ChildCount() - 1; i >= 0; --i) engine::Destroy(_transform->Child(i).GetSceneObject());
}

void PositionSpawnController::WhenEnabled() {
    if (_spawnOnEnable) Spawn();
}

void LocalSpacePositionGroupController::Refresh() {
    const auto isActive = [](engine::Ref<engine::Transform> member) { return member->GetSceneObject().IsActiveSelf(); };
    const engine::Vector3 center = _centerPositionTransform->LocalPosition();
    // Centres the row: 3 active members get the places -1, 0 and 1, and 4 get -1.5 to 1.5.
    // Inactive members take no place, so they leave no gap.
    float place = (1 - std::ranges::count_if(_transformList, isActive)) / 2.0f;
    for (const auto member : _transformList) {
        if (isActive(member)) member->SetLocalPosition(center + _localSpaceOffset * place++);
    }
}

void CirclePositionController::DrawGuides(bool isSelected) {
    if (!isSelected || !_canDrawGizmos) return;
    // Without the jitter, since looking must not use up the game's random numbers.
    for (int i = 0; i < _debugCount; ++i) engine::Guides::WireBox(PositionOnRings(i), _gizmoBoxSize);
}

void SpherePositionController::DrawGuides(bool isSelected) {
    if (isSelected) engine::Guides::WireSphere(_transform->Position(), _radius);
}

}  // namespace vantric
