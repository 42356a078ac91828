/*
 * Picks random points inside a capsule or a box and draws guides for both shapes. The capsule
 * first chooses between its caps and its straight part in proportion to their volumes, then draws
 * a point in the chosen part. Its points are offsets from the centre, while the box returns world
 * positions. The capsule's weights are cached and follow its radius and height.
 */
#include "effects/transform/volume_samplers.h"

#include "core/util/random_utility_hyp.h"

namespace vantric {

namespace {

float RandomAcross(float length) {
    // Centred on 0. A length of 0 gives 0, so the default box, whose Size.y is 0, yields points on
    // a flat sheet.
    return engine::Random::Range(-length / 2, length / 2);
}

}  // namespace

ENGINE_DESCRIBE(CapsulePositionController, ENGINE_OWN(_transform), _radius, _height, _axis1, _axis2, _heightAxis,
                _debugDrawCapsule, _debugSampleCount, _debugSampleList, _debugRadius, GetRandomPosition, Cache,
                DebugCacheSamples)
ENGINE_DESCRIBE(AreaSamplerCube, ENGINE_OWN(Transform), Size, WireColor, FullColor, GetRandomPosition)

engine::Vector3 CapsulePositionController::GetRandomPosition() {
    // The weights must be current before the choice below, as the radius or height may have
    // changed since the last call.
    Cache();
    // With a radius of 0.5 and a height of 1 the weights are about 0.67 and 1, so about 40% of the
    // points fall in the caps.
    const bool isInCaps = _sphereVolume > engine::Random::Value() * (_sphereVolume + _cylinderVolume);
    return isInCaps ? PointInCaps() : PointInStraightPart();
}

void CapsulePositionController::Cache() {
    if (_cachedRadius == _radius && _cachedHeight == _height) return;
    _cachedRadius = _radius;
    _cachedHeight = _height;
    // The ball's 4/3 pi r^3 and the cylinder's pi r^2 h, each divided by pi r^2. Only their ratio
    // matters to the choice.
    _sphereVolume = 4 * _radius / 3;
    _cylinderVolume = _height;
}

void CapsulePositionController::DebugCacheSamples() {
    // Each call replaces the earlier samples instead of adding to them.
    _debugSampleList.clear();
    for (int i = 0; i < _debugSampleCount; ++i) _debugSampleList.push_back(GetRandomPosition());
}

engine::Vector3 CapsulePositionController::PointInCaps() const {
    const engine::Vector3 inBall = engine::Random::InsideUnitSphere() * _radius;
    // The two caps together make one ball. It is cut across the height axis and each half is
    // pushed outwards by half the height, so a single even draw in a ball fills both caps evenly.
    return inBall + _heightAxis * (engine::Dot(inBall, _heightAxis) > 0 ? _height / 2 : -_height / 2);
}

engine::Vector3 CapsulePositionController::PointInStraightPart() const {
    const float angle = RandomUtilityHyp::RandomAngleRadians();
    const float distance = engine::Random::Range(0.0f, _radius);
    // Takes the three axes to be perpendicular and of unit length; otherwise the points would
    // leave the cylinder.
    return _heightAxis * RandomAcross(_height) + (_axis1 * std::cos(angle) + _axis2 * std::sin(angle)) * distance;
}

engine::Vector3 AreaSamplerCube::GetRandomPosition() const {
    return Transform->Position() + engine::Vector3{RandomAcross(Size.x), RandomAcross(Size.y), RandomAcross(Size.z)};
}

void CapsulePositionController::DrawGuides(bool /*isSelected*/) {
    if (!_transform) return;
    const engine::Vector3 center = _transform->Position();
    if (_debugDrawCapsule) DrawOutline(center);
    for (const engine::Vector3 sample : _debugSampleList) {
        // Samples are stored relative to the centre, so the drawn cloud follows the transform
        // without being drawn anew.
        engine::Guides::WireBox(center + sample, engine::Vector3::One * _debugRadius);
    }
}

void CapsulePositionController::DrawOutline(engine::Vector3 center) const {
    const float toEnd = _height / 2;
    engine::Guides::WireSphere(center + engine::Vector3::Forward * toEnd, _radius);
    engine::Guides::WireSphere(center - engine::Vector3::Forward * toEnd, _radius);
    // Four lines along the straight part, a quarter turn apart, stand for its side.
    for (const engine::Vector3 outwards : {_axis1, _axis2, -_axis1, -_axis2}) {
        const engine::Vector3 side = center + outwards * _radius;
        engine::Guides::Line(side - _heightAxis * toEnd, side + _heightAxis * toEnd);
    }
}

void AreaSamplerCube::DrawGuides(bool isSelected) {
    if (!isSelected) return;
    // Each colour is set before the shape it is meant for, and the outline comes after the fill so
    // that it is drawn over it.
    const engine::GuideColor fill(FullColor);
    engine::Guides::Box(Transform->Position(), Size);
    const engine::GuideColor outline(WireColor);
    engine::Guides::WireBox(Transform->Position(), Size);
}

}  // namespace vantric
