#pragma once

#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"

// Components with which a developer looks into a scene.
namespace vantric {

/// Works out a collider's bounds, and the same under this object's turn and scale, for a script to print.
class DebugTestColliderBounds : public engine::Component {
public:
    engine::Bounds RawBounds() const { return _collider->WorldBounds(); }
    engine::Bounds TransformedBounds() const;

private:
    engine::Ref<engine::Collider> _collider;

    ENGINE_CLASS(DebugTestColliderBounds, engine::Component)
};

/// Ends the particles that come close to a target.
class DebugTestKillParticlesInProximityController : public engine::Component {
public:
    engine::Ref<engine::ParticleSystem> PS;
    engine::Ref<engine::Transform> TargetTransform;
    float TargetRadius = 3;

private:
    void EachFrame() override;

    ENGINE_CLASS(DebugTestKillParticlesInProximityController, engine::Component)
};

/// Names a class whose components are worth counting. It does nothing in a running game.
class ComponentCountLogController : public engine::Component {
public:
    std::string ComponentTypeName = "ParticleSystem";

    ENGINE_CLASS(ComponentCountLogController, engine::Component)
};

/// Marks an object for the team's messaging tools. It does nothing in a running game.
class TestEditorSlackBotMessaging : public engine::Component {
    ENGINE_CLASS(TestEditorSlackBotMessaging, engine::Component)
};

}  // namespace vantric
