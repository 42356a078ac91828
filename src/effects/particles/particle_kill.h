#pragma once

#include "engine/engine.h"
#include "engine/particles/particle_system.h"

namespace vantric {

/// Cuts the live particles of a system near a moving object, a few times a second, and can leave a death burst and
/// a replacement particle at each cut. Particle positions are taken in the system's simulation space and targets are
/// carried into `MyTransform`'s space, which agree when the system simulates in that space, unturned and unscaled.
class ParticleSystemPeriodicProximityKillController : public engine::Component {
public:
    /// Periodic passes run only while set.
    bool CanKillParticles = true;
    engine::Ref<engine::Transform> MyTransform;
    engine::Ref<engine::ParticleSystem> PS;
    engine::Ref<engine::Transform> TargetTransform;
    float TargetRadius = 3;
    engine::Ref<engine::ParticleSystem> DeathPS;
    /// Moved to each cut before its death burst.
    engine::Ref<engine::Transform> DeathPSTransform;
    int DeathPSCount = 5;
    /// Emits one particle where each cut one was.
    engine::Ref<engine::ParticleSystem> NewPS;
    engine::Vector3 PositionOffset;
    /// Cuts only particles at or beyond the cutting point along local z.
    bool UseForwardZAxis = false;
    /// Seconds between passes.
    float UpdateDelay = 0.1f;

    /// The system's live particles, which the passes edit in place.
    std::span<engine::Particle> Particles() { return PS->Particles(); }

    /// Follows `t`, cutting at once; without `t` the cutter switches off.
    void SetTargetTransform(engine::Ref<engine::Transform> t);
    /// One pass around the target, whose height does not count.
    void CustomUpdate();
    /// One pass with another radius.
    void CustomUpdateWithRadius(float radius);
    /// Cuts every particle within `radius` of a world position in x and z, the edge included.
    void CustomUpdateWithRadius(engine::Vector3 position, float radius, bool emitDeathPS, bool emitNewPS);
    /// Cuts every particle strictly inside a rectangle of `size` in x and z around a world position, aligned with the
    /// system's axes.
    void CustomUpdateWithSize(engine::Vector3 position, engine::Vector3 size, bool emitDeathPS, bool emitNewPS);

private:
    void WhenCreated() override;
    void EachFrame() override;
    /// Gives the particle no life left, and notes the cut for its burst and replacement.
    void Cut(engine::Particle& particle, bool emitDeathPS, bool emitNewPS);
    /// The bursts and replacements of the pass, after it: emitting while the particles are walked would move them.
    void EmitForCuts();
    /// Where a world point is in the system's space, at height 0.
    engine::Vector3 FlatPointInSystem(engine::Vector3 world) const;

    float _currentDelay = 0;
    bool _useOverrideRadius = false;
    float _overrideRadius = 0;
    /// Where a cut was, in the system's space, and what it leaves there.
    struct CutRecord {
        engine::Vector3 Position;
        bool EmitsDeath = false;
        bool EmitsNew = false;
    };
    /// This pass's cuts; as many as fit in the system.
    std::vector<CutRecord> _cuts;

    ENGINE_CLASS(ParticleSystemPeriodicProximityKillController, engine::Component)
};

/// A zone that remembers the cutter of a body that enters its trigger and cuts the particles inside it.
class ParticleSystemKillZoneBase : public engine::Component {
public:
    /// Cuts around the zone with the cutter found last, if any.
    void Execute();

protected:
    virtual void CutAround(ParticleSystemPeriodicProximityKillController& cutter, engine::Vector3 position) = 0;

    bool _executeOnTriggerEnter = true;
    engine::Ref<engine::Transform> _transform;
    engine::Ref<ParticleSystemPeriodicProximityKillController> _killController;

private:
    void WhenTriggerEntered(engine::Collider& other) override;

    ENGINE_CLASS(ParticleSystemKillZoneBase, engine::Component)
};

/// Cuts every particle inside a circle around itself, in the system of a body that enters its trigger.
class ParticleSystemKillWorldSpaceCircleController : public ParticleSystemKillZoneBase {
private:
    void CutAround(ParticleSystemPeriodicProximityKillController& cutter, engine::Vector3 position) override {
        cutter.CustomUpdateWithRadius(position, _radius, false, false);
    }

    float _radius = 1;

    ENGINE_CLASS(ParticleSystemKillWorldSpaceCircleController, ParticleSystemKillZoneBase)
};

/// Cuts every particle inside a rectangle around itself, in the system of a body that enters its trigger.
class ParticleSystemKillWorldSpaceRectangleController : public ParticleSystemKillZoneBase {
private:
    void CutAround(ParticleSystemPeriodicProximityKillController& cutter, engine::Vector3 position) override {
        cutter.CustomUpdateWithSize(position, _size, false, false);
    }

    /// x and z count.
    engine::Vector3 _size{1, 1, 1};

    ENGINE_CLASS(ParticleSystemKillWorldSpaceRectangleController, ParticleSystemKillZoneBase)
};

}  // namespace vantric
