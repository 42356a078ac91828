/*
 * Turns a glass's face around the vertical axis towards a target and sizes its mouth by whether
 * the glass is rooted. Events from the glass and the cannon set the target and the flags, and
 * AfterFrame uses them to choose a point, compute a goal rotation and turn towards it. The cannon
 * subscription lasts only while the face is enabled.
 */
#include "modes/shardvolley/shardvolley_face_controller.h"

#include "core/services/camera_manager.h"
#include "modes/shardvolley/shardvolley_cannon_manager.h"

namespace vantric {

using engine::Quaternion;
using engine::Vector3;

ENGINE_DESCRIBE(ShardVolleyFaceController, ENGINE_OWN(MyTransform), CurrentTargetTransform, MyGlass,
                LookTargetPositionIfNoCurrentTarget, UseRotationSpeed, MaxYRotationSpeed, VarySpeedByTargetDistance,
                DistanceRange, SpeedRange, CameraTransform, UseRotationToCameraInAir, IsInAir,
                IsChanceRollToWatchInCamera, MouthTransform, MouthLocalScaleRooted, MouthLocalScaleUnrooted,
                OnHasParentChanged, OnCurrentBallChanged, SetMouth)

void ShardVolleyFaceController::WhenCreated() {
    CameraTransform = CameraManager::Instance()->CameraTransform;
    // The event reports only later changes, so the present state is applied by hand first.
    OnHasParentChanged(MyGlass->HasParent);
    MyGlass->OnHasParentChanged.AddListener(this, &ShardVolleyFaceController::OnHasParentChanged);
}

void ShardVolleyFaceController::OnHasParentChanged(bool isRooted) {
    SetMouth(isRooted);
    IsInAir = !isRooted;
}

void ShardVolleyFaceController::SetMouth(bool isRooted) {
    MouthTransform->SetLocalScale(isRooted ? MouthLocalScaleRooted : MouthLocalScaleUnrooted);
}

void ShardVolleyFaceController::WhenEnabled() {
    const auto cannon = ShardVolleyCannonManager::Instance();
    if (!cannon) return;
    cannon->OnCurrentBallChanged.AddListener(this, &ShardVolleyFaceController::OnCurrentBallChanged);
    // Catches up with a ball fired before this face was enabled. With no ball, the target becomes
    // null and the fixed position is used.
    OnCurrentBallChanged(cannon->CurrentBall);
}

void ShardVolleyFaceController::OnCurrentBallChanged(engine::Ref<ShardVolleyBall> ball) {
    CurrentTargetTransform = ball ? engine::Ref<engine::Transform>(ball->MyRigidbody->GetTransform()) : nullptr;
}

void ShardVolleyFaceController::WhenDisabled() {
    if (const auto cannon = ShardVolleyCannonManager::Instance()) {
        cannon->OnCurrentBallChanged.RemoveListener(this, &ShardVolleyFaceController::OnCurrentBallChanged);
    }
    MyTransform->SetLocalRotation(Quaternion::Identity);
}

void ShardVolleyFaceController::AfterFrame() {
    const Vector3 target = TargetPosition();
    const Quaternion goal = GoalRotation(target);
    if (!UseRotationSpeed) return MyTransform->SetLocalRotation(goal);
    // This is a share of the remaining turn, not an angle. At a rate of 30 and 60 frames per
    // second it is 0.5, so half the turn is made in that frame. The cap at 1 keeps long frames
    // from passing the goal.
    const float share = std::min(TurningRate(target) * engine::Time::Delta(), 1.0f);
    MyTransform->SetLocalRotation(Slerp(MyTransform->LocalRotation(), goal, share));
}

Vector3 ShardVolleyFaceController::TargetPosition() const {
    if (IsChanceRollToWatchInCamera && UseRotationToCameraInAir && IsInAir && CameraTransform) {
        return CameraTransform->Position();
    }
    return CurrentTargetTransform ? CurrentTargetTransform->Position() : LookTargetPositionIfNoCurrentTarget;
}

Quaternion ShardVolleyFaceController::GoalRotation(Vector3 target) const {
    Quaternion look = Quaternion::LookRotation(target - MyTransform->Position(), Vector3::Up);
    // The result is set as a local rotation, so the parent's yaw is taken out: a level look at 90
    // degrees under a parent at 30 leaves 60.
    if (const auto parent = MyTransform->Parent()) look = look * Quaternion::Euler(0, -parent->Euler().y, 0);
    // Keeps only the yaw, so the face does not tilt towards higher or lower targets.
    return Quaternion::Euler(0, look.EulerAngles().y, 0);
}

float ShardVolleyFaceController::TurningRate(Vector3 target) const {
    const float distance = engine::Distance(target, MyTransform->Position());
    // With the defaults, a distance of 5.5 gives 0.5, a multiplier of 0.625 and a rate of 18.75.
    // Distances outside the range use the nearer end.
    const float farness = engine::Clamp01(engine::InverseLerp(DistanceRange.x, DistanceRange.y, distance));
    return MaxYRotationSpeed * engine::Lerp(SpeedRange.x, SpeedRange.y, farness);
}

}  // namespace vantric
