#pragma once

#include "effects/animation/simple_animation_controller.h"
#include "modes/rotaboss/rotaboss_worker_controller.h"

namespace vantric {

/// Plays the worker's animator state for each of its states.
class RotaBossWorkerAnimationController : public engine::Component {
private:
    void WhenCreated() override;
    void OnStateChanged(RotaBossWorkerController::StateType state);

    engine::Ref<RotaBossWorkerController> _workerController;
    engine::Ref<SimpleAnimationController> _animationController;

    ENGINE_CLASS(RotaBossWorkerAnimationController, engine::Component)
};

/// Tells scenes which kind of station the worker starts working at, and when it stops.
class RotaBossWorkerTaskCategoryController : public engine::Component {
public:
    /// The category of the station.
    StringEvent OnStartedWorkingOnTask;
    engine::SceneEvent<> OnStoppedWorkingOnTask;

private:
    void BeforeFirstFrame() override;
    void OnStateChanged(RotaBossWorkerController::StateType state);

    engine::Ref<RotaBossWorkerController> _workerController;
    RotaBossWorkerController::StateType _lastState = RotaBossWorkerController::StateType::Initial;

    ENGINE_CLASS(RotaBossWorkerTaskCategoryController, engine::Component)
};

}  // namespace vantric
