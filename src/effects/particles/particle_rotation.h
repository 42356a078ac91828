#pragma once

#include "engine/engine.h"
#include "engine/particles/particle_system.h"

namespace vantric {

/// One turn about the vertical axis by a random whole number of degrees for each particle slot of the system.
std::vector<engine::Quaternion> RandomUprightRotations(const engine::ParticleSystem& ps);

/// Leans the particles near a target towards it, a few times a second: the nearer, the more, as `StrengthCurve`
/// says over the share of the radius.
class ParticleSystemPeriodicRotationController : public engine::Component {
public:
    engine::Ref<engine::Transform> MyTransform;
    engine::Ref<engine::ParticleSystem> PS;
    engine::Ref<engine::Transform> TargetTransform;
    /// Blend towards each particle's own rotation instead of its random one.
    bool UseCachedRotation = false;
    float TargetRadius = 3;
    /// Raises the point that the particles look at.
    float YOffset = 0;
    /// From 0 at the target to 1 at the radius: 0 looks at the target, 1 keeps the particle's base rotation.
    engine::Curve StrengthCurve = engine::Curve::EaseInOut(0, 0.5f, 1, 1);
    /// The base rotation of each particle slot.
    std::vector<engine::Quaternion> rotations;
    float UpdateDelay = 0.1f;

    /// The system's live particles, which the passes edit in place.
    std::span<engine::Particle> Particles() { return PS->Particles(); }
    /// Replaces the system's live particles.
    void SetParticles(std::span<const engine::Particle> particles) { PS->SetParticles(particles); }
    /// Follows `t`, leaning at once; without `t` the leaner switches off.
    void SetTargetTransform(engine::Ref<engine::Transform> t);
    void CustomUpdate();

private:
    void WhenCreated() override;
    void EachFrame() override;

    float _currentDelay = 0;

    ENGINE_CLASS(ParticleSystemPeriodicRotationController, engine::Component)
};

/// Leans every particle of a system towards a target each frame, in the world's space, by a spherical blend.
class ParticleSystemRotationController : public engine::Component {
public:
    engine::Ref<engine::ParticleSystem> PS;
    engine::Ref<engine::Transform> TargetTransform;
    float TargetRadius = 3;
    engine::Curve StrengthCurve = engine::Curve::EaseInOut(0, 0.5f, 1, 1);
    std::vector<engine::Quaternion> rotations;

    std::span<engine::Particle> Particles() { return PS->Particles(); }

private:
    void WhenCreated() override;
    void EachFrame() override;

    ENGINE_CLASS(ParticleSystemRotationController, engine::Component)
};

}  // namespace vantric
