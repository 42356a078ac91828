/*
 * Sends idle workers to look for work when a task activates, and replaces the crew when one of its
 * workers is exhausted. Setup fills two lists that share an index, the workers and their starting
 * positions, and OnExhausted uses the positions to place the replacements. Stop and Unsetup ignore
 * these lists and act on the workers found in the scene at that moment.
 */
#include "modes/rotaboss/rotaboss_worker_main_controller.h"

#include "core/util/object_lists.h"
#include "modes/rotaboss/rotaboss_level_data.h"
#include "modes/rotaboss/rotaboss_task_main_controller.h"

namespace vantric {

ENGINE_DESCRIBE(RotaBossWorkerMainController, _workerTemplate, InitialWorkers, Setup, Stop, Unsetup)

void RotaBossWorkerMainController::WhenCreated() {
    RotaBossTaskMainController::Instance()->OnTaskActivate.AddListener(this,
                                                                       &RotaBossWorkerMainController::OnTaskActivated);
}

void RotaBossWorkerMainController::OnTaskActivated(engine::Ref<RotaBossTaskController> /*task*/) {
    for (const auto& worker : engine::FindAll<RotaBossWorkerController>()) {
        if (!worker->CurrentTask() && worker->CurrentState() == RotaBossWorkerController::StateType::Idle) {
            worker->CheckForNearbyTasks(true, true);
        }
    }
}

void RotaBossWorkerMainController::Setup() {
    _initialWorkerList = FindAllStaying<RotaBossWorkerController>();
    // Without this, a second Setup would append to the old positions and break the pairing by
    // index.
    _initialWorkerPositions.clear();
    for (const auto& worker : _initialWorkerList) {
        worker->OnExhausted.AddListener(this, &RotaBossWorkerMainController::OnExhausted);
        _initialWorkerPositions.push_back(worker->GetTransform().Position());
    }
}

void RotaBossWorkerMainController::OnExhausted() {
    // Unsubscribing from the whole crew first limits the replacement to one per Setup, since the
    // new workers get no listener. Destroyed workers are skipped.
    for (const auto& worker : _initialWorkerList) {
        if (worker) worker->OnExhausted.RemoveListener(this, &RotaBossWorkerMainController::OnExhausted);
    }
    // Taken before the list is cleared, because it bounds the loop that refills it.
    const size_t count = _initialWorkerList.size();
    _initialWorkerList.clear();
    const engine::Vector3 door = RotaBossStoreContentController::Instance()->ExitTransform->Position();
    for (size_t i = 0; i < count; ++i) {
        const auto worker = engine::Instantiate(_workerTemplate, door, engine::Quaternion::Identity)
                                ->GetComponent<RotaBossWorkerController>();
        _initialWorkerList.push_back(worker);
        worker->Initialize();
        worker->GoToDestination(_initialWorkerPositions[i], engine::Quaternion::Identity);
    }
}

void RotaBossWorkerMainController::Stop() {
    for (const auto& worker : engine::FindAll<RotaBossWorkerController>()) worker->Stop();
}

void RotaBossWorkerMainController::Unsetup(bool /*isQuittingGameplay*/) {
    for (const auto& worker : engine::FindAll<RotaBossWorkerController>()) engine::Destroy(worker->GetSceneObject());
}

}  // namespace vantric
