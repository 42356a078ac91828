/*
 * Runs a pooled glass from standing on its parent to being flung by a ball and despawned. Enabling
 * undoes the last fling and records the parent, a ball contact applies a random force and spin,
 * and SetParent detaches or reattaches the glass and tells listeners. Once it is detached and out
 * of view, the glass is handed to the glass manager. HasParent is the state that SetParent and the
 * visibility check rely on.
 */
#include "modes/shardvolley/shardvolley_glass.h"

#include "core/services/camera_manager.h"
#include "core/services/pool.h"
#include "modes/shardvolley/shardvolley_ball.h"
#include "modes/shardvolley/shardvolley_face_controller.h"
#include "modes/shardvolley/shardvolley_glass_manager.h"

namespace vantric {

using engine::Random;
using engine::Vector3;

ENGINE_DESCRIBE(ShardVolleyGlass, ENGINE_OWN(MyTransform), ENGINE_OWN(MyRigidbody), ForceRange, RotationRange, UpRange,
                RotateScript, OnCollideWithBall, UseForceToCamera, ForceToCameraHemisphereAngle,
                UseForceToCameraTurnsOffGravity, ForceToCameraHemisphereAdditionVector, MyParent, YVelocityThreshold,
                HasParent, UseVelocityYThreshold, AllowVolumeSetParent, RBVel, RBAngVel, SetParent, CustomDestroy)

namespace {

/// Below this vertical speed a glass inside the volume counts as settled on the turntable.
constexpr float SettledVerticalSpeed = 0.25f;

}  // namespace

void ShardVolleyGlass::WhenCreated() {
    // Remembered because a fling towards the camera may turn gravity off, and the next enabling
    // has to restore the original setting.
    _usesGravity = MyRigidbody->UseGravity();
}

void ShardVolleyGlass::WhenEnabled() {
    RestoreFromFling();
    // The parent at this moment is the one the glass returns to later, so it must be placed under
    // it before being enabled.
    MyParent = MyTransform->Parent();
    HasParent = true;
    // Raised even if HasParent was already true, so listeners such as the face reset on each
    // reuse.
    OnHasParentChanged.Invoke(true);
}

void ShardVolleyGlass::RestoreFromFling() {
    if (const auto collider = GetComponent<engine::Collider>()) collider->SetEnabled(true);
    MyRigidbody->SetUseGravity(_usesGravity);
    if (RotateScript) RotateScript->IsChanceRollToWatchInCamera = false;
}

void ShardVolleyGlass::WhenDisabled() {
    // A pooled glass would otherwise carry its last motion into its next use.
    MyRigidbody->SetVelocity(Vector3::Zero);
    MyRigidbody->SetAngularVelocity(Vector3::Zero);
    MyRigidbody->SetRotation(engine::Quaternion::Identity);
}

void ShardVolleyGlass::EachPhysicsStep() {
    const Vector3 velocity = MyRigidbody->Velocity();
    const Vector3 spin = MyRigidbody->AngularVelocity();
    RBVel = {velocity.x, velocity.y};
    RBAngVel = {spin.x, spin.y};
    if (!UseVelocityYThreshold) return;
    const auto manager = ShardVolleyGlassManager::Instance();
    // Both conditions are needed: inside the volume, a vertical speed of 0.1 keeps the parent and
    // 0.3 detaches the glass. Without a manager it counts as not settled.
    const bool isSettled = std::abs(velocity.y) < SettledVerticalSpeed && manager &&
                           manager->IsPositionInCheckVolume(MyRigidbody->Position());
    MyTransform->SetParent(isSettled ? MyParent : engine::Ref<engine::Transform>());
}

void ShardVolleyGlass::SetParent(bool value) {
    // Repeated values are dropped here, so listeners hear only of real changes.
    if (!AllowVolumeSetParent || value == HasParent) return;
    HasParent = value;
    MyTransform->SetParent(value ? MyParent : engine::Ref<engine::Transform>());
    OnHasParentChanged.Invoke(value);
}

void ShardVolleyGlass::WhenCollisionEntered(const engine::Collision& collision) {
    if (!collision.OtherObject().GetComponent<ShardVolleyBall>()) return;
    // Later contacts with balls then pass through it.
    if (const auto collider = GetComponent<engine::Collider>()) collider->SetEnabled(false);
    MyRigidbody->AddForce(FlingDirection() * Random::Range(ForceRange.x, ForceRange.y), engine::ForceMode::Impulse);
    MyRigidbody->SetAngularVelocity(RandomSpin());
    OnCollideWithBall.Invoke(collision.Point);
}

Vector3 ShardVolleyGlass::FlingDirection() const {
    return UseForceToCamera ? FlingDirectionToCamera() : FlingDirectionAwayFromCannon();
}

Vector3 ShardVolleyGlass::FlingDirectionToCamera() const {
    const Vector3 camera = CameraManager::Instance()->CameraTransform->Position();
    const Vector3 toCamera = (camera - MyRigidbody->Position()).Normalized();
    // Together with the next line this gives two axes at right angles to the camera direction,
    // from which a sideways direction is built.
    const Vector3 right = Cross(Vector3::Up, toCamera).Normalized();
    const Vector3 up = Cross(toCamera, right).Normalized();
    const float around = Random::Range(0.0f, 360.0f) * engine::DegreesToRadians;
    const Vector3 aside = (right * std::cos(around) + up * std::sin(around)).Normalized();
    const float away = Random::Range(0.0f, ForceToCameraHemisphereAngle) * engine::DegreesToRadians;
    // Picks a direction within a cone around the camera: the first angle chooses the side, the
    // second how far to lean. A lean of 0 aims straight at the camera, and 90 degrees would aim
    // fully aside.
    const Vector3 aim = (toCamera * std::cos(away) + aside * std::sin(away)).Normalized();
    // A side effect of choosing the direction, undone by RestoreFromFling at the next enabling.
    if (UseForceToCameraTurnsOffGravity) MyRigidbody->SetUseGravity(false);
    // The added vector bends the aim, but normalising again leaves the strength to ForceRange
    // alone.
    return (aim + ForceToCameraHemisphereAdditionVector).Normalized();
}

Vector3 ShardVolleyGlass::FlingDirectionAwayFromCannon() const {
    const Vector3 s = Random::InsideUnitSphere();
    const float lift = Random::Range(UpRange.x, UpRange.y);
    // Before normalising, z lies between -2 and -1, so the glass always flies towards negative z.
    // A sample of (0.5, -0.5, 0.2) with a lift of 1 gives (0.5, 1.5, -1.2).
    return Vector3(s.x, std::abs(s.y) + lift, -std::abs(s.z) - 1).Normalized();
}

Vector3 ShardVolleyGlass::RandomSpin() const {
    // Half the time an axis turns at exactly -1 radian per second, rather than at the range turned negative.
    const auto axis = [this] {
        return Random::Value() < 0.5f ? -1.0f : Random::Range(RotationRange.x, RotationRange.y);
    };
    // Each axis rolls separately, so one can turn at -1 while another draws from the range.
    const float x = axis();
    const float y = axis();
    const float z = axis();
    return {x, y, z};
}

void ShardVolleyGlass::WhenBecameInvisible() {
    // A glass that still has its parent may leave the view and come back, so only a detached one
    // is given up. An inactive glass is ignored.
    if (!GetSceneObject().IsActiveInHierarchy() || HasParent) return;
    if (const auto manager = ShardVolleyGlassManager::Instance()) manager->OnGlassDestroy(this);
}

void ShardVolleyGlass::CustomDestroy(bool /*isFromGameplay*/) {
    // A despawned glass is no longer active, so a second call ends here instead of returning the
    // same object to the pool twice.
    if (!IsActiveAndEnabled()) {
        engine::Log::Error("Prevent double despawn", this);
        return;
    }
    Pool::Instance()->Despawn(*MyTransform, false, true);
}

}  // namespace vantric
