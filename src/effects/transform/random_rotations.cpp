/*
 * Draws random rotations and writes them to one transform or to a list of them, in world or local
 * space. The base class decides when to act and how a rotation is drawn, and its subclasses
 * override Execute to say which transforms get it. The last class stands apart and picks from a
 * fixed list of Euler angles.
 */
#include "effects/transform/random_rotations.h"

#include "core/util/check_index.h"
#include "core/util/list_utility_hyp.h"
#include "effects/transform/transform_pose.h"

namespace vantric {

ENGINE_DESCRIBE(RandomRotationSetter, SetOnEnable, RandomUniform, UseLocalRotation, RotationLimitMin, RotationLimitMax,
                Execute)
ENGINE_DESCRIBE(SetRandomRotation, ENGINE_OWN(Transform))
ENGINE_DESCRIBE(SetRandomRotationMultipleTransforms, UseSameRotationForAllTransforms, TransformList)
ENGINE_DESCRIBE(SetRandomRotationFromEulerListEffect, Transform, IsLocal, ExecuteOnEnable, RotationList, Execute)

engine::Quaternion RandomRotationSetter::DrawRotation() const {
    if (RandomUniform) return engine::Random::Rotation();
    // Each axis is drawn by itself, and equal limits pin it: from (0, 0, 0) to (0, 360, 0) turns
    // about y alone.
    const auto draw = [this](int axis) {
        return engine::Random::Range(RotationLimitMin[axis], RotationLimitMax[axis]);
    };
    return engine::Quaternion::Euler({draw(0), draw(1), draw(2)});
}

void RandomRotationSetter::WhenEnabled() {
    if (SetOnEnable) Execute();
}

void SetRandomRotation::Execute() {
    TransformPose(Transform, UseLocalRotation).SetRotation(DrawRotation());
}

void SetRandomRotationMultipleTransforms::Execute() {
    std::optional<engine::Quaternion> rotation;
    for (const auto transform : TransformList) {
        // The empty optional forces the first draw, so three transforms take one draw when they
        // share it and three when they don't.
        if (!rotation || !UseSameRotationForAllTransforms) rotation = DrawRotation();
        TransformPose(transform, UseLocalRotation).SetRotation(*rotation);
    }
}

void SetRandomRotationFromEulerListEffect::Execute() {
    if (!CheckNotEmpty(RotationList, "RotationList", this)) return;
    TransformPose(Transform, IsLocal)
        .SetRotation(engine::Quaternion::Euler(ListUtilityHyp::GetAtRandomIndex(RotationList)));
}

void SetRandomRotationFromEulerListEffect::WhenEnabled() {
    if (ExecuteOnEnable) Execute();
}

}  // namespace vantric
