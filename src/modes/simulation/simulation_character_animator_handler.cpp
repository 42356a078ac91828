/*
 * Plays body animations by cross-fading the animator, and facial expressions by moving blend shape
 * weights frame by frame. Both short overloads read the timing from the asset and call the longer
 * ones. Initialize must come before the first animation, whereas expressions need just the mesh
 * and do nothing without it.
 */
#include "modes/simulation/simulation_character_animator_handler.h"

namespace vantric {

ENGINE_DESCRIBE(SimulationCharacterAnimatorHandler, _animationSpeedParameterName, _meshWithBlendShapes, Initialize,
                ENGINE_OVERLOAD(PlayAnimation, Animation), ENGINE_OVERLOAD(PlayAnimation, Animation, float, float),
                CrossFadeWrapper, ENGINE_OVERLOAD(SetFacialExpression, Expression),
                ENGINE_OVERLOAD(SetFacialExpression, Expression, float), LerpBlendShapeWeight)

void SimulationCharacterAnimatorHandler::Initialize() {
    // A repeated call keeps the animator already found.
    if (!_animator) _animator = GetComponent<engine::Animator>();
}

void SimulationCharacterAnimatorHandler::PlayAnimation(Animation animation) {
    if (animation) PlayAnimation(animation, animation->NormalizedTransitionDuration, animation->NormalizedTimeOffset);
}

void SimulationCharacterAnimatorHandler::PlayAnimation(Animation animation, float normalizedTransitionDuration,
                                                       float normalizedTimeOffset) {
    CrossFadeWrapper(animation->Name, normalizedTransitionDuration, animation->Layer, normalizedTimeOffset, 1);
}

void SimulationCharacterAnimatorHandler::CrossFadeWrapper(std::string_view animationName,
                                                          float normalizedTransitionDuration, int layer,
                                                          float normalizedTimeOffset, float animationSpeed) {
    // The speed is an animator parameter, set before the fade begins; PlayAnimation passes 1.
    _animator->SetFloat(_animationSpeedParameterName, animationSpeed);
    _animator->CrossFade(animationName, normalizedTransitionDuration, layer, normalizedTimeOffset);
}

void SimulationCharacterAnimatorHandler::SetFacialExpression(Expression facialExpression) {
    // The zero for null is never used for a blend, because the overload below starts no routine
    // without an expression.
    SetFacialExpression(facialExpression, facialExpression ? facialExpression->TransitionDuration : 0);
}

void SimulationCharacterAnimatorHandler::SetFacialExpression(Expression facialExpression, float transitionDuration) {
    if (!_meshWithBlendShapes) return;
    // Stops the previous expression first, or two routines would pull the same weights towards
    // different targets.
    StopAllRoutines();
    if (facialExpression) StartRoutine(ExpressionCRT(facialExpression, transitionDuration));
}

void SimulationCharacterAnimatorHandler::LerpBlendShapeWeight(int index, float targetValue, float t, float duration) {
    if (!_meshWithBlendShapes) return;
    const float weight = _meshWithBlendShapes->BlendShapeWeight(index);
    if (engine::Approximately(weight, targetValue)) return;
    // Blends from the current weight, not from the one at the start, so the change runs ahead of a
    // straight line. From 0 to 100 over 0.4 s in steps of 0.1, the weights are 25, 62.5, about
    // 90.6 and 100. A duration of zero or less sets the target at once.
    _meshWithBlendShapes->SetBlendShapeWeight(index,
                                              engine::Lerp(weight, targetValue, duration > 0 ? t / duration : 1));
}

engine::Routine SimulationCharacterAnimatorHandler::ExpressionCRT(Expression expression, float duration) {
    const auto targets = expression->Weights();
    // The test admits t = 0, so a zero or negative duration still gets one pass. The loop ends
    // only after a pass with t beyond the duration, so the blend is not cut off before its full
    // share.
    for (float t = 0; t <= std::max(duration, 0.0f); co_await engine::NextFrame()) {
        t += engine::Time::Delta();
        // The position in the list is the blend shape's index on the mesh.
        for (int index = 0; index < std::ssize(targets); ++index)
            LerpBlendShapeWeight(index, targets[index], t, duration);
    }
}

}  // namespace vantric
