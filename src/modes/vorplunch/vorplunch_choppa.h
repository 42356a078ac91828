#pragma once

#include "engine/animation/animator.h"
#include "modes/vorplunch/artillery.h"

namespace vantric {

/// A helicopter. It takes off when the monster comes near, keeps its distance, and fires pairs of rockets until it
/// flies into a building.
class Vorplunch_Choppa : public Artillery {
public:
    /// The anchor on the ground below it. It faces away from the monster, and is destroyed in a crash.
    engine::Ref<engine::Transform> FlorPositionTrans;
    engine::Ref<engine::Transform> HeightPositionTrans;
    engine::Ref<engine::Transform> BodyRotTrans;
    /// The world height at which it flies.
    float HeliHeight = 0;
    engine::Ref<engine::Animator> HeliAnimator;
    /// The monster. The sensor sets it.
    engine::Ref<engine::Transform> Target;

    engine::Ref<engine::Transform> MainPropTrans;
    engine::Ref<engine::Transform> SidePropTrans;
    /// The rotors' top speed in degrees per physics step, and how much of it they gain in a second.
    float PropSpeed = 0;
    float PropAcc = 0;

    engine::Ref<engine::Transform> Rocket1;
    engine::Ref<engine::Transform> Rocket2;
    engine::Ref<engine::Transform> Rocket1Start;
    engine::Ref<engine::Transform> Rocket2Start;
    /// Units per second.
    float RocketVelocity = 0;

    engine::Ref<engine::ParticleSystem> HeliDust;
    engine::Ref<engine::ParticleSystem> DedVFX;
    // The machine guns are a show, and do no harm.
    engine::Ref<engine::ParticleSystem> MachineGun1;
    engine::Ref<engine::ParticleSystem> MachineGun2;
    engine::Ref<engine::AudioSource> Fire2SFX;

    void StartHeli();
    /// Launches a rocket, unless both are in flight.
    void FireRocket();

    engine::Routine HeliStarter();
    engine::Routine HeliProps();
    engine::Routine RocketsLanser();

private:
    void EachPhysicsStep() override;
    void EachFrame() override;
    void WhenTriggerEntered(engine::Collider& other) override;

    void KeepStation();
    void Launch(engine::Transform& rocket, const engine::Transform& start, bool& isFired,
                engine::Vector3& lastPosition);
    void FlyRocket(engine::Transform& rocket, bool& isFired, engine::Vector3& lastPosition);
    bool StrikeGround(engine::Collider& target, engine::Vector3 from);

    bool _canFly = false;
    bool _canShoot = false;
    float _mainPropSpeed = 0;
    /// From the helicopter to the monster, along the street.
    engine::Vector3 _distance;
    bool _rocket1Fired = false;
    bool _rocket2Fired = false;
    engine::Vector3 _lastRocket1Pos;
    engine::Vector3 _lastRocket2Pos;

    ENGINE_CLASS(Vorplunch_Choppa, Artillery)
};

/// The trigger that makes a helicopter take off.
class Vorplunch_ChoppaSensor : public engine::Component {
public:
    engine::Ref<Vorplunch_Choppa> Heli;

private:
    void WhenTriggerEntered(engine::Collider& other) override;

    ENGINE_CLASS(Vorplunch_ChoppaSensor, engine::Component)
};

}  // namespace vantric
