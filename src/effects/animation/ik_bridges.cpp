/*
 * Passes authored targets and weights to inverse-kinematics solvers, and ties a ragdoll to a
 * component's enabled state. Both goal bridges run their list through one template, which works
 * for limb solvers and effectors alike because they share the same three fields. Goals are not
 * followed frame by frame: an edit to a list entry reaches the solver at the next Refresh.
 */
#include "effects/animation/ik_bridges.h"

namespace vantric {

ENGINE_DESCRIBE(AvatarIKGoalData, IsActive, AvatarIKGoalType, TargetTransform, PositionWeight, RotationWeight)
ENGINE_DESCRIBE(LimbIKGoalBridge, ENGINE_OWN(_limbSolver), _ikActive, _refreshInStart, _avatarIKGoalDataList,
                SetIKActive, Refresh)
ENGINE_DESCRIBE(FullBodyIKGoalBridge, ENGINE_OWN(_fullBodySolver), _ikActive, _refreshInStart, _avatarIKGoalDataList,
                SetIKActive, Refresh)
ENGINE_DESCRIBE(IKTargetBridge, IK, TargetTransform, SetTargetPositionFromTransform, SetTargetPosition)
ENGINE_DESCRIBE(RagdollSwitchBridge, RagdollSwitch)

namespace {

/// Writes one goal onto a limb solver or an effector; a goal that is off keeps its target and loses its weights.
template <class Goal>
void ApplyGoal(Goal& goal, const AvatarIKGoalData& data, bool isIKActive) {
    // The bridge's switch and the entry's own flag must both be on for the goal to pull.
    if (isIKActive && data.IsActive) {
        goal.Target = data.TargetTransform;
        goal.PositionWeight = data.PositionWeight;
        goal.RotationWeight = data.RotationWeight;
    } else {
        goal.PositionWeight = 0;
        goal.RotationWeight = 0;
    }
}

}  // namespace

void LimbIKGoalBridge::Refresh() {
    for (const AvatarIKGoalData& data : _avatarIKGoalDataList) {
        // Entries are applied in list order, so if two name the same goal the later one decides,
        // even when it is off and clears the weights.
        ApplyGoal(_limbSolver->Solver(data.AvatarIKGoalType), data, _ikActive);
    }
}

void LimbIKGoalBridge::BeforeFirstFrame() {
    // With the flag off, the solver keeps its own settings until Refresh is called.
    if (_refreshInStart) Refresh();
}

void FullBodyIKGoalBridge::Refresh() {
    for (const AvatarIKGoalData& data : _avatarIKGoalDataList) {
        ApplyGoal(_fullBodySolver->Effector(data.AvatarIKGoalType), data, _ikActive);
    }
}

void FullBodyIKGoalBridge::BeforeFirstFrame() {
    if (_refreshInStart) Refresh();
}

void RagdollSwitchBridge::WhenDisabled() {
    // Without a switch, disabling does nothing.
    if (RagdollSwitch) RagdollSwitch->DisableRagdoll();
}

}  // namespace vantric
