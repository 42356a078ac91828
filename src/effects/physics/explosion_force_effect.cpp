#include "effects/physics/explosion_force_effect.h"

#include "core/util/mono_utility_hyp.h"
#include "core/util/random_utility_hyp.h"
#include "engine/physics/rigidbody.h"

namespace vantric {

using engine::Vector3;

ENGINE_DESCRIBE(ExplosionForceEffect, ComponentsToRemove, BodyObjects, _useExplosionForce, _forceAmount,
                _forceUpwardsModifier, _explosionRadius, _forceForward, _forceInDirection, _forceUp,
                _randomHorizontalSign, _randomForceHorizontal, _setForceYToZero, _changeLayerOnHitRigidbodies,
                _changeLayerIndex, ENGINE_OVERLOAD(Hit), ENGINE_OVERLOAD(Hit, Vector3),
                ENGINE_OVERLOAD(Hit, engine::Ref<engine::Transform>), CacheAllRigidbodiesInChildren)

void ExplosionForceEffect::Hit(Vector3 fromPosition) {
    for (const auto component : ComponentsToRemove) engine::Destroy(component);
    ComponentsToRemove.clear();

    for (const auto piece : BodyObjects) {
        if (!piece) continue;
        if (_changeLayerOnHitRigidbodies) piece->SetLayer(_changeLayerIndex);
        engine::Rigidbody& body = *MonoUtilityHyp::GetOrAddComponent<engine::Rigidbody>(*piece);
        if (_useExplosionForce) {
            body.AddExplosionForce(_forceAmount, fromPosition, _explosionRadius, _forceUpwardsModifier,
                                   engine::ForceMode::Impulse);
        } else {
            body.AddForce(DirectionalImpulse(body.Position() - fromPosition), engine::ForceMode::Impulse);
        }
    }
}

void ExplosionForceEffect::CacheAllRigidbodiesInChildren() {
    BodyObjects.clear();
    for (const auto body : GetComponentsInChildren<engine::Rigidbody>())
        BodyObjects.emplace_back(body->GetSceneObject());
}

Vector3 ExplosionForceEffect::DirectionalImpulse(Vector3 fromHitToPiece) const {
    if (_setForceYToZero) fromHitToPiece.y = 0;
    const float side = !_randomHorizontalSign || RandomUtilityHyp::RandomBoolean() ? 1 : -1;
    const float sideways = side * VectorUtilityHyp::Random(_randomForceHorizontal);
    return fromHitToPiece.Normalized() * _forceInDirection + Vector3{sideways, _forceUp, _forceForward};
}

}  // namespace vantric
