/*
 * Drives a tank along its waypoints while its turret tracks the target and shoots. The sensor sets
 * Target and calls StartMoving; from then on the physics step aims and drives, and the frame step
 * moves the shell and decides when to give up. Hull turns, shots and recoil run as routines beside
 * those steps. CanShoot gates the aiming as well as the firing, and the sensor, Aim and Shoot all
 * write it.
 */
#include "modes/vorplunch/vorplunch_tank.h"

namespace vantric {

namespace {

constexpr float WaypointReach = 2;
constexpr float GiveUpLead = 15;
constexpr int RecoilSteps = 50;

float YawOf(engine::Vector3 direction) {
    return engine::Quaternion::LookRotation(direction).EulerAngles().y;
}

/// The pitch (x) and roll (z) that rock a body away from a turret at this yaw.
engine::Vector3 RecoilTilt(float turretYaw) {
    // Runs from -1 at 0 degrees through 0 at 90 to 1 at 180, on either side. A turret at yaw 0
    // thus gives pitch -1 and roll 0, and one at yaw 90 gives pitch 0 and roll 1.
    const auto wave = [](float degrees) { return std::abs(engine::DeltaAngle(0, degrees)) / 90 - 1; };
    return {wave(turretYaw), 0, wave(turretYaw + 90)};
}

}  // namespace

ENGINE_DESCRIBE(Vorplunch_Tank, Body, Turret, Target, CanShoot, AimSpeed, IsRapidFire, MachineGun, ShotShaking,
                ShotShakingFactor, Waypoints, TankTopSpeed, TankAcceleration, SteringSpeed, StartMoving, ChangePoint,
                Aim)
ENGINE_DESCRIBE(Vorplunch_TankSensor, Tank)

void Vorplunch_Tank::StartMoving() {
    if (_canMove) return;
    CanShoot = true;
    _canMove = true;
    ChangePoint();
}

void Vorplunch_Tank::ChangePoint() {
    if (_currentPoint < std::ssize(Waypoints)) {
        StartRoutine(GotoPoint(Waypoints[_currentPoint]->Position()));
    } else {
        _canMove = false;
    }
    ++_currentPoint;
}

void Vorplunch_Tank::Aim() {
    if (!Target) return;
    const engine::Vector3 angles = Turret->Euler();
    const float wanted = YawOf(Target->Position() - Body->Position());
    const float yaw = engine::MoveTowards(angles.y, wanted, AimSpeed);
    Turret->SetEuler(angles.WithY(yaw));

    // MoveTowards lands exactly on its goal once that is within a step, so comparing the floats
    // with == works.
    const bool isOnTarget = yaw == wanted;
    SetMachineGunFiring(isOnTarget && IsRapidFire);
    if (isOnTarget && !IsRapidFire && !ShotingCRT) {
        ShotingCRT = StartRoutine(Shoot());
        // The turret holds still during the shot, because the physics step skips Aim while this is
        // false.
        CanShoot = false;
    }
}

engine::Routine Vorplunch_Tank::GotoPoint(engine::Vector3 point) {
    const engine::Vector3 direction = point - Body->Position();
    const engine::Vector3 start = Body->Euler();
    const float turn = engine::DeltaAngle(start.y, YawOf(direction));
    const float step = SteringSpeed * engine::Time::Delta();
    // Without a positive step, the turned angle would never grow and the loop might not end.
    if (step <= 0) co_return;
    for (float turned = 0; turned < std::abs(turn) && Angle(Body->Forward(), direction) > 1; turned += step) {
        Body->SetEuler(start.WithY(Body->Euler().y + step * engine::Sign(turn)));
        co_await engine::NextFrame();
    }
}

engine::Routine Vorplunch_Tank::Shoot() {
    co_await engine::Seconds(0.5f);
    StartRoutine(ShotShake());
    co_await FireShell();
    co_await engine::Seconds(0.5f);
    CanShoot = true;
}

engine::Routine Vorplunch_Tank::ShotShake() {
    engine::Vector3 tilt = RecoilTilt(Turret->LocalEuler().y);
    for (int step = 0; step < RecoilSteps; ++step) {
        co_await engine::Seconds(0.01f);
        tilt *= ShotShaking.Evaluate(static_cast<float>(step) / RecoilSteps) * ShotShakingFactor;
        // The yaw is read afresh in each step, so that a hull turn in progress survives the
        // recoil.
        Body->SetLocalEuler(tilt.WithY(Body->LocalEuler().y));
    }
}

void Vorplunch_Tank::EachPhysicsStep() {
    if (CanShoot) Aim();
    Drive();
}

void Vorplunch_Tank::EachFrame() {
    FlyShell(Victims::First);
    if (!Target || Target->Position().z <= Body->Position().z + GiveUpLead) return;
    SetMachineGunFiring(false);
    engine::Destroy(this);
}

void Vorplunch_Tank::Drive() {
    if (_canMove) {
        // ChangePoint has already moved the index on, so the waypoint ahead is at _currentPoint -
        // 1. StartMoving calls it before the first drive, which keeps this index from being -1.
        if (Distance(Body->Position(), Waypoints.at(_currentPoint - 1)->Position()) < WaypointReach) ChangePoint();
        if (_tankSpeed < TankTopSpeed) _tankSpeed = std::min(_tankSpeed + TankAcceleration, TankTopSpeed);
    } else {
        _tankSpeed = std::max(_tankSpeed - TankAcceleration, 0.0f);
    }
    if (_tankSpeed > 0) Body->Translate(engine::Vector3::Forward * _tankSpeed);
}

void Vorplunch_Tank::SetMachineGunFiring(bool isFiring) {
    // Aim calls this step after step, so it acts only on a change and does not restart the sound.
    if (!MachineGun || MachineGun->IsEmitting() == isFiring) return;
    if (isFiring) {
        MachineGun->Play();
        FireSFX->Play();
    } else {
        MachineGun->Stop();
        FireSFX->Stop();
    }
}

void Vorplunch_TankSensor::WhenTriggerEntered(engine::Collider& other) {
    if (!other.HasTag("Player") || !Tank || !Tank->IsActiveAndEnabled()) return;
    Tank->Target = other.GetTransform();
    Tank->StartMoving();
}

void Vorplunch_TankSensor::WhenTriggerExited(engine::Collider& other) {
    if (other.HasTag("Player") && Tank) Tank->CanShoot = false;
}

}  // namespace vantric
