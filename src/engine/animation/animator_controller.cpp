/*
 * Builds the plan that animators run once a controller has loaded, and converts its parameters
 * between data and the doubles they are kept as.
 */
#include "engine/animation/animator_controller.h"

#include "engine/animation/internal/controller_plan.h"

namespace engine {

ENGINE_DESCRIBE(StateBehaviour)
ENGINE_DESCRIBE(AnimatorState, Name, Clip, Speed, SpeedParameter, Behaviours)
ENGINE_DESCRIBE(AnimatorTransition, From, To, When, ExitTime, Duration)
ENGINE_DESCRIBE(AnimatorLayer, Weight, Additive, States, Transitions)
ENGINE_DESCRIBE(AnimatorController, Parameters, Layers)

void AnimatorController::AfterLoad() {
    // A new plan replaces the old one without altering it, so players that already run keep the
    // one they share.
    _plan = std::make_shared<const ControllerPlan>(*this);
}

void Codec<AnimatorParameter>::Read(const Value& from, AnimatorParameter& to, const Resolver&) {
    if (from.IsNumber()) {
        to = {from.AsDouble()};
    } else if (from.GetKind() == Value::Kind::Bool) {
        to = {static_cast<double>(from.AsBool())};
    } else if (from.IsText() && from.AsText() == "Trigger") {
        to = {.IsTrigger = true};
    } else {
        from.ThrowExpected("a bool, a number or \"Trigger\"");
    }
}

Value Codec<AnimatorParameter>::Write(const AnimatorParameter& from) {
    // A bool became 1 or 0 when read and is written as that number, which reads back to the same
    // value.
    return from.IsTrigger ? Value("Trigger") : Value(from.Initial);
}

}  // namespace engine
