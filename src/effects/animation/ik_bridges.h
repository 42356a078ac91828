#pragma once

#include "engine/animation/inverse_kinematics.h"
#include "engine/animation/ragdoll_switch.h"
#include "engine/engine.h"

namespace vantric {

/// What one foot or hand reaches for, and how strongly.
struct AvatarIKGoalData {
    bool IsActive = false;
    engine::AvatarIKGoal AvatarIKGoalType = engine::AvatarIKGoal::LeftFoot;
    engine::Ref<engine::Transform> TargetTransform;
    float PositionWeight = 0;
    float RotationWeight = 0;

    ENGINE_STRUCT(AvatarIKGoalData)
};

/// Hands the listed goals to a character's limb solvers. The switch takes effect at the next refresh.
class LimbIKGoalBridge : public engine::Component {
public:
    void SetIKActive(bool value) { _ikActive = value; }
    void Refresh();

private:
    void BeforeFirstFrame() override;

    engine::Ref<engine::LimbSolverSet> _limbSolver;
    bool _ikActive = false;
    bool _refreshInStart = true;
    std::vector<AvatarIKGoalData> _avatarIKGoalDataList;

    ENGINE_CLASS(LimbIKGoalBridge, engine::Component)
};

/// Hands the listed goals to the effectors of a full-body solver. The switch takes effect at the next refresh.
class FullBodyIKGoalBridge : public engine::Component {
public:
    void SetIKActive(bool value) { _ikActive = value; }
    void Refresh();

private:
    void BeforeFirstFrame() override;

    engine::Ref<engine::FullBodySolver> _fullBodySolver;
    bool _ikActive = false;
    bool _refreshInStart = true;
    std::vector<AvatarIKGoalData> _avatarIKGoalDataList;

    ENGINE_CLASS(FullBodyIKGoalBridge, engine::Component)
};

/// Sets the target position of any solver.
class IKTargetBridge : public engine::Component {
public:
    engine::Ref<engine::IKSolver> IK;
    engine::Ref<engine::Transform> TargetTransform;

    void SetTargetPositionFromTransform() { SetTargetPosition(TargetTransform->Position()); }
    void SetTargetPosition(engine::Vector3 targetPosition) { IK->SetTargetPosition(targetPosition); }

    ENGINE_CLASS(IKTargetBridge, engine::Component)
};

/// A ragdoll while it is enabled, an animated character while it is not.
class RagdollSwitchBridge : public engine::Component {
public:
    engine::Ref<engine::RagdollSwitch> RagdollSwitch;

private:
    void WhenEnabled() override { RagdollSwitch->EnableRagdoll(); }
    void WhenDisabled() override;

    ENGINE_CLASS(RagdollSwitchBridge, engine::Component)
};

}  // namespace vantric
