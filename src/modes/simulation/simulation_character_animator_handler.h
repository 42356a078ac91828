#pragma once

#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "modes/simulation/simulation_cues.h"

namespace vantric {

/// Plays an actor's animations and blends its face. It sits on the animated model.
class SimulationCharacterAnimatorHandler : public engine::Component {
public:
    using Animation = engine::Ref<SimulationAnimationDataSO>;
    using Expression = engine::Ref<SimulationFacialExpressionDataSO>;

    void Initialize();

    /// Does nothing without an animation.
    void PlayAnimation(Animation animation);
    void PlayAnimation(Animation animation, float normalizedTransitionDuration, float normalizedTimeOffset);
    void CrossFadeWrapper(std::string_view animationName, float normalizedTransitionDuration, int layer,
                          float normalizedTimeOffset, float animationSpeed);

    /// Ends a running blend where it is, and blends on from there. Without a face, none of these does anything.
    void SetFacialExpression(Expression facialExpression);
    void SetFacialExpression(Expression facialExpression, float transitionDuration);
    /// Moves a weight from where it is now, so that a blend is fastest at its start.
    void LerpBlendShapeWeight(int index, float targetValue, float t, float duration);

private:
    engine::Routine ExpressionCRT(Expression expression, float duration);

    std::string _animationSpeedParameterName = "AnimationSpeed";
    engine::Ref<engine::MeshRenderer> _meshWithBlendShapes;
    engine::Ref<engine::Animator> _animator;

    ENGINE_CLASS(SimulationCharacterAnimatorHandler, engine::Component)
};

}  // namespace vantric
