/*
 * Moves bodies between animation and physics. While the ragdoll is off, AfterFrame keeps the last
 * two poses of each body and the latest frame time; EnableRagdoll turns these into a velocity and
 * a spin as it frees the bodies, and DisableRagdoll takes them back and drops the poses.
 */
#include "engine/animation/ragdoll_switch.h"

#include "engine/scene/time.h"

namespace engine {

ENGINE_DESCRIBE(RagdollSwitch, Animator, Bodies, IsRagdoll, EnableRagdoll, DisableRagdoll)

namespace {

/// The turn from one rotation to another as radians a second about the world's axes.
Vector3 SpinBetween(Quaternion from, Quaternion to, float seconds) {
    Quaternion turn = to * from.Inverse();
    // A quaternion and its negative are one rotation; the one whose w is not negative goes the
    // short way, so 350 degrees becomes 10 the other way.
    if (turn.w < 0) turn = {-turn.x, -turn.y, -turn.z, -turn.w};
    const Vector3 axis{turn.x, turn.y, turn.z};
    const float sine = axis.Length();
    if (sine < MinimumLength || seconds <= 0) return Vector3::Zero;
    // The quaternion holds half the angle: a quarter turn has sine and w both near 0.707, which
    // gives pi / 2 radians.
    const float radians = 2 * std::atan2(sine, turn.w);
    return axis / sine * (radians / seconds);
}

}  // namespace

void RagdollSwitch::WhenCreated() {
    for (const auto body : Bodies) {
        if (body) body->SetIsKinematic(true);
    }
}

void RagdollSwitch::EnableRagdoll() {
    if (std::exchange(_isRagdoll, true)) return;
    if (Animator) Animator->SetEnabled(false);
    for (size_t i = 0; i < Bodies.size(); ++i) {
        if (!Bodies[i]) continue;
        Rigidbody& body = *Bodies[i];
        body.SetIsKinematic(false);
        if (i >= _earlierPoses.size() || _lastDelta <= 0) continue;
        const Pose& from = _earlierPoses[i];
        const Pose& to = _latestPoses[i];
        body.SetVelocity((to.Position - from.Position) / _lastDelta);
        body.SetAngularVelocity(SpinBetween(from.Rotation, to.Rotation, _lastDelta));
    }
}

void RagdollSwitch::DisableRagdoll() {
    if (!std::exchange(_isRagdoll, false)) return;
    for (const auto body : Bodies) {
        if (body) body->SetIsKinematic(true);
    }
    if (Animator) Animator->SetEnabled(true);
    _earlierPoses.clear();
    _latestPoses.clear();
}

void RagdollSwitch::AfterFrame() {
    if (_isRagdoll) return;
    const bool isFirst = _latestPoses.size() != Bodies.size();
    _earlierPoses = _latestPoses;
    _latestPoses.resize(Bodies.size());
    for (size_t i = 0; i < Bodies.size(); ++i) {
        if (Bodies[i]) _latestPoses[i] = {Bodies[i]->GetTransform().Position(), Bodies[i]->GetTransform().Rotation()};
    }
    // With no earlier frame to compare, or after Bodies changed length, both poses are the same
    // and the speed comes out as zero.
    if (isFirst) _earlierPoses = _latestPoses;
    _lastDelta = Time::Delta();
}

}  // namespace engine
