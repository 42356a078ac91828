/*
 * Simulates particle emitters. `Play` sets a system emitting, `Stop` or the end of its cycle lets
 * it die out, and `FinishIfOver` stops it once nothing is left. Systems on the shared `Awake` list
 * advance in the particle phase; `Play`, `Emit` and `SetParticles` put a system there, and
 * stopping or disabling takes it off. A step moves the living particles before it emits new ones,
 * because `EmitRates` already gives the newborn their share of the step.
 */
#include "engine/particles/particle_system.h"

#include "engine/particles/particle_renderer.h"
#include "engine/scene/internal/running_list.h"
#include "engine/scene/lifetime.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

/// Keeps a cycle from being so short that one frame runs countless ones.
constexpr float ShortestCycle = 0.01f;

/// Advances the systems that have work, and holds the random numbers that they share.
class ParticleSystems : public System {
public:
    RunningList<ParticleSystem> Awake;
    // The complement of the seed gives a sequence other than the one that the seed itself would
    // start, yet one that is the same for the same seed.
    RandomSource Random{~World::Current().Options().Seed};

    void Run(Phase phase) override {
        if (phase != Phase::Particles) return;
        Awake.ForEach("Particles", [seconds = Time::Delta()](ParticleSystem& system) { system.Advance(seconds); });
    }
};

float FactorAt(const Curve& overLife, const Particle& particle) {
    // A curve without keys leaves the value as it is.
    return overLife.Keys().empty() ? 1 : overLife.Evaluate(particle.Life());
}

}  // namespace

#define WITH_OR_WITHOUT_CHILDREN(operation) ENGINE_OVERLOAD(operation), ENGINE_OVERLOAD(operation, bool)
ENGINE_DESCRIBE(ParticleSystem, Duration, Loop, PlayOnEnable, StartDelay, SimulationSpeed, SimulationSpace,
                MaxParticles, StopAction, EmissionEnabled, RateOverTime, RateOverDistance, Bursts, Shape, StartLifetime,
                StartSpeed, StartSize, StartColor, StartRotation, Spin, Tumble, Gravity, Drag, SizeOverLife,
                SpinOverLife, ColorOverLife, WITH_OR_WITHOUT_CHILDREN(Play), WITH_OR_WITHOUT_CHILDREN(Pause),
                WITH_OR_WITHOUT_CHILDREN(Stop), WITH_OR_WITHOUT_CHILDREN(Clear), WITH_OR_WITHOUT_CHILDREN(IsLive),
                IsPlaying, IsEmitting, IsPaused, ENGINE_OVERLOAD(Emit, int), ParticleCount, Advance)

template <class Action>
void ParticleSystem::ForEachSystem(bool withChildren, Action action) {
    const auto visit = [&](Component& component) {
        auto* system = CastTo<ParticleSystem>(&component);
        // A system that is disabled or inactive is passed over, even when it is the one that was
        // called.
        if (system && system->IsActiveAndEnabled()) action(*system);
        return false;
    };
    if (withChildren) {
        VisitComponents(Reach::Descendants, Inactive::Skip, visit);
    } else {
        visit(*this);
    }
}

void ParticleSystem::Play(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& system) {
        system.Wake();
        // A paused system goes on where it was, unless it is stopped, and a looping one that is
        // emitting is left undisturbed. Any other starts its cycle anew and keeps its living
        // particles.
        const bool resumes = std::exchange(system._isPaused, false) && system._stage != Stage::Stopped;
        if (resumes || (system.Loop && system._stage == Stage::Emitting)) return;
        system._stage = Stage::Emitting;
        // The delay is time before zero: with a `StartDelay` of 2 the clock starts at -2, and
        // `RunCycle` emits nothing until it has passed 0.
        system._time = -std::max(system.StartDelay, 0.0f);
        system._owed = 0;
        system._lastPosition.reset();
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& system) {
        system._isPaused = true;
        // Forgotten so that a move made during the pause does not count as travel and set off
        // `RateOverDistance`.
        system._lastPosition.reset();
    });
}

void ParticleSystem::Stop(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& system) {
        // A pause would hold the remaining particles still, and they could never die out.
        system._isPaused = false;
        if (system._stage == Stage::Emitting) system._stage = Stage::DyingOut;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& system) { system._particles.clear(); });
}

bool ParticleSystem::IsLive(bool withChildren) const {
    if (!withChildren) return _stage == Stage::Emitting || !_particles.empty();
    return VisitComponents(Reach::Descendants, Inactive::Skip, [](Component& component) {
        const auto* system = CastTo<ParticleSystem>(&component);
        return system && system->IsLive(false);
    });
}

