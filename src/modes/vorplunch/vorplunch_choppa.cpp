/*
 * A sensor hands the helicopter its target and starts a timed take-off, after which the helicopter
 * trails the monster and launches rockets in pairs. Routines handle the timing, the physics step
 * moves the rotors and the anchor, and the frame update flies the rockets. _canFly switches the
 * rotors on and _canShoot the pursuit, while each rocket has a flag that is set from launch to
 * impact. Hitting a wall ends all of this and destroys the anchor.
 */
#include "modes/vorplunch/vorplunch_choppa.h"

#include "modes/vorplunch/vorplunch_building.h"
#include "modes/vorplunch/vorplunch_core.h"

namespace vantric {

namespace {

using engine::Quaternion;
using engine::Vector3;

// The shares of the way to its station and its heading that the helicopter makes up in a physics step.
constexpr float FollowRate = 0.02f;
constexpr float TurnRate = 0.03f;

}  // namespace

ENGINE_DESCRIBE(Vorplunch_Choppa, FlorPositionTrans, HeightPositionTrans, BodyRotTrans, HeliHeight, HeliAnimator,
                Target, MainPropTrans, SidePropTrans, PropSpeed, PropAcc, Rocket1, Rocket2, Rocket1Start, Rocket2Start,
                RocketVelocity, HeliDust, DedVFX, MachineGun1, MachineGun2, Fire2SFX, StartHeli, FireRocket)
ENGINE_DESCRIBE(Vorplunch_ChoppaSensor, Heli)

void Vorplunch_Choppa::StartHeli() {
    _canFly = true;
    StartRoutine(HeliStarter());
}

void Vorplunch_Choppa::FireRocket() {
    if (!_rocket1Fired) {
        Launch(*Rocket1, *Rocket1Start, _rocket1Fired, _lastRocket1Pos);
    } else if (!_rocket2Fired) {
        Launch(*Rocket2, *Rocket2Start, _rocket2Fired, _lastRocket2Pos);
    }
}

engine::Routine Vorplunch_Choppa::HeliStarter() {
    StartRoutine(HeliProps());
    co_await engine::Seconds(0.3f);
    HeliDust->Play();
    co_await engine::Seconds(1.2f);
    // The levelling takes 2 seconds and the climb starts after 1, so the two overlap. From the
    // start to the hover it is 0.3 + 1.2 + 1 + 3 = 5.5 seconds.
    engine::Tweens::Rotate(BodyRotTrans, BodyRotTrans->Euler().WithZ(0), 2);
    co_await engine::Seconds(1);
    engine::Tweens::MoveAxis(HeightPositionTrans, 1, HeliHeight, 3);
    co_await engine::Seconds(3);

    HeliAnimator->Play("Vorplunch_Heli_Hover");
    // Started without a sensor, it only hovers.
    if (!Target) co_return;
    _canShoot = true;
    // Only z is kept, so the station has the monster's own x and y. With the monster at z 10 and
    // the helicopter at z 40 this is -30, and a monster at z 50 puts the station at 50 + 30 = 80.
    _distance = {0, 0, Target->Position().z - GetTransform().Position().z};
    MachineGun1->Play();
    MachineGun2->Play();
    Fire2SFX->Play();
    StartRoutine(RocketsLanser());
}

engine::Routine Vorplunch_Choppa::HeliProps() {
    while (_mainPropSpeed < PropSpeed) {
        // The last gain may carry the speed past PropSpeed, by less than one frame's worth.
        _mainPropSpeed += PropAcc * engine::Time::Delta();
        co_await engine::NextFrame();
    }
}

engine::Routine Vorplunch_Choppa::RocketsLanser() {
    co_await engine::Seconds(1);
    while (_canShoot) {
        // With one rocket still in flight, the pair shrinks to the one that is free.
        FireRocket();
        co_await engine::Seconds(0.2f);
        FireRocket();
        co_await engine::Seconds(3);
    }
}

void Vorplunch_Choppa::EachPhysicsStep() {
    if (_canFly) {
        SidePropTrans->SetLocalEuler(SidePropTrans->LocalEuler() + Vector3{0, 0, _mainPropSpeed});
        MainPropTrans->SetLocalEuler(MainPropTrans->LocalEuler() + Vector3{0, _mainPropSpeed, 0});
    }
    if (_canShoot) KeepStation();
}

void Vorplunch_Choppa::EachFrame() {
    if (_rocket1Fired) FlyRocket(*Rocket1, _rocket1Fired, _lastRocket1Pos);
    if (_rocket2Fired) FlyRocket(*Rocket2, _rocket2Fired, _lastRocket2Pos);
}

void Vorplunch_Choppa::WhenTriggerEntered(engine::Collider& other) {
    if (!other.HasTag("Wall")) return;
    Vorplunch_Building::Demolish(other, ShowImpact(*DedVFX, other, BodyRotTrans->Position()));
    Fire2SFX->Stop();
    _canShoot = false;
    _canFly = false;
    // A take-off still under way would otherwise set _canShoot again after the crash.
    StopAllRoutines();
    // No frame moves the rockets once the helicopter is gone.
    Rocket1->GetSceneObject().SetActive(false);
    Rocket2->GetSceneObject().SetActive(false);
    _rocket1Fired = false;
    _rocket2Fired = false;
    engine::Destroy(FlorPositionTrans->GetSceneObject());
}

void Vorplunch_Choppa::KeepStation() {
    engine::Transform& anchor = *FlorPositionTrans;
    const Vector3 monster = Target->Position();
    anchor.SetPosition(Lerp(anchor.Position(), monster - _distance, FollowRate));
    // Only the yaw is taken from this direction; the anchor keeps its pitch and roll.
    const float awayYaw = Quaternion::LookRotation(anchor.Position() - monster).EulerAngles().y;
    anchor.SetRotation(Lerp(anchor.Rotation(), Quaternion::Euler(anchor.Euler().WithY(awayYaw)), TurnRate));

    // Both guns share the aim of the first. Its forward runs from a point one unit to the
    // monster's left towards the gun, so it points away from the monster.
    const Quaternion aim = Quaternion::LookRotation(MachineGun1->GetTransform().Position() - monster + Target->Right());
    MachineGun1->GetTransform().SetRotation(aim);
    MachineGun2->GetTransform().SetRotation(aim);
}

void Vorplunch_Choppa::Launch(engine::Transform& rocket, const engine::Transform& start, bool& isFired,
                              Vector3& lastPosition) {
    lastPosition = start.Position();
    rocket.SetPositionAndRotation(lastPosition,
                                  Quaternion::LookRotation(Target->Position() + Vector3::Up - lastPosition));
    rocket.GetSceneObject().SetActive(true);
    isFired = true;
    FireSFX->Play();
}

void Vorplunch_Choppa::FlyRocket(engine::Transform& rocket, bool& isFired, Vector3& lastPosition) {
    for (const engine::RaycastHit& hit : Fly(rocket, RocketVelocity, lastPosition)) {
        // The ground is tried only when Strike refuses the target. Hits refused by both are passed
        // over, and the first one accepted ends the flight.
        if (!Strike(*hit.Collider, lastPosition) && !StrikeGround(*hit.Collider, lastPosition)) continue;
        rocket.GetSceneObject().SetActive(false);
        isFired = false;
        return;
    }
}

bool Vorplunch_Choppa::StrikeGround(engine::Collider& target, Vector3 from) {
    if (!target.HasTag("Ground")) return false;
    ShowImpact(*HitVFX, target, from);
    Vorplunch_Core::Instance()->CameraShake(0.1f, 0.5f);
    return true;
}

void Vorplunch_ChoppaSensor::WhenTriggerEntered(engine::Collider& other) {
    if (!other.HasTag("Player") || !Heli) return;
    // Target has to be in place before the start, since HeliStarter gives up the pursuit without
    // it.
    Heli->Target = other.GetTransform();
    Heli->StartHeli();
}

}  // namespace vantric
