/*
 * Drives an actor by passing animations and expressions to its animator handler and by moving its
 * own transform in routines. WhenCreated finds the handler and must have run before the animation
 * and expression calls, which use it without a test. Sliding and turning run under separate names,
 * so an actor can do both at once.
 */
#include "modes/simulation/simulation_character.h"

#include "core/util/timed_loop.h"

namespace vantric {

ENGINE_DESCRIBE(SimulationCharacter, _displayName, _speechColor, _defaultAnimation, _defaultFacialExpression,
                DisplayName, SpeechColor, AnimatorHandler, Transform, ENGINE_OVERLOAD(PlayAnimation, Animation),
                ENGINE_OVERLOAD(PlayAnimation, Animation, float, float),
                ENGINE_OVERLOAD(SetFacialExpression, Expression),
                ENGINE_OVERLOAD(SetFacialExpression, Expression, float), SlideTo, TurnTo)

void SimulationCharacter::PlayAnimation(Animation animation, float overrideNormalizedTransitionDuration,
                                        float overrideNormalizedTimeOffset) {
    _animatorHandler->PlayAnimation(animation, overrideNormalizedTransitionDuration, overrideNormalizedTimeOffset);
}

void SimulationCharacter::SetFacialExpression(Expression facialExpression, float overrideTransitionDuration) {
    _animatorHandler->SetFacialExpression(facialExpression, overrideTransitionDuration);
}

void SimulationCharacter::SlideTo(engine::Vector3 position, float slideDuration) {
    RestartRoutine("SlideCRT", SlideCRT(position, slideDuration));
}

void SimulationCharacter::TurnTo(engine::Vector3 direction, float turnDuration) {
    // The argument is a direction to face, not a point to look at.
    RestartRoutine("TurnCRT", TurnCRT(engine::Quaternion::LookRotation(direction), turnDuration));
}

void SimulationCharacter::WhenCreated() {
    _animatorHandler = GetComponentInChildren<SimulationCharacterAnimatorHandler>();
    // Comes before the first animation, since it fetches the animator that plays it.
    _animatorHandler->Initialize();
    // Zero transition and offset put the actor into its default pose without a blend. This form
    // does not test for null, so _defaultAnimation has to be set.
    PlayAnimation(_defaultAnimation, 0, 0);
    SetFacialExpression(_defaultFacialExpression, 0);
}

engine::Routine SimulationCharacter::SlideCRT(engine::Vector3 target, float duration) {
    // Taken when the slide starts, so a slide that replaces another begins where the actor is now.
    // From x 0 to 4, a progress of 0.25 gives x 1.
    const engine::Vector3 start = GetTransform().Position();
    for (TimedLoop loop(duration); loop.Advance(); co_await engine::NextFrame())
        GetTransform().SetPosition(Lerp(start, target, loop.Progress()));
    GetTransform().SetPosition(target);
}

engine::Routine SimulationCharacter::TurnCRT(engine::Quaternion goal, float duration) {
    const engine::Quaternion start = GetTransform().Rotation();
    for (TimedLoop loop(duration); loop.Advance(); co_await engine::NextFrame())
        GetTransform().SetRotation(Slerp(start, goal, loop.Progress()));
    // Sets the exact goal, whatever progress the last step had.
    GetTransform().SetRotation(goal);
}

}  // namespace vantric
