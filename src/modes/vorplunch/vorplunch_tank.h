#pragma once

#include "modes/vorplunch/artillery.h"

namespace vantric {

/// Sleeps until the monster comes near, then drives its route while its turret tracks the monster and fires.
/// It gives up for good once the monster is well past.
class Vorplunch_Tank : public ShellGun {
public:
    engine::Ref<engine::Transform> Body;
    engine::Ref<engine::Transform> Turret;
    /// The monster. The sensor sets it.
    engine::Ref<engine::Transform> Target;
    bool CanShoot = false;
    /// Degrees per physics step.
    float AimSpeed = 0;
    engine::RoutineHandle ShotingCRT;

    /// A machine-gun tank fires no shells, and does no harm.
    bool IsRapidFire = false;
    engine::Ref<engine::ParticleSystem> MachineGun;

    /// Over the recoil, each step multiplies the tilt by this curve and by the factor.
    engine::Curve ShotShaking;
    float ShotShakingFactor = 0;

    std::vector<engine::Ref<engine::Transform>> Waypoints;
    /// Units per physics step.
    float TankTopSpeed = 0;
    /// The speed gained or lost in a physics step.
    float TankAcceleration = 0;
    /// Degrees per second.
    float SteringSpeed = 0;

    void StartMoving();
    /// Heads for the next waypoint, or brakes after the last.
    void ChangePoint();
    /// Turns the turret by one step, and fires when it is on target. Across north it goes the long way round.
    void Aim();

    engine::Routine GotoPoint(engine::Vector3 point);
    engine::Routine Shoot();
    engine::Routine ShotShake();

private:
    void EachPhysicsStep() override;
    void EachFrame() override;
    void Drive();
    void SetMachineGunFiring(bool isFiring);

    float _tankSpeed = 0;
    /// One more than the index of the waypoint ahead.
    int _currentPoint = 0;
    bool _canMove = false;

    ENGINE_CLASS(Vorplunch_Tank, ShellGun)
};

/// The trigger around a tank: it wakes the tank, which aims while the monster is inside.
class Vorplunch_TankSensor : public engine::Component {
public:
    engine::Ref<Vorplunch_Tank> Tank;

private:
    void WhenTriggerEntered(engine::Collider& other) override;
    void WhenTriggerExited(engine::Collider& other) override;

    ENGINE_CLASS(Vorplunch_TankSensor, engine::Component)
};

}  // namespace vantric
