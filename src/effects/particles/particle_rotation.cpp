/*
 * Turns particles to look at a target, blended with a base rotation by their horizontal distance
 * from it. Both components fill rotations at creation and read it by particle index, so a pass
 * first checks that the list is long enough. The periodic one works in MyTransform's space,
 * changes only particles within the radius and is switched off without a target. The other runs
 * each frame, compares particle positions with the target's world position directly and writes
 * every particle.
 */
#include "effects/particles/particle_rotation.h"

#include "core/util/timed_loop.h"

namespace vantric {

ENGINE_DESCRIBE(ParticleSystemPeriodicRotationController, ENGINE_OWN(MyTransform), ENGINE_OWN(PS), TargetTransform,
                UseCachedRotation, TargetRadius, YOffset, StrengthCurve, UpdateDelay, _currentDelay, SetTargetTransform,
                CustomUpdate)
ENGINE_DESCRIBE(ParticleSystemRotationController, ENGINE_OWN(PS), TargetTransform, TargetRadius, StrengthCurve)

namespace {

constexpr int DegreesInTurn = 360;

/// Whether each live particle has a base rotation; if not, the pass should end.
bool HasRotationForEach(const std::vector<engine::Quaternion>& rotations, const engine::ParticleSystem& ps,
                        const engine::Object* owner) {
    // The list is sized from MaxParticles at creation. With 100 entries, 100 particles pass and
    // 101 do not, which keeps rotations[i] within the list.
    if (std::ssize(rotations) >= ps.ParticleCount()) return true;
    engine::Log::Error(
        engine::Format("rotations has {0} entries for {1} particles.", rotations.size(), ps.ParticleCount()), owner);
    return false;
}

}  // namespace

std::vector<engine::Quaternion> RandomUprightRotations(const engine::ParticleSystem& ps) {
    // A negative maximum gives an empty list; cast directly, it would become a huge size.
    std::vector<engine::Quaternion> rotations(static_cast<size_t>(std::max(ps.MaxParticles, 0)));
    for (engine::Quaternion& rotation : rotations) {
        rotation = engine::Quaternion::Euler(0, static_cast<float>(engine::Random::Range(0, DegreesInTurn)), 0);
    }
    return rotations;
}

void ParticleSystemPeriodicRotationController::WhenCreated() {
    rotations = RandomUprightRotations(*PS);
    if (!TargetTransform) SetEnabled(false);
}

void ParticleSystemPeriodicRotationController::EachFrame() {
    if (IsPassDue(_currentDelay, UpdateDelay)) CustomUpdate();
}

void ParticleSystemPeriodicRotationController::SetTargetTransform(engine::Ref<engine::Transform> t) {
    TargetTransform = t;
    // Without a target the component has to be off, because EachFrame calls CustomUpdate, which
    // reads the target unchecked.
    SetEnabled(static_cast<bool>(t));
    if (!t) return;
    _currentDelay = 0;
    CustomUpdate();
}

void ParticleSystemPeriodicRotationController::CustomUpdate() {
    if (!HasRotationForEach(rotations, *PS, this)) return;
    const engine::Vector3 target = MyTransform->InverseTransformPoint(TargetTransform->Position());
    const float reach = TargetRadius * TargetRadius;
    const std::span<engine::Particle> particles = PS->Particles();
    for (size_t i = 0; i < particles.size(); ++i) {
        engine::Particle& particle = particles[i];
        const float dx = target.x - particle.Position.x;
        const float dz = target.z - particle.Position.z;
        const float squared = dx * dx + dz * dz;
        // Particles at or beyond the radius keep the rotation they have. A radius of 0 skips them
        // all, so the division below never meets it.
        if (squared >= reach) continue;
        // With a radius of 3, dx 0.9 and dz 1.2, squared is 2.25, the distance 1.5 and the share
        // 0.5, where the curve is read. The outer clamp holds a curve that overshoots within 0 to
        // 1.
        const float strength =
            engine::Clamp01(StrengthCurve.Evaluate(engine::Clamp01(std::sqrt(squared) / TargetRadius)));
        const engine::Quaternion look =
            engine::Quaternion::LookRotation({dx, YOffset + target.y - particle.Position.y, dz});
        // The cached base is whatever the particle holds now, including what an earlier pass
        // wrote, while rotations[i] stays the same from pass to pass.
        const engine::Quaternion base = UseCachedRotation ? engine::Quaternion::Euler(particle.Rotation) : rotations[i];
        particle.Rotation = -engine::Lerp(look, base, strength).EulerAngles();
    }
}

void ParticleSystemRotationController::WhenCreated() {
    rotations = RandomUprightRotations(*PS);
}

void ParticleSystemRotationController::EachFrame() {
    if (!TargetTransform || !HasRotationForEach(rotations, *PS, this)) return;
    const engine::Vector3 target = TargetTransform->Position();
    // The floor keeps a radius of 0 from becoming a division by zero.
    const float radius = std::max(TargetRadius, engine::MinimumLength);
    const std::span<engine::Particle> particles = PS->Particles();
    for (size_t i = 0; i < particles.size(); ++i) {
        engine::Particle& particle = particles[i];
        const engine::Vector3 toTarget = target - particle.Position;
        // Height is left out of the share but not out of the look direction. At a radius of 3, a
        // distance of 6 gives 2, clamped to 1, so the curve's end decides for everything farther
        // out.
        const float share = engine::Clamp01(std::sqrt(toTarget.x * toTarget.x + toTarget.z * toTarget.z) / radius);
        const float strength = engine::Clamp01(StrengthCurve.Evaluate(share));
        const engine::Quaternion look = engine::Quaternion::LookRotation(toTarget);
        particle.Rotation = -engine::Slerp(look, rotations[i], strength).EulerAngles();
    }
}

}  // namespace vantric
