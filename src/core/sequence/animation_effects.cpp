/*
 * Runs two kinds of sequence step on a character found by ID: one starts an animation or trigger
 * and completes straight away, the other polls the animator frame by frame. With an unknown ID
 * neither completes.
 */
#include "core/sequence/animation_effects.h"

#include "core/sequence/animator_id.h"

namespace vantric {

ENGINE_DESCRIBE(PlayAnimationEffect, CharacterID, _characterID, _animationID, _animationLayerIndex, _isTrigger)
ENGINE_DESCRIBE(WaitAnimatorStateEffect, CharacterID, _characterID, _layerIndex, _stateName, _waitForOtherStateAndBack,
                _delayAfterStateBeforeExecute)

void PlayAnimationEffect::CustomExecute() {
    const auto characters = AnimatorIDMainController::Instance();
    if (characters->Play(_characterID, _animationID, _isTrigger, _animationLayerIndex)) Complete();
}

engine::Routine WaitAnimatorStateEffect::CRT() {
    const auto character = AnimatorIDMainController::Instance()->GetAnimatorID(_characterID);
    if (!character) co_return;
    const auto animator = character->Animator();
    const auto isInState = [this, animator] { return animator->CurrentState(_layerIndex).Name == _stateName; };

    // After this frame, the first loop waits for the state to be left and the second for it to be
    // entered.
    co_await engine::NextFrame();
    while (_waitForOtherStateAndBack && isInState()) co_await engine::NextFrame();
    while (!isInState()) co_await engine::NextFrame();
    if (_delayAfterStateBeforeExecute > 0) co_await engine::Seconds(_delayAfterStateBeforeExecute);
    Complete();
}

}  // namespace vantric
