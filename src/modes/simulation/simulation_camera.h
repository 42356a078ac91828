#pragma once

#include "core/flow/gameplay_behaviour_base.h"
#include "core/services/singleton_mono.h"

namespace vantric {

/// The story's camera, which glides from one pose to another. Between levels it stays where it was left.
class SimulationCamera : public SingletonMono<SimulationCamera, GameplayBehaviourBase> {
public:
    void Initialize() { BecomeInstance(); }
    void Setup() override { Initialize(); }
    void Unsetup(bool /*isQuittingGameplay*/) override { Initialize(); }

    // Both replace a running transition. A curve without keys stands for the default one.
    void Transition(engine::Vector3 targetPosition, engine::Quaternion targetRotation, float duration,
                    const engine::Curve& curve);
    void Transition(engine::Vector3 initialPosition, engine::Quaternion initialRotation, engine::Vector3 targetPosition,
                    engine::Quaternion targetRotation, float duration, const engine::Curve& curve);

private:
    void WhenCreated() override { Initialize(); }
    engine::Routine TransitionCRT(engine::Vector3 targetPosition, engine::Quaternion targetRotation, float duration,
                                  engine::Curve curve);

    engine::Curve _defaultCurve = engine::Curve::EaseInOut();

    ENGINE_CLASS(SimulationCamera, GameplayBehaviourBase)
};

}  // namespace vantric
