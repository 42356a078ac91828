#pragma once

#include "core/flow/gameplay_behaviour_base.h"
#include "modes/rotaboss/rotaboss_worker_controller.h"

namespace vantric {

/// Manages the level's crew: idle workers take stations that become active around them, and the first exhaustion
/// of a level brings a fresh shift in from the door.
class RotaBossWorkerMainController : public GameplayBehaviourBase {
public:
    const std::vector<engine::Ref<RotaBossWorkerController>>& InitialWorkers() const { return _initialWorkerList; }

    void Setup() override;
    void Stop() override;
    void Unsetup(bool isQuittingGameplay) override;

private:
    void WhenCreated() override;
    void OnTaskActivated(engine::Ref<RotaBossTaskController> task);
    void OnExhausted();

    engine::Ref<engine::SceneObject> _workerTemplate;
    std::vector<engine::Ref<RotaBossWorkerController>> _initialWorkerList;
    /// Where the first shift started: the fresh shift walks there.
    std::vector<engine::Vector3> _initialWorkerPositions;

    ENGINE_CLASS(RotaBossWorkerMainController, GameplayBehaviourBase)
};

}  // namespace vantric
