#include "effects/transform/volume_samplers.h"

#include "core/util/random_utility_hyp.h"

namespace vantric {

namespace {

float RandomAcross(float length) {
    return engine::Random::Range(-length / 2, length / 2);
}

}  // namespace

ENGINE_DESCRIBE(CapsulePositionController, ENGINE_OWN(_transform), _radius, _height, _axis1, _axis2, _heightAxis,
                _debugDrawCapsule, _debugSampleCount, _debugSampleList, _debugRadius, GetRandomPosition, Cache,
                DebugCacheSamples)
ENGINE_DESCRIBE(AreaSamplerCube, ENGINE_OWN(Transform), Size, WireColor, FullColor, GetRandomPosition)

engine::Vector3 CapsulePositionController::GetRandomPosition() {
    Cache();
    const bool isInCaps = _sphereVolume > engine::Random::Value() * (_sphereVolume + _cylinderVolume);
    return isInCaps ? PointInCaps() : PointInStraightPart();
}

void CapsulePositionController::Cache() {
    if (_cachedRadius == _radius && _cachedHeight == _height) return;
    _cachedRadius = _radius;
    _cachedHeight = _height;
    _sphereVolume = 4 * _radius / 3;
    _cylinderVolume = _height;
}

void CapsulePositionController::DebugCacheSamples() {
    _debugSampleList.clear();
    for (int i = 0; i < _debugSampleCount; ++i) _debugSampleList.push_back(GetRandomPosition());
}

engine::Vector3 CapsulePositionController::PointInCaps() const {
    const engine::Vector3 inBall = engine::Random::InsideUnitSphere() * _radius;
    return inBall + _heightAxis * (engine::Dot(inBall, _heightAxis) > 0 ? _height / 2 : -_height / 2);
}

engine::Vector3 CapsulePositionController::PointInStraightPart() const {
    const float angle = RandomUtilityHyp::RandomAngleRadians();
    const float distance = engine::Random::Range(0.0f, _radius);
    return _heightAxis * RandomAcross(_height) + Outwards(angle) * distance;
}

engine::Vector3 AreaSamplerCube::GetRandomPosition() const {
    return Transform->Position() + engine::Vector3{RandomAcross(Size.x), RandomAcross(Size.y), RandomAcross(Size.z)};
}

}  // namespace vantric