void ParticleSystem::Emit(const ParticleOverrides& overrides, int count) {
    if (!IsActiveAndEnabled()) return;
    // Needed since a stopped system is not advanced. The stage stays as it is, so particles
    // emitted from a stopped system die without setting off the stop action.
    Wake();
    for (Particle& particle : Spawn(count)) {
        // Given values replace those that are ready for use, so a position or velocity here is in
        // the simulation space and not relative to the emitter in world space.
        particle.Position = overrides.Position.value_or(particle.Position);
        particle.Velocity = overrides.Velocity.value_or(particle.Velocity);
        particle.Rotation = overrides.Rotation.value_or(particle.Rotation);
        particle.StartColor = overrides.StartColor.value_or(particle.StartColor);
        particle.StartSize = overrides.StartSize.value_or(particle.StartSize);
        particle.StartLifetime = overrides.StartLifetime.value_or(particle.StartLifetime);
    }
}

void ParticleSystem::SetParticles(std::span<const Particle> particles) {
    if (!IsActiveAndEnabled()) return;
    Wake();
    // Front to back, since `particles` may be a part of the live ones.
    const size_t count = std::min<size_t>(particles.size(), std::max(MaxParticles, 0));
    // A part of the live particles is never longer than the whole, so the list grows, and may move
    // in memory, only for particles from elsewhere.
    if (count > _particles.size()) _particles.resize(count);
    for (size_t i = 0; i < count; ++i) _particles[i] = particles[i];
    // Cut last, as the particles to copy may stand in the part that goes.
    _particles.resize(count);
}

float ParticleSystem::CurrentSize(const Particle& particle) const {
    return particle.StartSize * FactorAt(SizeOverLife, particle);
}

Color ParticleSystem::CurrentColor(const Particle& particle) const {
    return particle.StartColor * ColorOverLife.Evaluate(particle.Life());
}

void ParticleSystem::Advance(float seconds) {
    if (_isPaused) return;
    seconds *= SimulationSpeed;
    // Refused before anything changes, since such a step would spread into every age and position.
    if (!std::isfinite(seconds)) throw Error("a particle step that is not finite was refused");
    // A negative speed makes the system stand still and does not run it backwards.
    seconds = std::max(seconds, 0.0f);
    MoveParticles(seconds);
    if (_stage == Stage::Emitting) RunCycle(seconds);
    FinishIfOver();
}

void ParticleSystem::WhenCreated() {
    if (!GetComponent<ParticleRenderer>()) AddComponent<ParticleRenderer>();
}

void ParticleSystem::WhenEnabled() {
    // Children are left out, as each has its own `PlayOnEnable`.
    if (PlayOnEnable) Play(false);
}

void ParticleSystem::WhenDisabled() {
    // Disabling ends everything at once and skips the stop action, which only `FinishIfOver`
    // carries out.
    _particles.clear();
    _stage = Stage::Stopped;
    _isPaused = false;
    GetSystem<ParticleSystems>().Awake.Remove(*this);
}

void ParticleSystem::Wake() {
    GetSystem<ParticleSystems>().Awake.Add(*this);
}

void ParticleSystem::MoveParticles(float seconds) {
    Vector3 pull = Vector3::Down * (Gravity * seconds);
    // Gravity points down in the world, so it is turned into the emitter's axes when the particles
    // live in those.
    if (SimulationSpace == Space::Self) pull = GetTransform().InverseTransformDirection(pull);
    // The exponential makes drag independent of the frame rate: at a drag of 1, two steps of half
    // a second keep 0.61 · 0.61 = 0.37 of the speed, as does one step of a second.
    const float speedKept = std::exp(-std::max(Drag, 0.0f) * seconds);
    for (Particle& particle : _particles) {
        particle.Age += seconds;
        particle.Velocity = particle.Velocity * speedKept + pull;
        // The velocity already holds the whole pull, so half is taken back to move at the step's
        // average. From rest, with a gravity of 10 and a step of 1 second, the speed becomes 10
        // and the way 5.
        particle.Position += (particle.Velocity - pull / 2) * seconds;
        particle.Rotation += particle.Spin * (FactorAt(SpinOverLife, particle) * seconds);
    }
    // Negated so that a lifetime that is not a number also ends the particle and does not keep it
    // for ever.
    std::erase_if(_particles, [](const Particle& particle) { return !(particle.Age < particle.StartLifetime); });
}

