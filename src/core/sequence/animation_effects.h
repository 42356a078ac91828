#pragma once

#include "core/sequence/sequence_effect_base.h"

namespace vantric {

/// A step that has a character play a state, or sets one of its triggers. It completes at once.
class PlayAnimationEffect : public SequenceEffectBase {
public:
    const std::string& CharacterID() const { return _characterID; }

private:
    void CustomExecute() override;

    std::string _characterID;
    std::string _animationID;
    int _animationLayerIndex = 0;
    bool _isTrigger = false;

    ENGINE_CLASS(PlayAnimationEffect, SequenceEffectBase)
};

/// A step that waits, for a frame at least, until a character is in a state.
class WaitAnimatorStateEffect : public SequenceEffectBase {
public:
    const std::string& CharacterID() const { return _characterID; }

private:
    void CustomExecute() override { StartRoutine("CRT", CRT()); }
    engine::Routine CRT();

    std::string _characterID;
    int _layerIndex = 0;
    std::string _stateName;
    /// Whether a state that is playing already must be left and entered again.
    bool _waitForOtherStateAndBack = false;
    float _delayAfterStateBeforeExecute = 0;  // seconds

    ENGINE_CLASS(WaitAnimatorStateEffect, SequenceEffectBase)
};

}  // namespace vantric
