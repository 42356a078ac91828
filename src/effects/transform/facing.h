#pragma once

#include "engine/engine.h"

namespace vantric {

/// Turns a flat sprite in its plane towards a target.
class LookRotationToTarget : public engine::Component {
public:
    enum class AllignmentAxis { X, Y, Z, Custom };

    /// The plane's normal.
    AllignmentAxis AlignmentAxis = AllignmentAxis::Z;
    engine::Vector3 CustomAxis;
    engine::Ref<engine::Transform> SourceTransform;
    engine::Ref<engine::Transform> TargetTransform;
    float RotationOffset = 90;

private:
    void EachFrame() override;
    engine::Vector3 PlaneNormal() const;

    ENGINE_CLASS(LookRotationToTarget, engine::Component)
};
ENGINE_ENUM(LookRotationToTarget::AllignmentAxis, X, Y, Z, Custom)

/// Points its object at another when the scene's wiring asks.
class ObjectLookAt : public engine::Component {
public:
    engine::Ref<engine::Transform> LookAtObject;

    void LookAt() { GetTransform().LookAt(LookAtObject->Position()); }

    ENGINE_CLASS(ObjectLookAt, engine::Component)
};

/// Keeps a transform pointing at the gameplay camera.
class RotateToMainCamera : public engine::Component {
    void WhenEnabled() override;
    void EachFrame() override { _transformToRotate->LookAt(_targetTransform->Position()); }

    engine::Ref<engine::Transform> _transformToRotate;
    engine::Ref<engine::Transform> _targetTransform;

    ENGINE_CLASS(RotateToMainCamera, engine::Component)
};

/// A billboard: keeps a transform facing the same way as a target.
class RotateToTarget : public engine::Component {
public:
    engine::Ref<engine::Transform> SourceTransform;
    /// Left empty, it becomes the gameplay camera.
    engine::Ref<engine::Transform> TargetTransform;

private:
    void AfterFrame() override;

    ENGINE_CLASS(RotateToTarget, engine::Component)
};

/// A billboard that points at a target, with its pitch held within a limit.
class CustomBillboardController : public engine::Component {
    void AfterFrame() override;

    engine::Ref<engine::Transform> _myTransform;
    engine::Ref<engine::Transform> _targetTransform;
    /// How much of the target's height counts.
    float _yScale = 0;
    /// A pitch in 0..360 that is less becomes this: 330 keeps those from level to 30 degrees up.
    float _minXAngle = 330;
    /// The aim before the limit.
    engine::Vector3 _debugEulerAngles;

    ENGINE_CLASS(CustomBillboardController, engine::Component)
};

/// Straightens a transform from its first local rotation, as far as a factor says that it follows at a steady speed.
class RotateToTransformByFloatFactorController : public engine::Component {
public:
    void UpdateFactor(float f) { _lastFactor = f; }

private:
    void BeforeFirstFrame() override { _initialLocalRotation = _transform->LocalRotation(); }
    void EachFrame() override;

    engine::Ref<engine::Transform> _transform;
    /// How straight a factor of 1 makes it.
    float _rotationFactorToTarget = 0.5f;
    engine::Quaternion _initialLocalRotation;
    float _lastFactor = -1;
    float _currentFactor = -1;
    float _lerpSpeed = 0.5f;

    ENGINE_CLASS(RotateToTransformByFloatFactorController, engine::Component)
};

}  // namespace vantric
