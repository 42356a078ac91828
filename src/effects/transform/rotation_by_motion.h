#pragma once

#include "engine/engine.h"

namespace vantric {

// A teleport counts as travel for all of these.

/// A wheel: turns a transform by how far it travels in one direction.
class RotateByDistance : public engine::Component {
public:
    engine::Ref<engine::Transform> MyTransform;
    /// Degrees per unit.
    engine::Vector3 RotationByDistance{90, 0, 0};
    engine::Vector3 DistanceFactor = engine::Vector3::Forward;
    bool UseLocalRotation = false;
    engine::Vector3 LastPosition;

private:
    void WhenEnabled() override { LastPosition = MyTransform->Position(); }
    void EachFrame() override;

    ENGINE_CLASS(RotateByDistance, engine::Component)
};

/// A ball: rolls a transform over the ground wherever it travels.
class RotateByDistanceInDirection : public engine::Component {
public:
    engine::Ref<engine::Transform> MyTransform;
    float Radius = 0.5f;

private:
    void WhenEnabled() override { _lastPosition = MyTransform->Position(); }
    void EachFrame() override;

    engine::Vector3 _lastPosition;

    ENGINE_CLASS(RotateByDistanceInDirection, engine::Component)
};

/// Turns a transform towards the way that another travels over the ground, and straight ahead when that stands still.
class RotationByDeltaPositionController : public engine::Component {
public:
    void SetRotation(engine::Quaternion r);

private:
    void BeforeFirstFrame() override { _lastPosition = _transformToCachePosition->Position(); }
    void EachFrame() override;
    void FollowSmoothly(engine::Quaternion heading);

    engine::Ref<engine::Transform> _transformToCachePosition;
    engine::Ref<engine::Transform> _transformToRotate;
    bool _useInstantRotation = true;
    /// The share of the turn that is made: at once, or else per second.
    float _lerpFactor = 0.75f;
    /// How much sideways travel counts.
    float _xFactor = 1;
    bool _useLocalRotation = true;
    /// Seconds for which a smooth turn keeps its target.
    float _ignoreDelay = 0.1f;

    engine::Vector3 _lastPosition;
    engine::Quaternion _targetRotation;
    engine::Quaternion _currentRotation;
    float _currentIgnoreDelay = 0;

    ENGINE_CLASS(RotationByDeltaPositionController, engine::Component)
};

}  // namespace vantric
