/*
 * Animates scale in two ways: steadily towards a target, or as a looping hop driven by curves. The
 * hop turns the game's clock plus a random offset into a progress, and MoveProgress maps that to
 * scale and position. It keeps no other running state, so a pose follows from the progress alone.
 */
#include "effects/transform/scale_animators.h"

#include "core/util/vector_utility_hyp.h"
#include "effects/transform/waves.h"

namespace vantric {

ENGINE_DESCRIBE(TargetScaleAnimation, AnimateSpeed, TargetScale, TargetTransform)
ENGINE_DESCRIBE(SquashStretch, UseSquashStretch, UsePosition, UseScale, ScaleTransform, ScaleCurveOnMovement,
                SingleScalingTime, PositionCurveOnMovement, StartLocalPosition, EndLocalPosition, NormalScale_0,
                SquashScale_1, StretchScale_m1, RandomTOffsetRange, RandomTOffset, MoveProgress, Stop)

void TargetScaleAnimation::EachFrame() {
    const float step = AnimateSpeed * engine::Time::Delta();
    TargetTransform->SetLocalScale(engine::MoveTowards(TargetTransform->LocalScale(), TargetScale, step));
}

void SquashStretch::MoveProgress(float t) {
    if (UseScale) {
        const float squash = ScaleCurveOnMovement.Evaluate(t);
        // The sign picks the extreme and the size is the weight: -0.5 is halfway from normal to
        // stretched, and 0 is normal either way.
        const engine::Vector3 extreme = squash > 0 ? SquashScale_1 : StretchScale_m1;
        ScaleTransform->SetLocalScale(engine::Lerp(NormalScale_0, extreme, std::abs(squash)));
    }
    if (UsePosition) {
        const float rise = PositionCurveOnMovement.Evaluate(t);
        ScaleTransform->SetLocalPosition(engine::Lerp(StartLocalPosition, EndLocalPosition, rise));
    }
}

void SquashStretch::Stop() {
    // Clearing the flag keeps EachFrame from moving the transform off the rest pose that is set
    // next.
    UseSquashStretch = false;
    if (UseScale) ScaleTransform->SetLocalScale(NormalScale_0);
    if (UsePosition) ScaleTransform->SetLocalPosition(StartLocalPosition);
}

void SquashStretch::WhenEnabled() {
    RandomTOffset = VectorUtilityHyp::Random(RandomTOffsetRange);
}

void SquashStretch::EachFrame() {
    if (!UseSquashStretch) return;
    MoveProgress(RepeatedProgress(engine::Time::Now() + RandomTOffset, SingleScalingTime, PassRepeat::Restart));
}

}  // namespace vantric
