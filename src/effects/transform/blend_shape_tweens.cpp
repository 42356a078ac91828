/*
 * Drives the weight of one blend shape over time, either once or in an endless loop. Both routines
 * check the shape's index first, then pass progress to ShowProgress, which turns it into a weight
 * through the curve. The looping tween starts when enabled if so set, and stops when disabled,
 * going back to the start weight.
 */
#include "effects/transform/blend_shape_tweens.h"

#include "core/util/check_index.h"
#include "core/util/vector_utility_hyp.h"
#include "effects/transform/timed_pass.h"
#include "effects/transform/waves.h"

namespace vantric {

ENGINE_DESCRIBE(BlendShapeTween, _skinnedMeshRenderer, _blendShapeIndex, _startEndValue, _duration, _curve)
ENGINE_DESCRIBE(TweenSkinnedMeshRendererBlendShapeEffect, StartBlend)
ENGINE_DESCRIBE(RepetableTweenSkinnedMeshRendererBlendShapeEffect, ENGINE_STORED(RandomTimeStart, _randomTimeStart),
                _randomTimeStart, _startOnEnable, StartTween, StopTween)

bool BlendShapeTween::CheckBlendShape() const {
    const auto mesh = _skinnedMeshRenderer->ShownMesh();
    // A renderer without a mesh passes; only a bad index on an existing mesh ends the tween.
    return !mesh || CheckIndex(mesh->BlendShapes(), _blendShapeIndex, "BlendShapes", this);
}

void BlendShapeTween::ShowProgress(float progress) const {
    // With the default range of 0 to 100, a curve value of 0.25 gives a weight of 25.
    const float weight = VectorUtilityHyp::Lerp(_startEndValue, _curve.Evaluate(progress));
    _skinnedMeshRenderer->SetBlendShapeWeight(_blendShapeIndex, weight);
}

engine::Routine TweenSkinnedMeshRendererBlendShapeEffect::BlendCRT() {
    if (!CheckBlendShape()) co_return;
    co_await TimedPass(_duration, TimeBase::Scaled, [this](float progress) { ShowProgress(progress); });
    // Settles on the curve's end value, whatever progress the last frame reached.
    ShowProgress(1);
}

void RepetableTweenSkinnedMeshRendererBlendShapeEffect::StartTween() {
    // Ends a loop that is already running, so that two never write the same weight.
    StopTween();
    StartRoutine("CRT", CRT());
}

void RepetableTweenSkinnedMeshRendererBlendShapeEffect::StopTween() {
    StopRoutine("CRT");
    _skinnedMeshRenderer->SetBlendShapeWeight(_blendShapeIndex, _startEndValue.x);
}

void RepetableTweenSkinnedMeshRendererBlendShapeEffect::WhenEnabled() {
    if (_startOnEnable) StartRoutine("CRT", CRT());
}

engine::Routine RepetableTweenSkinnedMeshRendererBlendShapeEffect::CRT() {
    if (!CheckBlendShape()) co_return;
    // Without a length there is nothing to repeat, so the end is shown once.
    if (_duration <= 0) co_return ShowProgress(1);
    // Shifts the phase so that copies enabled together need not move in step: with a duration of
    // 0.5, a head start of 0.2 begins 0.4 of the way through.
    const float headStart = _randomTimeStart ? engine::Random::Range(0.0f, _duration) : 0;
    co_await EndlessPass(TimeBase::Scaled, [this, headStart](float time) {
        ShowProgress(RepeatedProgress(headStart + time, _duration, PassRepeat::Restart));
    });
}

}  // namespace vantric
