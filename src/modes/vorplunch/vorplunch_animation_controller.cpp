/*
 * Commands go to the animator of the model that Player's EvolutionNr selects. Eating alone runs on
 * over time, counted down in the physics step.
 */
#include "modes/vorplunch/vorplunch_animation_controller.h"

#include "modes/vorplunch/vorplunch_monster_growth.h"

namespace vantric {

namespace {

constexpr int EatLayer = 1;

}  // namespace

ENGINE_DESCRIBE(Vorplunch_AnimationController, MyAnimator, ENGINE_OWN(Player), SetAnimators, SetWalk, SetDead, Attack,
                GetHit, Eat)

void Vorplunch_AnimationController::SetAnimators(const std::vector<engine::Ref<engine::SceneObject>>& monsters) {
    MyAnimator.clear();
    for (const auto model : monsters) MyAnimator.push_back(model->GetComponent<engine::Animator>());
}

void Vorplunch_AnimationController::Eat() {
    Current().SetBool("Eat", true);
    _weight = 2;
}

void Vorplunch_AnimationController::EachPhysicsStep() {
    // The step that takes the weight to 0 or below still sets the layer; the next one clears the
    // flag, and Resting keeps it from being cleared again.
    if (_weight > 0) {
        _weight -= engine::Time::Step();
        Current().SetLayerWeight(EatLayer, _weight);
    } else if (_weight != Resting) {
        Current().SetBool("Eat", false);
        _weight = Resting;
    }
}

engine::Animator& Vorplunch_AnimationController::Current() const {
    // The list must be in stage order, and at() throws for a stage beyond its end.
    return *MyAnimator.at(Player->EvolutionNr);
}

}  // namespace vantric
