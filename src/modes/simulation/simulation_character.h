/*
 * Declares the actor that story code steers through one component. Requests for animations and
 * faces go on to the handler in a child object, while moves act on the actor's own transform. The
 * short overloads leave the timing to the animation or expression, and the longer ones take it
 * from the caller.
 */
#pragma once

#include "modes/simulation/simulation_character_animator_handler.h"

namespace vantric {

/// An actor in a story: its name and colour in the speech bubble, its animations, its face and its moves.
class SimulationCharacter : public engine::Component {
public:
    using Animation = SimulationCharacterAnimatorHandler::Animation;
    using Expression = SimulationCharacterAnimatorHandler::Expression;

    const std::string& DisplayName() const { return _displayName; }
    engine::Color SpeechColor() const { return _speechColor; }
    engine::Ref<SimulationCharacterAnimatorHandler> AnimatorHandler() const { return _animatorHandler; }
    engine::Transform& Transform() const { return GetTransform(); }

    // Null is ignored here, as the handler tests for it; the longer overload needs a real
    // animation.
    void PlayAnimation(Animation animation) { _animatorHandler->PlayAnimation(animation); }
    void PlayAnimation(Animation animation, float overrideNormalizedTransitionDuration,
                       float overrideNormalizedTimeOffset);
    void SetFacialExpression(Expression facialExpression) { _animatorHandler->SetFacialExpression(facialExpression); }
    // A null expression stops a running change of face and leaves the face as it stands.
    void SetFacialExpression(Expression facialExpression, float overrideTransitionDuration);

    // Each replaces the running move of its own kind.
    void SlideTo(engine::Vector3 position, float slideDuration);
    void TurnTo(engine::Vector3 direction, float turnDuration);

protected:
    void WhenCreated() override;

private:
    engine::Routine SlideCRT(engine::Vector3 target, float duration);
    engine::Routine TurnCRT(engine::Quaternion goal, float duration);

    std::string _displayName;
    engine::Color _speechColor = engine::Color::Black;
    Animation _defaultAnimation;
    Expression _defaultFacialExpression;
    // Null until WhenCreated has looked it up.
    engine::Ref<SimulationCharacterAnimatorHandler> _animatorHandler;

    ENGINE_CLASS(SimulationCharacter, engine::Component)
};

}  // namespace vantric
