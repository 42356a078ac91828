/*
 * Moves each target along a curve and back to where it began, with a start time that depends on
 * its place in the world. The routine notes positions and delays once, then poses the targets
 * whose time window is open, frame by frame.
 */
#include "effects/animation/directional_wave_animation_controller.h"

namespace vantric {

using engine::Vector3;

ENGINE_DESCRIBE(DirectionalWaveAnimationController, AnimationPreDelay, AnimationDuration, AnimationCurvePosition,
                PositionBasedOffset, AnimationPositionOffset, UseAnimationCurveRotation, AnimationCurveRotation,
                AnimationCurveRotationAmplitude, AnimationCurveRotationDirection, TargetTransforms, StartAnimation)

engine::Routine DirectionalWaveAnimationController::AnimationCRT() {
    if (AnimationPreDelay > 0) co_await engine::Seconds(AnimationPreDelay);
    if (TargetTransforms.empty()) co_return;

    // Taken after the pre-delay, so the wave starts from where the targets stand by then.
    std::vector<Vector3> starts;
    std::vector<float> delays;
    for (const auto target : TargetTransforms) {
        starts.push_back(target->Position());
        delays.push_back(engine::Dot(starts.back(), PositionBasedOffset));
    }
    const float firstDelay = delays.front();
    // Delays count from the first target. With an offset of 0.25 along x, targets at x = 2 and x =
    // 6 give 0.5 and 1.5, hence delays of 0 and 1; a duration of 1 makes the total 2.
    for (float& delay : delays) delay -= firstDelay;
    const float total = std::max(*std::ranges::max_element(delays), 0.0f) + AnimationDuration;

    for (float t = 0; t < total;) {
        t = std::min(t + engine::Time::Delta(), total);
        for (size_t i = 0; i < TargetTransforms.size(); ++i) {
            const float localTime = t - delays[i];
            // With a duration of 0 this never holds, which also keeps Pose from dividing by zero.
            if (localTime > 0 && localTime <= AnimationDuration) Pose(*TargetTransforms[i], starts[i], localTime);
        }
        co_await engine::NextFrame();
    }
    // A frame can step over the end of a target's window, so its last pose need not be the resting
    // one.
    for (size_t i = 0; i < TargetTransforms.size(); ++i) TargetTransforms[i]->SetPosition(starts[i]);
}

void DirectionalWaveAnimationController::Pose(engine::Transform& target, Vector3 start, float localTime) const {
    const float progress = engine::Clamp01(localTime / AnimationDuration);
    target.SetPosition(start + AnimationPositionOffset * AnimationCurvePosition.Evaluate(progress));
    if (!UseAnimationCurveRotation) return;
    const float angle = AnimationCurveRotationAmplitude * AnimationCurveRotation.Evaluate(progress);
    target.SetEuler(AnimationCurveRotationDirection * angle);
}

}  // namespace vantric
