/*
 * Starts animator states: a fixed one on request, a random one from a list, or the state each
 * animator is already in, restarted at a shifted time. The random player and the wave can do this
 * on being enabled, and both do nothing when their list is empty.
 */
#include "effects/animation/animation_players.h"

#include "core/util/check_index.h"
#include "core/util/list_utility_hyp.h"

namespace vantric {

ENGINE_DESCRIBE(PlayCustomAnimation, Animator, AnimationName, UseLayerIndex, LayerIndex, Execute)
ENGINE_DESCRIBE(PlayRandomAnimation, Animator, IsPlayTimeRandom, ExecuteOnEnable, AnimationNameList, Execute)
ENGINE_DESCRIBE(SetAnimatorsInWave, UseRandomOffsync, NormalizedOffsync, AnimatorList)

namespace {

void RestartCurrentState(engine::Animator& animator, float normalizedTime) {
    // Replaying the current state of layer 0 at another normalized time shifts its phase without
    // changing the animation.
    animator.Play(animator.CurrentStateName(0), 0, normalizedTime);
}

}  // namespace

void PlayCustomAnimation::Execute() {
    if (UseLayerIndex) {
        Animator->Play(AnimationName, LayerIndex, 0);
    } else {
        Animator->Play(AnimationName);
    }
}

void PlayRandomAnimation::Execute() {
    if (!CheckNotEmpty(AnimationNameList, "AnimationNameList", this)) return;
    const std::string name = ListUtilityHyp::GetAtRandomIndex(AnimationNameList);
    Animator->Play(name, 0, IsPlayTimeRandom ? engine::Random::Value() : 0);
}

void PlayRandomAnimation::WhenEnabled() {
    if (ExecuteOnEnable) Execute();
}

void SetAnimatorsInWave::WhenEnabled() {
    if (AnimatorList.empty()) return;
    if (UseRandomOffsync) {
        for (const auto animator : AnimatorList) RestartCurrentState(*animator, engine::Random::Value());
        return;
    }
    const int count = static_cast<int>(AnimatorList.size());
    // The loop works from the count, so this just reports the step and overwrites a value set
    // beforehand.
    NormalizedOffsync = 1.0f / static_cast<float>(count);
    // The first is furthest on, the last starts afresh.
    for (int i = 0; i < count; ++i) {
        // Four animators start at 0.75, 0.5, 0.25 and 0.
        RestartCurrentState(*AnimatorList[i], static_cast<float>(count - 1 - i) / static_cast<float>(count));
    }
}

}  // namespace vantric
