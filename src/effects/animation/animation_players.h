#pragma once

#include "engine/animation/animator.h"
#include "engine/engine.h"

namespace vantric {

/// Plays one state by name.
class PlayCustomAnimation : public engine::Component {
public:
    engine::Ref<engine::Animator> Animator;
    std::string AnimationName;
    /// Else the first layer that has the state.
    bool UseLayerIndex = false;
    int LayerIndex = 0;

    void Execute();

    ENGINE_CLASS(PlayCustomAnimation, engine::Component)
};

/// Plays one of several states, chosen at random, from its start or from a random moment.
class PlayRandomAnimation : public engine::Component {
public:
    engine::Ref<engine::Animator> Animator;
    bool IsPlayTimeRandom = true;
    bool ExecuteOnEnable = true;
    std::vector<std::string> AnimationNameList;

    void Execute();

private:
    void WhenEnabled() override;

    ENGINE_CLASS(PlayRandomAnimation, engine::Component)
};

/// Restarts animators out of step with each other, at random or evenly spread, each time it is enabled.
class SetAnimatorsInWave : public engine::Component {
public:
    bool UseRandomOffsync = true;
    /// The spread between neighbours; the even spread writes it.
    float NormalizedOffsync = 0.1f;
    std::vector<engine::Ref<engine::Animator>> AnimatorList;

private:
    void WhenEnabled() override;

    ENGINE_CLASS(SetAnimatorsInWave, engine::Component)
};

}  // namespace vantric
