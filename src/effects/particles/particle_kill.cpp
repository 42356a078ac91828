/*
 * Ends the life of particles near a point, then emits what each cut leaves behind. A pass walks
 * the particles of PS, Cut marks those in range and notes them in _cuts, and EmitForCuts plays the
 * notes back and empties the list. Periodic passes follow TargetTransform, and the component
 * switches itself off when it is given none. Kill zones come in another way: they find a cutter on
 * the entering body and run one pass around their own position.
 */
#include "effects/particles/particle_kill.h"

#include "core/util/timed_loop.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace vantric {

ENGINE_DESCRIBE(ParticleSystemPeriodicProximityKillController, CanKillParticles, ENGINE_OWN(MyTransform),
                ENGINE_OWN(PS), TargetTransform, TargetRadius, DeathPS, DeathPSTransform, DeathPSCount, NewPS,
                PositionOffset, UseForwardZAxis, UpdateDelay, _currentDelay, _useOverrideRadius, _overrideRadius,
                SetTargetTransform, CustomUpdate, ENGINE_OVERLOAD(CustomUpdateWithRadius, float),
                ENGINE_OVERLOAD(CustomUpdateWithRadius, engine::Vector3, float, bool, bool), CustomUpdateWithSize)
ENGINE_DESCRIBE(ParticleSystemKillZoneBase, _executeOnTriggerEnter, ENGINE_OWN(_transform), Execute)
ENGINE_DESCRIBE(ParticleSystemKillWorldSpaceCircleController, _radius)
ENGINE_DESCRIBE(ParticleSystemKillWorldSpaceRectangleController, _size)

void ParticleSystemPeriodicProximityKillController::WhenCreated() {
    // This capacity is also the limit that Cut checks, so noting cuts never allocates during a
    // pass. The clamp keeps a negative MaxParticles from turning into a huge size_t.
    _cuts.reserve(static_cast<size_t>(std::max(PS->MaxParticles, 0)));
    if (!TargetTransform) SetEnabled(false);
}

void ParticleSystemPeriodicProximityKillController::EachFrame() {
    if (!CanKillParticles) return;
    if (IsPassDue(_currentDelay, UpdateDelay)) CustomUpdate();
}

void ParticleSystemPeriodicProximityKillController::SetTargetTransform(engine::Ref<engine::Transform> t) {
    TargetTransform = t;
    SetEnabled(static_cast<bool>(t));
    if (!t) return;
    _currentDelay = 0;
    CustomUpdate();
}

void ParticleSystemPeriodicProximityKillController::CustomUpdate() {
    // TargetTransform must be set by now; EachFrame relies on the component being off without one.
    const engine::Vector3 target = TargetTransform->Position();
    // The target's height is replaced by PositionOffset.y, a world height: a target at (4, 9, 2)
    // with an offset of (1, 0.5, 0) gives (5, 0.5, 2) before the change of space.
    const engine::Vector3 point = MyTransform->InverseTransformPoint(
        {target.x + PositionOffset.x, PositionOffset.y, target.z + PositionOffset.z});
    // The override serves one pass: reading it also clears the flag, so the next periodic pass is
    // back at TargetRadius.
    const float radius = std::exchange(_useOverrideRadius, false) ? _overrideRadius : TargetRadius;
    const float reach = radius * radius;
    for (engine::Particle& particle : PS->Particles()) {
        if (UseForwardZAxis && particle.Position.z < point.z) continue;
        // The distance includes the particle's height, unlike in the overloads that take a
        // position, and a particle exactly at the radius survives.
        if ((particle.Position - point).LengthSquared() < reach) Cut(particle, true, true);
    }
    EmitForCuts();
}

void ParticleSystemPeriodicProximityKillController::CustomUpdateWithRadius(float radius) {
    _useOverrideRadius = true;
    _overrideRadius = radius;
    CustomUpdate();
}

void ParticleSystemPeriodicProximityKillController::CustomUpdateWithRadius(engine::Vector3 position, float radius,
                                                                           bool emitDeathPS, bool emitNewPS) {
    const engine::Vector3 point = FlatPointInSystem(position);
    const float reach = radius * radius;
    for (engine::Particle& particle : PS->Particles()) {
        const float dx = particle.Position.x - point.x;
        const float dz = particle.Position.z - point.z;
        if (dx * dx + dz * dz <= reach) Cut(particle, emitDeathPS, emitNewPS);
    }
    EmitForCuts();
}

void ParticleSystemPeriodicProximityKillController::CustomUpdateWithSize(engine::Vector3 position, engine::Vector3 size,
                                                                         bool emitDeathPS, bool emitNewPS) {
    const engine::Vector3 point = FlatPointInSystem(position);
    for (engine::Particle& particle : PS->Particles()) {
        // With size.x at 4 and point.x at 10, the cut runs from x 8 to 12, without 8 and 12
        // themselves.
        const bool isInside = std::abs(particle.Position.x - point.x) < size.x / 2 &&
                              std::abs(particle.Position.z - point.z) < size.z / 2;
        if (isInside) Cut(particle, emitDeathPS, emitNewPS);
    }
    EmitForCuts();
}

engine::Vector3 ParticleSystemPeriodicProximityKillController::FlatPointInSystem(engine::Vector3 world) const {
    return MyTransform->InverseTransformPoint({world.x, 0, world.z});
}

void ParticleSystemPeriodicProximityKillController::Cut(engine::Particle& particle, bool emitDeathPS, bool emitNewPS) {
    particle.StartLifetime = 0;
    const bool emitsDeath = emitDeathPS && DeathPS;
    const bool emitsNew = emitNewPS && NewPS;
    // A cut that leaves nothing is not noted, and one past the capacity still ends its particle
    // but emits nothing.
    if ((emitsDeath || emitsNew) && _cuts.size() < _cuts.capacity()) {
        _cuts.push_back({particle.Position, emitsDeath, emitsNew});
    }
}

void ParticleSystemPeriodicProximityKillController::EmitForCuts() {
    const engine::Vector3 origin = MyTransform->Position();
    for (const CutRecord& cut : _cuts) {
        if (cut.EmitsDeath) {
            // The cut is carried to the world by a shift alone: an origin of (10, 0, 5) and a cut
            // at (1, 0, 2) put the burst at (11, 0, 7). NewPS is given (1, 0, 2) unshifted.
            if (DeathPSTransform) DeathPSTransform->SetPosition(origin + cut.Position);
            DeathPS->Emit(DeathPSCount);
        }
        if (cut.EmitsNew) NewPS->Emit({.Position = cut.Position});
    }
    _cuts.clear();
}

void ParticleSystemKillZoneBase::WhenTriggerEntered(engine::Collider& other) {
    const engine::Ref<engine::Rigidbody> body = other.AttachedBody();
    if (!body) return;
    const auto cutter =
        body->GetComponentInChildren<ParticleSystemPeriodicProximityKillController>(engine::Inactive::Include);
    if (!cutter) return;
    // A body without a cutter has returned above, so the last one found stays for later calls of
    // Execute.
    _killController = cutter;
    if (_executeOnTriggerEnter) Execute();
}

void ParticleSystemKillZoneBase::Execute() {
    if (_killController) CutAround(*_killController, _transform->Position());
}

}  // namespace vantric
