#pragma once

#include "engine/particles/particle_values.h"
#include "engine/scene/transform.h"

namespace engine {

/// One live particle, in its system's simulation space. It goes once `Age` reaches `StartLifetime`.
struct Particle {
    Vector3 Position;
    Vector3 Velocity;
    /// Euler degrees. A billboard uses only z.
    Vector3 Rotation;
    /// Degrees a second.
    Vector3 Spin;
    Color StartColor = Color::White;
    float StartSize = 1;
    float StartLifetime = 1;
    float Age = 0;

    /// How much of its life is over, in 0..1.
    float Life() const { return StartLifetime > 0 ? Clamp01(Age / StartLifetime) : 1; }
};

/// What a caller decides about new particles, in simulation space. The system decides the rest.
struct ParticleOverrides {
    std::optional<Vector3> Position{};
    std::optional<Vector3> Velocity{};
    std::optional<Vector3> Rotation{};
    std::optional<Color> StartColor{};
    std::optional<float> StartSize{};
    std::optional<float> StartLifetime{};
};

/// What becomes of a system's object when it has played and its last particle, and its children's, is gone.
enum class ParticleStopAction { None, Deactivate, Destroy };
ENGINE_ENUM(ParticleStopAction, None, Deactivate, Destroy)

/// Emits and moves particles, on scaled time, after `AfterFrame`. The ParticleRenderer beside it draws them; without
/// one they are soft round billboards. The object's scale scales the whole effect. Disabling a system clears it, and
/// it neither plays nor emits until it is enabled again. Particles never draw on the game's random numbers.
class ParticleSystem : public BuiltInComponent {
public:
    /// The seconds of one cycle of emission.
    float Duration = 1;
    bool Loop = false;
    bool PlayOnEnable = true;
    float StartDelay = 0;
    float SimulationSpeed = 1;
    /// In `Self` the particles move with the object.
    Space SimulationSpace = Space::World;
    int MaxParticles = 1000;
    ParticleStopAction StopAction = ParticleStopAction::None;

    /// Switches the rates and bursts; `Emit` works regardless.
    bool EmissionEnabled = true;
    ParticleValue RateOverTime = 0;
    ParticleValue RateOverDistance = 0;
    std::vector<ParticleBurst> Bursts;
    ParticleShape Shape;

    ParticleValue StartLifetime = 1;
    ParticleValue StartSpeed = 1;
    ParticleValue StartSize = 1;
    ParticleColor StartColor;
    /// Degrees about z.
    ParticleValue StartRotation = 0;
    /// Degrees a second.
    ParticleValue Spin = 0;
    /// Whether each particle starts turned any way and spins about an axis of its own, as debris does.
    bool Tumble = false;

    /// Downwards in the world, in units a second squared.
    float Gravity = 0;
    /// The rate at which speed decays, per second.
    float Drag = 0;
    // Factors over a particle's life, 0..1. An empty curve changes nothing.
    Curve SizeOverLife;
    Curve SpinOverLife;
    Gradient ColorOverLife;

    // `withChildren` includes the systems on the objects below.

    /// Resumes from a pause, lets a running loop run on, and otherwise starts the cycle anew. Live particles stay.
    void Play(bool withChildren = true);
    /// Holds emission and particles still.
    void Pause(bool withChildren = true);
    /// Ends emission; the particles live on.
    void Stop(bool withChildren = true);
    /// Removes the particles.
    void Clear(bool withChildren = true);

    /// From `Play` until emission has ended and the last particle is gone, but not in a pause.
    bool IsPlaying() const { return _stage != Stage::Stopped && !_isPaused; }
    bool IsEmitting() const { return _stage == Stage::Emitting && !_isPaused; }
    bool IsPaused() const { return _isPaused; }
    /// Whether there are particles, or more to come.
    bool IsLive(bool withChildren = true) const;

    /// Emits at once, also while stopped, as far as `MaxParticles` allows.
    void Emit(int count) { Emit({}, count); }
    void Emit(const ParticleOverrides& overrides, int count = 1);

    /// Oldest first, to read and write in place. Good until the system next emits, clears or simulates.
    std::span<Particle> Particles() { return _particles; }
    std::span<const Particle> Particles() const { return _particles; }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }
    /// Replaces the live particles.
    void SetParticles(std::span<const Particle> particles);

    float CurrentSize(const Particle& particle) const;
    Color CurrentColor(const Particle& particle) const;

    /// Moves this system on by so many seconds, as every frame does.
    void Advance(float seconds);

private:
    enum class Stage { Stopped, Emitting, DyingOut };

    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

    template <class Action>
    void ForEachSystem(bool withChildren, Action action);
    void Wake();
    void MoveParticles(float seconds);
    void RunCycle(float seconds);
    void EmitRates(float seconds, Vector3 travelled);
    void EmitBursts(float from, float to);
    /// Gives the new ones.
    std::span<Particle> Spawn(int count);
    Particle MakeParticle(RandomSource& random) const;
    float CycleFraction() const;
    void FinishIfOver();

    std::vector<Particle> _particles;
    Stage _stage = Stage::Stopped;
    bool _isPaused = false;
    /// Seconds into the cycle; negative during the start delay.
    float _time = 0;
    /// The fraction of a particle that the rates have yet to emit.
    float _owed = 0;
    std::optional<Vector3> _lastPosition;

    ENGINE_CLASS(ParticleSystem, BuiltInComponent)
};

}  // namespace engine
