#pragma once

#include "effects/physics/generic_ragdoll.h"
#include "engine/physics/collision.h"

namespace vantric {

class PaunchRallyCharacterViewController;

/// A floor piece that only one team's racers may stand on.
class IPaunchRallyTeamFloor {
public:
    virtual ~IPaunchRallyTeamFloor() = default;
    virtual int RestrictedToTeam() const = 0;
};

/// A racer's body: it turns a steering direction into velocity, keeps upright, stops at edges and at other teams'
/// bridges, carries the fat that slows it and breaks walls, and falls over when a fatter racer hits it.
/// The player's racer is the one without a rival's brain beside it.
class PaunchRallyCharacterController : public engine::Component {
public:
    /// Told the new fat after every change.
    engine::ListenerList<float> OnFatAmountChange;

    engine::Ref<engine::Rigidbody> MyRigidbody;
    /// Units per second at zero fat.
    float MaxMovementSpeed = 5;
    /// Units per second squared at full input.
    float Acceleration = 12;
    /// Per second: how fast the sideways velocity dies away.
    float Drag = 6;
    /// Degrees per second.
    float TurnSpeed = 540;
    engine::LayerMask FloorMask = engine::LayerMask::Everything;
    /// The share of the top speed that a racer keeps at so much fat.
    engine::Curve MaxSpeedOverFatCurve = engine::Curve::Linear(0, 1, 1, 0.3f);
    /// 0 is the player's team.
    int Team = 0;
    engine::Ref<PaunchRallyCharacterViewController> ViewController;
    /// It lies below the view, which outlives the racer by a while after a fall.
    engine::Ref<GenericRagdoll> Ragdoll;

    /// Longer than 1 is taken as 1; shorter than 0.05 as none.
    void SetTargetDirection(engine::Vector3 direction);
    engine::Vector3 TargetDirection() const { return _targetMovementDirection * _targetMovementAmount; }
    float CurrentFatAmount() const { return _currentFatAmount; }
    /// Never leaves less than 0. Always answers true.
    bool ChangeFat(float amount);
    /// An impulse, and seconds without steering, replacing what remains of an earlier stun.
    void Knockback(engine::Vector3 normal, float time);
    /// Leaves a ragdoll behind for a while, and the race brings the team back.
    void FallOver(engine::Vector3 normal);
    void FallOverTest() { FallOver(engine::Vector3::Zero); }
    float StunlockTime() const { return _stunlockTime; }

    /// Where a velocity would carry the racer in one step has ground under it that its team may use.
    bool HasFloorAhead(engine::Vector3 velocity, float seconds) const;

private:
    void WhenCreated() override;
    void EachFrame() override;
    void EachPhysicsStep() override;
    void WhenCollisionEntered(const engine::Collision& collision) override;

    engine::Vector3 _targetMovementDirection;
    float _targetMovementAmount = 0;
    float _currentFatAmount = 0;
    float _stunlockTime = 0;

    ENGINE_CLASS(PaunchRallyCharacterController, engine::Component)
};

}  // namespace vantric