void ParticleSystem::RunCycle(float seconds) {
    const Vector3 position = GetTransform().Position();
    // In the first step after a start or a pause there is no last position, and the travel is
    // zero.
    const Vector3 travelled = position - std::exchange(_lastPosition, position).value_or(position);
    const float cycle = std::max(Duration, ShortestCycle);
    const float from = _time;
    const float to = Loop ? from + seconds : std::min(from + seconds, cycle);

    if (EmissionEnabled && to > 0) {
        // Only time after the delay counts: a step from -0.25 to 0.75 emits for 0.75 seconds.
        EmitRates(to - std::max(from, 0.0f), travelled);
        EmitBursts(from, std::min(to, cycle));
        // A looping step may run past the end. With a cycle of 5, a step from 4.9 to 5.2 fires the
        // bursts from 4.9 to 5, then those from 0 to 0.2.
        if (to > cycle) EmitBursts(0, std::min(to - cycle, cycle));
    }
    _time = Loop && to >= cycle ? Repeat(to, cycle) : to;
    if (!Loop && to >= cycle) _stage = Stage::DyingOut;
}

void ParticleSystem::EmitRates(float seconds, Vector3 travelled) {
    RandomSource& random = GetSystem<ParticleSystems>().Random;
    _owed += std::max(0.0f, RateOverTime.Pick(CycleFraction(), random) * seconds);
    _owed += std::max(0.0f, RateOverDistance.Pick(CycleFraction(), random) * travelled.Length());
    // Whole particles are born and the fraction is carried over: at 10 per second, steps of 0.25
    // seconds give 2, then 3. Those that find no room are not made up for later.
    const std::span<Particle> born = Spawn(FloorToInt(_owed));
    _owed -= std::floor(_owed);

    // Spread over the frame, so that a fast emitter leaves a line and not clumps.
    for (size_t i = 0; i < born.size(); ++i) {
        // Of four particles the first is three quarters of the step old and the last is new. In
        // world space each also moves back to where the emitter was at its birth.
        const float earliness = static_cast<float>(born.size() - 1 - i) / static_cast<float>(born.size());
        born[i].Age = seconds * earliness;
        born[i].Position += born[i].Velocity * born[i].Age;
        if (SimulationSpace == Space::World) born[i].Position -= travelled * earliness;
    }
}

void ParticleSystem::EmitBursts(float from, float to) {
    RandomSource& random = GetSystem<ParticleSystems>().Random;
    for (const ParticleBurst& burst : Bursts) {
        // The start is included and the end is not, so a burst on the border between two steps
        // fires once.
        if (from <= burst.Time && burst.Time < to) Spawn(RoundToInt(burst.Count.Pick(CycleFraction(), random)));
    }
}

std::span<Particle> ParticleSystem::Spawn(int count) {
    RandomSource& random = GetSystem<ParticleSystems>().Random;
    // An index, since adding may move the list in memory. The span returned holds only until the
    // list changes again, and is shorter than `count` when `MaxParticles` is reached.
    const size_t first = _particles.size();
    for (int i = 0; i < count && ParticleCount() < MaxParticles; ++i) _particles.push_back(MakeParticle(random));
    return std::span(_particles).subspan(first);
}

Particle ParticleSystem::MakeParticle(RandomSource& random) const {
    const float cycle = CycleFraction();
    const Ray launch = Shape.Pick(random);
    Particle particle;
    particle.Position = launch.Origin;
    particle.Velocity = launch.Direction * StartSpeed.Pick(cycle, random);
    // Tumbling particles start in a random pose and spin about a random axis. The others turn only
    // about the forward axis, the one angle that billboards show.
    particle.Rotation = Tumble ? random.Rotation().EulerAngles() : Vector3::Forward * StartRotation.Pick(cycle, random);
    particle.Spin = Tumble ? random.OnUnitSphere() : Vector3::Forward;
    particle.Spin *= Spin.Pick(cycle, random);
    particle.StartColor = StartColor.Pick(cycle, random);
    particle.StartSize = StartSize.Pick(cycle, random);
    particle.StartLifetime = StartLifetime.Pick(cycle, random);
    // World particles take the emitter's place, turn and scale once at birth, and its later moves
    // no longer touch them.
    if (SimulationSpace == Space::World) {
        const Transform& emitter = GetTransform();
        particle.Position = emitter.TransformPoint(particle.Position);
        particle.Velocity = emitter.TransformVector(particle.Velocity);
        particle.StartSize *= emitter.TransformVector(Vector3::Right).Length();
    }
    return particle;
}

float ParticleSystem::CycleFraction() const {
    return InverseLerp(0, Duration, _time);
}

void ParticleSystem::FinishIfOver() {
    // With a stop action the systems below must be done as well, because the action strikes the
    // whole object and would cut their particles off.
    const bool hasAction = _stage != Stage::Stopped && StopAction != ParticleStopAction::None;
    if (IsLive(hasAction)) return;
    _stage = Stage::Stopped;
    GetSystem<ParticleSystems>().Awake.Remove(*this);
    if (!hasAction) return;
    if (StopAction == ParticleStopAction::Destroy) {
        Destroy(GetSceneObject());
    } else {
        GetSceneObject().SetActive(false);
    }
}

}  // namespace engine
