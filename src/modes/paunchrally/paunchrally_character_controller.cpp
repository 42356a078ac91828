/*
 * Moves a racer's rigid body in physics steps, and settles collisions by comparing fat.
 * SetTargetDirection stores the steering, which EachPhysicsStep applies later unless a stun is
 * running. ChangeFat passes the new amount to the view and to listeners, and the same amount caps
 * the speed. A lost collision runs through ChangeFat, FallOver and Knockback, and ends with the
 * racer destroyed and the main controller asked for a new one.
 */
#include "modes/paunchrally/paunchrally_character_controller.h"

#include <cmath>

#include "engine/physics/physics.h"
#include "modes/paunchrally/paunchrally_ai_controller.h"
#include "modes/paunchrally/paunchrally_character_view_controller.h"
#include "modes/paunchrally/paunchrally_main_controller.h"
#include "publishing/china/main_player_mark.h"

namespace vantric {

using engine::Quaternion;
using engine::Vector3;

namespace {

constexpr float MinimumInput = 0.05f;
constexpr float FallImpulse = 10;
constexpr float FallStun = 2;
constexpr float RagdollImpulse = 200;
/// How long the fallen look stays, and how long until the team comes back.
constexpr float FallenSeconds = 2;
constexpr float FloorReach = 1;

/// Whether the collider, or an object above it, is ground kept for another team.
bool IsOtherTeamsFloor(const engine::Collider& collider, int team) {
    bool isBarred = false;
    collider.VisitComponents(engine::Reach::Ancestors, engine::Inactive::Include, [&](engine::Component& component) {
        const auto* floor = dynamic_cast<const IPaunchRallyTeamFloor*>(&component);
        if (floor && floor->RestrictedToTeam() != team) isBarred = true;
        return isBarred;
    });
    return isBarred;
}

}  // namespace

ENGINE_DESCRIBE(PaunchRallyCharacterController, MyRigidbody, MaxMovementSpeed, Acceleration, Drag, TurnSpeed, FloorMask,
                MaxSpeedOverFatCurve, Team, ViewController, Ragdoll, ENGINE_OWN(MyRigidbody), TargetDirection,
                SetTargetDirection, CurrentFatAmount, ChangeFat, Knockback, FallOver, FallOverTest, StunlockTime,
                _targetMovementDirection, _targetMovementAmount, _currentFatAmount, _stunlockTime)

void PaunchRallyCharacterController::SetTargetDirection(Vector3 direction) {
    const float length = direction.Length();
    if (length < MinimumInput) {
        _targetMovementAmount = 0;
        _targetMovementDirection = Vector3::Zero;
        return;
    }
    _targetMovementAmount = std::min(1.0f, length);
    _targetMovementDirection = direction / _targetMovementAmount;
}

bool PaunchRallyCharacterController::ChangeFat(float amount) {
    // Taking 5 from 2 leaves 0; the view and the listeners are told even if nothing changed.
    _currentFatAmount = std::max(0.0f, _currentFatAmount + amount);
    ViewController->SetFat(_currentFatAmount);
    OnFatAmountChange.Invoke(_currentFatAmount);
    return true;
}

void PaunchRallyCharacterController::Knockback(Vector3 normal, float time) {
    MyRigidbody->AddForce(normal, engine::ForceMode::Impulse);
    _stunlockTime = time;
}

void PaunchRallyCharacterController::FallOver(Vector3 normal) {
    Knockback(normal * FallImpulse, FallStun);
    ViewController->Bounce();
    const engine::Ref<engine::SceneObject> view = ViewController->GetSceneObject();
    // Unparented before the racer is destroyed, or the view and the ragdoll below it would go too.
    ViewController->GetTransform().SetParent(nullptr);
    engine::Destroy(GetSceneObject());

    Ragdoll->Die();
    Ragdoll->RagdollRootObject->GetComponent<engine::Rigidbody>()->AddForce((normal + Vector3::Up) * RagdollImpulse,
                                                                            engine::ForceMode::Impulse);
    engine::Destroy(view, FallenSeconds);

    if (const auto race = PaunchRallyMainController::Instance()) race->RespawnAfter(Team, FallenSeconds);
}

bool PaunchRallyCharacterController::HasFloorAhead(Vector3 velocity, float seconds) const {
    // At 5 units per second and a step of 0.02 s the ray starts 0.1 units ahead of the body and
    // reaches 1 unit down.
    const engine::Ray down(MyRigidbody->Position() + velocity * seconds, Vector3::Down);
    const auto hit = engine::Physics::Raycast(down, FloorReach, FloorMask);
    return hit && !IsOtherTeamsFloor(*hit->Collider, Team);
}

void PaunchRallyCharacterController::WhenCreated() {
    if (GetComponent<PaunchRallyAiController>()) return;
    GetSceneObject().AddComponent<MainPlayerMark>(
        [this](MainPlayerMark& mark) { mark.charactorController = engine::Ref(this); });
}

void PaunchRallyCharacterController::EachFrame() {
    const float speed = MyRigidbody->Velocity().WithY(0).Length();
    ViewController->SetSpeed(engine::Clamp01(speed / MaxMovementSpeed));
}

void PaunchRallyCharacterController::EachPhysicsStep() {
    const float dt = engine::Time::Delta();
    Vector3 direction;
    float amount = 0;
    if (_stunlockTime > 0) {
        // On the step that ends the stun there is no steering yet, but the drag below already
        // acts.
        _stunlockTime -= dt;
    } else {
        direction = _targetMovementDirection;
        amount = _targetMovementAmount;
    }

    const Vector3 velocity = MyRigidbody->Velocity();
    // The part of the velocity along the steering: moving at (3, 0, 4) and steering to (1, 0, 0)
    // gives 3, with (0, 4) left as sideways. Without input the direction is zero, so all of it is
    // sideways and the drag slows the racer down.
    const float forward = direction.x * velocity.x + direction.z * velocity.z;
    float sideX = velocity.x - direction.x * forward;
    float sideZ = velocity.z - direction.z * forward;
    // A stunned racer slides on: its push is all sideways.
    if (_stunlockTime <= 0) {
        // With Drag 6 and 0.02 s, exp(-0.12) keeps about 89 percent; the loss per second doesn't
        // depend on the step length.
        const float damping = std::exp(-dt * Drag);
        sideX *= damping;
        sideZ *= damping;
    }
    // With the default curve, fat 1 caps the forward speed at 0.3 · 5 = 1.5; a faster racer is cut
    // to that at once.
    const float limit = MaxSpeedOverFatCurve.Evaluate(_currentFatAmount) * MaxMovementSpeed;
    const float newForward = std::min(forward + amount * dt * Acceleration, limit);
    const Vector3 candidate{sideX + direction.x * newForward, velocity.y, sideZ + direction.z * newForward};
    MyRigidbody->SetVelocity(HasFloorAhead(candidate, dt) ? candidate : Vector3::Zero);

    Quaternion rotation = Quaternion::LookRotation((MyRigidbody->Rotation() * Vector3::Forward).WithY(0).Normalized());
    if (amount > 0) rotation = engine::RotateTowards(rotation, Quaternion::LookRotation(direction), TurnSpeed * dt);
    MyRigidbody->MoveRotation(rotation);
    MyRigidbody->SetAngularVelocity(Vector3::Zero);
}

void PaunchRallyCharacterController::WhenCollisionEntered(const engine::Collision& collision) {
    if (_stunlockTime > 0 || !collision.OtherBody) return;
    const auto other = collision.OtherBody->GetComponent<PaunchRallyCharacterController>();
    // Each racer judges only its own fall: of 2 and 3 the one with 2 goes down, and between equals
    // neither does.
    if (!other || other->CurrentFatAmount() <= _currentFatAmount) return;
    // Emptied while the listeners are still attached, so for the player the camera's zoom goal
    // returns to 0 before the racer is gone.
    ChangeFat(-_currentFatAmount);
    FallOver(collision.Normal);
}

}  // namespace vantric
