#pragma once

#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"

namespace vantric {

/// What tanks, cannons and helicopters share: the flight of a shell or rocket, and what it does where it lands.
class Artillery : public engine::Component {
public:
    /// Played where a building or the ground is hit.
    engine::Ref<engine::ParticleSystem> HitVFX;
    /// Played where the monster is hit.
    engine::Ref<engine::ParticleSystem> HitMVFX;
    engine::Ref<engine::AudioSource> FireSFX;
    engine::Ref<engine::AudioSource> ImpactSFX;

protected:
    Artillery() = default;

    /// Moves a projectile on by one frame and gives what it swept through, nearest first. The hits last until the next
    /// call.
    std::span<const engine::RaycastHit> Fly(engine::Transform& projectile, float velocity,
                                            engine::Vector3& lastPosition);

    /// Shrinks the monster, or breaks the building, that `target` belongs to. Answers false for anything else.
    bool Strike(engine::Collider& target, engine::Vector3 from);
    /// Plays an effect at the point of `target` nearest to `from`, with the sound of an impact, and gives that point.
    engine::Vector3 ShowImpact(engine::ParticleSystem& effect, const engine::Collider& target, engine::Vector3 from);

private:
    std::vector<engine::RaycastHit> _hits;

    ENGINE_CLASS(Artillery, engine::Component)
};

/// A gun with one shell, which it fires again and again.
class ShellGun : public Artillery {
public:
    /// The muzzle.
    engine::Ref<engine::Transform> CannonEnd;
    engine::Ref<engine::Transform> Shell;
    /// Units per second.
    float ShellVelocity = 0;
    engine::Ref<engine::ParticleSystem> ShotVFX;

protected:
    /// Which of the things that one frame's flight sweeps through are struck.
    enum class Victims { First, All };

    ShellGun() = default;

    bool IsShellInFlight() const { return _shootFired; }
    /// Fires the shell, and takes it back a second later.
    engine::Routine FireShell();
    void FlyShell(Victims victims);

private:
    void SetShellInFlight(bool isInFlight);

    bool _shootFired = false;
    engine::Vector3 _lastShellPos;

    ENGINE_CLASS(ShellGun, Artillery)
};

}  // namespace vantric
