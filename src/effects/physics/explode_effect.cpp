#include "effects/physics/explode_effect.h"

#include "core/util/mono_utility_hyp.h"
#include "core/util/vector_utility_hyp.h"

namespace vantric {

ENGINE_DESCRIBE(ExplodeEffect, OnBeforeExplode, Execute, _executeOnEnable, _forceAmount, _useForceAmountRange,
                _forceAmountRange, _rotationImpulse, _useRotationImpulseRange, _rotationImpulseRange,
                _delayBeforeDestroy, _isRotationTorqueRelative, _torqueForceMode, _objects)

void ExplodeEffect::Execute() {
    OnBeforeExplode.Invoke();
    for (const auto piece : _objects) {
        if (piece) Scatter(*piece);
    }
}

void ExplodeEffect::WhenEnabled() {
    if (_executeOnEnable) Execute();
}

void ExplodeEffect::Scatter(engine::SceneObject& piece) const {
    piece.GetTransform().SetParent(nullptr);
    piece.SetActive(true);
    engine::Rigidbody& body = *MonoUtilityHyp::GetOrAddComponent<engine::Rigidbody>(piece);
    body.Interpolation = engine::BodyInterpolation::Interpolate;
    body.SetIsKinematic(false);

    const engine::Vector3 axis = engine::Random::InsideUnitSphere().Normalized();
    const float spin = _useRotationImpulseRange ? VectorUtilityHyp::Random(_rotationImpulseRange) : _rotationImpulse;
    const engine::Vector3 torque = axis * spin;
    body.AddTorque(_isRotationTorqueRelative ? body.Rotation() * torque : torque, _torqueForceMode);

    const engine::Vector3 direction = engine::Random::OnUnitSphere();
    const float strength = _useForceAmountRange ? VectorUtilityHyp::Random(_forceAmountRange) : _forceAmount;
    body.AddForce(direction * strength, engine::ForceMode::Impulse);
    engine::Destroy(piece, _delayBeforeDestroy);
}

}  // namespace vantric
