#pragma once

#include "engine/animation/animator.h"

namespace vantric {

class Vorplunch_MonsterGrowth;

/// Plays the monster's animations on the model of its current stage.
class Vorplunch_AnimationController : public engine::Component {
public:
    /// One for each stage.
    std::vector<engine::Ref<engine::Animator>> MyAnimator;
    engine::Ref<Vorplunch_MonsterGrowth> Player;

    /// Takes the animators of these stage models.
    void SetAnimators(const std::vector<engine::Ref<engine::SceneObject>>& monsters);

    void SetWalk(bool isWalking) { Current().SetBool("Moving", isWalking); }
    void SetDead() { Current().SetTrigger("Dead"); }
    void Attack() { Current().SetTrigger("Attack"); }
    void GetHit() { Current().SetTrigger("Hit"); }
    /// Chews for two seconds, fading out over the second.
    void Eat();

private:
    static constexpr float Resting = -1;

    void EachPhysicsStep() override;
    engine::Animator& Current() const;

    /// The eat layer's countdown and weight.
    float _weight = 0;

    ENGINE_CLASS(Vorplunch_AnimationController, engine::Component)
};

}  // namespace vantric
