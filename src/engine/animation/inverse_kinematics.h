#pragma once

#include <optional>

#include "engine/scene/transform.h"

namespace engine {

/// The four limbs that a character reaches with.
enum class AvatarIKGoal { LeftFoot, RightFoot, LeftHand, RightHand };
ENGINE_ENUM(AvatarIKGoal, LeftFoot, RightFoot, LeftHand, RightHand)

/// Bends bones towards a target after the animation has posed them, in `AfterFrame`. Each frame starts from the
/// animated pose, or from the pose before the last solve when nothing animates the bones, so weights do not pile up.
class IKSolver : public BuiltInComponent {
public:
    /// Followed when set; else the target position is.
    Ref<Transform> Target;
    /// 0..1: how far the reach goes from the posed tip to the target.
    float PositionWeight = 1;
    /// 0..1: how far the tip turns to the target's rotation.
    float RotationWeight = 0;

    Vector3 TargetPosition() const { return Target ? Target->Position() : _targetPosition; }
    void SetTargetPosition(Vector3 position) { _targetPosition = position; }

    /// Puts the bones back to their pose before the last solve, then solves.
    void Solve();

protected:
    IKSolver() = default;

    /// Bends the bones. It runs only with some weight.
    virtual void Reach() = 0;
    virtual bool HasWeight() const { return PositionWeight > 0 || RotationWeight > 0; }
    /// Every bone that `Reach` turns or moves.
    virtual std::vector<Ref<Transform>> Bones() const = 0;

private:
    /// A bone's pose before the last solve, and what the solve wrote, so that the next solve starts afresh.
    struct Memory {
        Ref<Transform> Bone;
        Vector3 Before;
        Quaternion BeforeRotation;
        Vector3 Written;
        Quaternion WrittenRotation;
    };

    void AfterFrame() override { Solve(); }
    void WhenDisabled() override;
    void Recall();
    void Remember(const std::vector<Memory>& before);

    Vector3 _targetPosition;
    std::vector<Memory> _memory;

    ENGINE_CLASS(IKSolver, BuiltInComponent)
};

/// Turns an upper and a lower bone so that the tip of the second meets the target, bending in the plane that the
/// limb bends in already, or towards the bend goal.
class LimbSolver : public IKSolver {
public:
    Ref<Transform> Upper;
    Ref<Transform> Lower;
    Ref<Transform> Tip;
    /// A point that the middle joint bends towards, such as a knee's or an elbow's.
    Ref<Transform> BendGoal;

private:
    void Reach() override;
    std::vector<Ref<Transform>> Bones() const override { return {Upper, Lower, Tip}; }

    ENGINE_CLASS(LimbSolver, IKSolver)
};

/// A character's four limb solvers, one for each foot and hand.
class LimbSolverSet : public BuiltInComponent {
public:
    Ref<LimbSolver> LeftFoot;
    Ref<LimbSolver> RightFoot;
    Ref<LimbSolver> LeftHand;
    Ref<LimbSolver> RightHand;

    /// Throws when that limb has no solver.
    LimbSolver& Solver(AvatarIKGoal goal) const;

    ENGINE_CLASS(LimbSolverSet, BuiltInComponent)
};

/// One limb of a full-body solver: three bones, and what the tip reaches for.
struct IKEffector {
    Ref<Transform> Upper;
    Ref<Transform> Lower;
    Ref<Transform> Tip;
    Ref<Transform> BendGoal;
    Ref<Transform> Target;
    float PositionWeight = 0;
    float RotationWeight = 0;

    ENGINE_STRUCT(IKEffector)
};

/// Reaches with all four limbs at once: the body is pulled towards targets that a limb cannot reach, then each limb
/// bends. Its own target pulls the body too, by its position weight.
class FullBodySolver : public IKSolver {
public:
    /// The body stays where the limbs put it, unless a weight is given.
    FullBodySolver() { PositionWeight = 0; }

    /// The hips: what the limbs hang from.
    Ref<Transform> Body;
    /// 0..1: how much of a limb's shortfall the body makes up.
    float BodyPull = 0.5f;
    IKEffector LeftFoot;
    IKEffector RightFoot;
    IKEffector LeftHand;
    IKEffector RightHand;

    IKEffector& Effector(AvatarIKGoal goal);

private:
    void Reach() override;
    bool HasWeight() const override;
    std::vector<Ref<Transform>> Bones() const override;
    Vector3 BodyOffset() const;

    ENGINE_CLASS(FullBodySolver, IKSolver)
};

/// Bends `upper` and `lower` so that `tip` comes as near to `target` as the limb's length allows.
void SolveTwoBones(Transform& upper, Transform& lower, const Transform& tip, Vector3 target,
                   std::optional<Vector3> bendGoal = {});

}  // namespace engine
