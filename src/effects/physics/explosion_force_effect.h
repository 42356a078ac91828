#pragma once

#include "engine/engine.h"

namespace vantric {

/// Breaks the listed pieces loose and throws them away from a hit point.
class ExplosionForceEffect : public engine::Component {
public:
    /// Destroyed at the first hit.
    std::vector<engine::Ref<engine::Component>> ComponentsToRemove;
    /// A piece without a body gets one.
    std::vector<engine::Ref<engine::SceneObject>> BodyObjects;

    void Hit(engine::Vector3 fromPosition);
    void Hit(engine::Ref<engine::Transform> t) { Hit(t->Position()); }
    void Hit() { Hit(GetTransform().Position()); }
    /// Makes every active body on or below this object a piece.
    void CacheAllRigidbodiesInChildren();

private:
    engine::Vector3 DirectionalImpulse(engine::Vector3 fromHitToPiece) const;

    /// Chooses between the next three fields and the directional law below them.
    bool _useExplosionForce = true;
    float _forceAmount = 0;
    float _forceUpwardsModifier = 2;
    float _explosionRadius = 10;

    float _forceForward = 0;
    float _forceInDirection = 250;
    float _forceUp = 100;
    bool _randomHorizontalSign = true;
    engine::Vector2 _randomForceHorizontal{-50, 50};
    bool _setForceYToZero = true;

    bool _changeLayerOnHitRigidbodies = true;
    int _changeLayerIndex = 0;

    ENGINE_CLASS(ExplosionForceEffect, engine::Component)
};

}  // namespace vantric
