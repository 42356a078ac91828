#pragma once

#include "engine/engine.h"
#include "engine/physics/rigidbody.h"

namespace vantric {

/// Scatters the listed pieces: each leaves its parent, tumbles off in a random direction and is removed a little later.
class ExplodeEffect : public engine::Component {
public:
    engine::SceneEvent<> OnBeforeExplode;

    /// The list stays, so a second call throws the same pieces again while they last.
    void Execute();

private:
    void WhenEnabled() override;
    void Scatter(engine::SceneObject& piece) const;

    bool _executeOnEnable = false;
    float _forceAmount = 20;
    bool _useForceAmountRange = false;
    engine::Vector2 _forceAmountRange{10, 20};
    float _rotationImpulse = 180;
    bool _useRotationImpulseRange = false;
    engine::Vector2 _rotationImpulseRange{180, 360};
    /// Seconds that each piece lasts after the explosion.
    float _delayBeforeDestroy = 3;
    /// Whether the torque is about the piece's own axes.
    bool _isRotationTorqueRelative = false;
    engine::ForceMode _torqueForceMode = engine::ForceMode::Acceleration;
    std::vector<engine::Ref<engine::SceneObject>> _objects;

    ENGINE_CLASS(ExplodeEffect, engine::Component)
};

}  // namespace vantric
