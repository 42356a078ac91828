#pragma once

#include "engine/engine.h"

namespace vantric {

/// The base of the components that draw a rotation: any at all, or one with each Euler angle between two limits.
class RandomRotationSetter : public engine::Component {
public:
    bool SetOnEnable = true;
    /// Else the limits hold.
    bool RandomUniform = true;
    bool UseLocalRotation = false;
    engine::Vector3 RotationLimitMin;
    engine::Vector3 RotationLimitMax;

    virtual void Execute() = 0;

protected:
    engine::Quaternion DrawRotation() const;

private:
    void WhenEnabled() override;

    ENGINE_CLASS(RandomRotationSetter, engine::Component)
};

/// Gives a transform a random rotation.
class SetRandomRotation : public RandomRotationSetter {
public:
    engine::Ref<engine::Transform> Transform;

    void Execute() override;

    ENGINE_CLASS(SetRandomRotation, RandomRotationSetter)
};

/// Gives a list of transforms one random rotation, or one each.
class SetRandomRotationMultipleTransforms : public RandomRotationSetter {
public:
    bool UseSameRotationForAllTransforms = true;
    std::vector<engine::Ref<engine::Transform>> TransformList;

    void Execute() override;

    ENGINE_CLASS(SetRandomRotationMultipleTransforms, RandomRotationSetter)
};

/// Gives a transform one of a list of rotations.
class SetRandomRotationFromEulerListEffect : public engine::Component {
public:
    engine::Ref<engine::Transform> Transform;
    bool IsLocal = false;
    bool ExecuteOnEnable = false;
    std::vector<engine::Vector3> RotationList;

    void Execute();

private:
    void WhenEnabled() override;

    ENGINE_CLASS(SetRandomRotationFromEulerListEffect, engine::Component)
};

}  // namespace vantric
