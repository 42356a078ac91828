/*
 * Turns and moves bones so that limb tips reach their targets. Solve is the frame for both
 * solvers: it undoes the last solve, notes the pose, calls the derived class's Reach when there is
 * weight, then notes what was written. Reach blends each target by its weight, hands the bones to
 * SolveTwoBones and turns the tip last. The full-body solver shifts its body first, since the
 * limbs are then measured from where that leaves them.
 */
#include "engine/animation/inverse_kinematics.h"

namespace engine {

ENGINE_DESCRIBE(IKSolver, Target, PositionWeight, RotationWeight,
                ENGINE_PROPERTY("TargetPosition", TargetPosition, SetTargetPosition), Solve)
ENGINE_DESCRIBE(LimbSolver, Upper, Lower, Tip, BendGoal)
ENGINE_DESCRIBE(LimbSolverSet, LeftFoot, RightFoot, LeftHand, RightHand)
ENGINE_DESCRIBE(IKEffector, Upper, Lower, Tip, BendGoal, Target, PositionWeight, RotationWeight)
ENGINE_DESCRIBE(FullBodySolver, Body, BodyPull, LeftFoot, RightFoot, LeftHand, RightHand)

namespace {

constexpr float Slack = 1e-4f;

/// A unit vector square to `along`, leaning towards `hint`.
Vector3 SquareTo(Vector3 along, Vector3 hint) {
    // `along` must be a unit vector for this to leave just the part of the hint that is square to
    // it: (0, 1, 0) with hint (1, 2, 0) leaves (1, 0, 0). A hint in line with it leaves nothing,
    // so the world's up serves instead, then right in case `along` is itself upright.
    Vector3 square = hint - along * Dot(hint, along);
    if (square.LengthSquared() < MinimumLength * MinimumLength) square = Cross(along, Vector3::Up);
    if (square.LengthSquared() < MinimumLength * MinimumLength) square = Cross(along, Vector3::Right);
    return square.Normalized();
}

void TurnTip(Transform& tip, const Ref<Transform>& target, float weight) {
    if (target && weight > 0) tip.SetRotation(Slerp(tip.Rotation(), target->Rotation(), weight));
}

bool IsLimb(const IKEffector& effector) {
    return effector.Upper && effector.Lower && effector.Tip && effector.Target;
}

float LimbLength(const IKEffector& effector) {
    return Distance(effector.Upper->Position(), effector.Lower->Position()) +
           Distance(effector.Lower->Position(), effector.Tip->Position());
}

}  // namespace

// Only rotations are set, so `lower` must hang from `upper`, and `tip` from `lower`, for the
// joints to move. A bone of next to no length has no direction to turn, and the limb is then left
// as it is.
void SolveTwoBones(Transform& upper, Transform& lower, const Transform& tip, Vector3 target,
                   std::optional<Vector3> bendGoal) {
    const Vector3 a = upper.Position();
    const Vector3 b = lower.Position();
    const Vector3 c = tip.Position();
    const float upperLength = Distance(a, b);
    const float lowerLength = Distance(b, c);
    if (upperLength < MinimumLength || lowerLength < MinimumLength) return;

    // Bones of 3 and 4 can span 1.0001 to 6.9999, so a target 10 away is reached for at 6.9999.
    // The slack keeps the triangle from going flat.
    const float shortest = std::abs(upperLength - lowerLength) + Slack;
    const float reach = Clamp(Distance(a, target), shortest, upperLength + lowerLength - Slack);
    Vector3 towards = (target - a).Normalized();
    if (towards == Vector3::Zero) towards = (c - a).Normalized();
    const Vector3 bend = SquareTo(towards, (bendGoal ? *bendGoal : b) - a);

    // The triangle of the two bones and the reach, by the law of cosines.
    const float cosine =
        (upperLength * upperLength + reach * reach - lowerLength * lowerLength) / (2 * upperLength * reach);
    // Bones of 3 and 4 with a reach of 5 give a cosine of 18 / 30 = 0.6, so the middle joint lies
    // 1.8 along the reach and 2.4 out towards the bend. The clamp keeps rounding from handing acos
    // a value outside its range.
    const float angle = std::acos(Clamp(cosine, -1, 1));
    const Vector3 middle = a + (towards * std::cos(angle) + bend * std::sin(angle)) * upperLength;
    const Vector3 end = a + towards * reach;

    const Quaternion upperTurn = Quaternion::FromTo(b - a, middle - a);
    // Taken before the upper bone turns, since that turn carries the lower bone along.
    const Quaternion lowerWorld = lower.Rotation();
    upper.SetRotation(upperTurn * upper.Rotation());
    const Quaternion lowerTurn = Quaternion::FromTo(upperTurn * (c - b), end - middle);
    lower.SetRotation(lowerTurn * upperTurn * lowerWorld);
}

void IKSolver::Solve() {
    Recall();
    std::vector<Memory> before;
    for (const auto bone : Bones()) {
        if (bone) before.push_back({bone, bone->LocalPosition(), bone->LocalRotation(), {}, {}});
    }
    // Without weight the bones stay as they are, yet Remember still runs, so that the next Recall
    // has no old solve to undo.
    if (HasWeight()) Reach();
    Remember(before);
}

void IKSolver::WhenDisabled() {
    Recall();
    _memory.clear();
}

void IKSolver::Recall() {
    for (const Memory& memory : _memory) {
        if (!memory.Bone) continue;
        Transform& bone = *memory.Bone;
        // A bone that something else has posed since keeps that pose.
        if (bone.LocalPosition() != memory.Written || bone.LocalRotation() != memory.WrittenRotation) continue;
        bone.SetLocalPosition(memory.Before);
        bone.SetLocalRotation(memory.BeforeRotation);
    }
}

void IKSolver::Remember(const std::vector<Memory>& before) {
    _memory = before;
    for (Memory& memory : _memory) {
        // Read back from the bone, so that Recall compares like with like. Solve has already left
        // null bones out.
        memory.Written = memory.Bone->LocalPosition();
        memory.WrittenRotation = memory.Bone->LocalRotation();
    }
}

void LimbSolver::Reach() {
    // A limb without its bones reaches for nothing.
    if (!Upper || !Lower || !Tip) return;
    const Vector3 target = Lerp(Tip->Position(), TargetPosition(), PositionWeight);
    std::optional<Vector3> bend;
    if (BendGoal) bend = BendGoal->Position();
    // At weight 0 the solve is skipped, as even a target at the tip itself could swing the middle
    // joint towards the bend goal.
    if (PositionWeight > 0) SolveTwoBones(*Upper, *Lower, *Tip, target, bend);
    TurnTip(*Tip, Target, RotationWeight);
}

LimbSolver& LimbSolverSet::Solver(AvatarIKGoal goal) const {
    switch (goal) {
        case AvatarIKGoal::LeftFoot: return *LeftFoot;
        case AvatarIKGoal::RightFoot: return *RightFoot;
        case AvatarIKGoal::LeftHand: return *LeftHand;
        case AvatarIKGoal::RightHand: return *RightHand;
    }
    throw Error("no such limb");
}

IKEffector& FullBodySolver::Effector(AvatarIKGoal goal) {
    switch (goal) {
        case AvatarIKGoal::LeftFoot: return LeftFoot;
        case AvatarIKGoal::RightFoot: return RightFoot;
        case AvatarIKGoal::LeftHand: return LeftHand;
        case AvatarIKGoal::RightHand: return RightHand;
    }
    throw Error("no such limb");
}

void FullBodySolver::Reach() {
    if (Body) {
        // Both shifts are worked out from where the body stands before it moves, then added
        // together.
        const Vector3 toOwnTarget = (TargetPosition() - Body->Position()) * PositionWeight;
        Body->SetPosition(Body->Position() + BodyOffset() * BodyPull + toOwnTarget);
    }
    for (IKEffector* effector : {&LeftFoot, &RightFoot, &LeftHand, &RightHand}) {
        if (!IsLimb(*effector)) continue;
        std::optional<Vector3> bend;
        if (effector->BendGoal) bend = effector->BendGoal->Position();
        if (effector->PositionWeight > 0) {
            const Vector3 target =
                Lerp(effector->Tip->Position(), effector->Target->Position(), effector->PositionWeight);
            SolveTwoBones(*effector->Upper, *effector->Lower, *effector->Tip, target, bend);
        }
        TurnTip(*effector->Tip, effector->Target, effector->RotationWeight);
    }
}

bool FullBodySolver::HasWeight() const {
    if (Body && PositionWeight > 0) return true;
    return std::ranges::any_of(std::array{&LeftFoot, &RightFoot, &LeftHand, &RightHand}, [](const IKEffector* e) {
        return IsLimb(*e) && (e->PositionWeight > 0 || e->RotationWeight > 0);
    });
}

std::vector<Ref<Transform>> FullBodySolver::Bones() const {
    std::vector<Ref<Transform>> bones{Body};
    for (const IKEffector* effector : {&LeftFoot, &RightFoot, &LeftHand, &RightHand}) {
        bones.insert(bones.end(), {effector->Upper, effector->Lower, effector->Tip});
    }
    return bones;
}

/// The mean of what each weighted limb falls short of its target by.
Vector3 FullBodySolver::BodyOffset() const {
    Vector3 sum;
    int count = 0;
    for (const IKEffector* effector : {&LeftFoot, &RightFoot, &LeftHand, &RightHand}) {
        if (!IsLimb(*effector) || effector->PositionWeight <= 0) continue;
        const Vector3 toTarget = effector->Target->Position() - effector->Upper->Position();
        // A limb 2 long with a target 3 away falls 1 short. At weight 0.5 it adds 0.5, and a
        // BodyPull of 0.5 then moves the body 0.25 if no other limb is short.
        const float shortfall = toTarget.Length() - LimbLength(*effector);
        // Limbs that can reach are not counted, so they do not water down the mean.
        if (shortfall <= 0) continue;
        sum += toTarget.Normalized() * (shortfall * effector->PositionWeight);
        ++count;
    }
    return count > 0 ? sum / static_cast<float>(count) : Vector3::Zero;
}

}  // namespace engine
