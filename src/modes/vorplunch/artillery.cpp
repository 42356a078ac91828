/*
 * Moves a projectile frame by frame, sweeps a sphere along the step it has just made, and acts on
 * what was hit. ShellGun uses one shell over and over: FireShell puts it at the muzzle, FlyShell
 * advances it and strikes, and a hit or the end of the routine's wait takes it back.
 */
#include "modes/vorplunch/artillery.h"

#include "modes/vorplunch/vorplunch_building.h"
#include "modes/vorplunch/vorplunch_core.h"
#include "modes/vorplunch/vorplunch_monster_growth.h"

namespace vantric {

namespace {

constexpr float ProjectileRadius = 0.2f;
constexpr size_t MostHits = 5;

}  // namespace

ENGINE_DESCRIBE(Artillery, HitVFX, HitMVFX, FireSFX, ImpactSFX)
ENGINE_DESCRIBE(ShellGun, CannonEnd, Shell, ShellVelocity, ShotVFX)

std::span<const engine::RaycastHit> Artillery::Fly(engine::Transform& projectile, float velocity,
                                                   engine::Vector3& lastPosition) {
    projectile.Translate(engine::Vector3::Forward * velocity * engine::Time::Delta());
    // Leaves the old position in from and the new one in lastPosition, so the sweep spans the
    // whole step. At 50 units per second and 0.02 seconds that is 1 unit, and a thin wall within
    // it is still found.
    const engine::Vector3 from = std::exchange(lastPosition, projectile.Position());
    engine::Physics::SphereCastAll({from, projectile.Forward()}, ProjectileRadius, Distance(from, lastPosition), _hits,
                                   ~engine::LayerMask::Of({"IgnoreRaycast"}));
    return std::span(_hits).first(std::min(_hits.size(), MostHits));
}

bool Artillery::Strike(engine::Collider& target, engine::Vector3 from) {
    if (target.HasTag("Player")) {
        ShowImpact(*HitMVFX, target, from);
        target.GetComponentInParent<Vorplunch_MonsterGrowth>()->GetSmaller();
        Vorplunch_Core::Instance()->CameraShake(0.1f, 0.2f);
        return true;
    }
    if (!target.HasTag("Wall")) return false;
    // The impact is shown first, as its point is an argument of Demolish.
    Vorplunch_Building::Demolish(target, ShowImpact(*HitVFX, target, from));
    return true;
}

engine::Vector3 Artillery::ShowImpact(engine::ParticleSystem& effect, const engine::Collider& target,
                                      engine::Vector3 from) {
    const engine::Vector3 point = target.ClosestPoint(from);
    effect.GetTransform().SetPosition(point);
    effect.Play();
    ImpactSFX->Play();
    return point;
}

engine::Routine ShellGun::FireShell() {
    Shell->SetPositionAndRotation(CannonEnd->Position(), CannonEnd->Rotation());
    // Otherwise the first sweep would start from where the previous shell ended.
    _lastShellPos = CannonEnd->Position();
    SetShellInFlight(true);
    Vorplunch_Core::Instance()->CameraShake(0.1f, 0.5f);
    ShotVFX->Play();
    FireSFX->Play();
    // The wait runs on after an early hit, so the next shot must not start within this second, or
    // its shell would be taken back too soon.
    co_await engine::Seconds(1);
    SetShellInFlight(false);
}

void ShellGun::FlyShell(Victims victims) {
    if (!_shootFired) return;
    for (const engine::RaycastHit& hit : Fly(*Shell, ShellVelocity, _lastShellPos)) {
        if (!Strike(*hit.Collider, _lastShellPos)) continue;
        SetShellInFlight(false);
        // With All, the rest of this frame's hits are struck even though the shell is already
        // hidden.
        if (victims == Victims::First) break;
    }
}

void ShellGun::SetShellInFlight(bool isInFlight) {
    _shootFired = isInFlight;
    Shell->GetSceneObject().SetActive(isInFlight);
}

}  // namespace vantric
