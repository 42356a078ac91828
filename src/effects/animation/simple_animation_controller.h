#pragma once

#include "engine/animation/animator.h"
#include "engine/engine.h"

namespace vantric {

/// Drives a character's animator by the state and parameter names that characters have in common.
class SimpleAnimationController : public engine::Component {
public:
    engine::Ref<engine::Animator> Animator;

    void ChangeState(std::string_view stateName) { Animator->Play(stateName); }
    /// The parameter "Speed", not the animator's own speed.
    void SetSpeed(float value) { Animator->SetFloat("Speed", value); }
    void SetTrigger(std::string_view triggerName) { Animator->SetTrigger(triggerName); }
    void ResetTrigger(std::string_view triggerName) { Animator->ResetTrigger(triggerName); }

    void Idle() { ChangeState("Idle"); }
    void Move() { ChangeState("Move"); }
    void Shoot() { ChangeState("Shoot"); }
    void Damage() { ChangeState("Damage"); }
    void Die() { ChangeState("Die"); }
    void Victory() { ChangeState("Victory"); }

    ENGINE_CLASS(SimpleAnimationController, engine::Component)
};

}  // namespace vantric
