#pragma once

#include "core/flow/gameplay_behaviour_base.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "modes/rotaboss/rotaboss_stat_entity_controller.h"
#include "modes/rotaboss/rotaboss_task_main_controller.h"

namespace vantric {

/// Shows over a station its countdown or its progress, and its result.
class RotaBossTaskView : public engine::Component {
public:
    /// True while the station waits for a worker.
    BoolEvent OnActivate;

private:
    void BeforeFirstFrame() override;
    void OnCurrentStateChanged(RotaBossTaskController::StateType state);
    void OnIsWorkingChanged(bool isWorking);
    void ShowActiveCanvases();
    void Refresh();
    bool IsWaitingForWorker() const;
    void SetFailFill(float factor) { _failFillImage->SetFill(factor); }
    void SetCompletedFill(float factor) { _completedFillImage->SetFill(factor); }

    engine::Ref<RotaBossTaskController> _taskController;
    engine::Ref<engine::Image> _failFillImage;
    engine::Ref<engine::Image> _completedFillImage;
    // Each may be left out.
    engine::Ref<engine::Canvas> _activeExpiringCanvas;
    engine::Ref<engine::Canvas> _activeWorkingCanvas;
    engine::Ref<engine::Canvas> _failedCanvas;
    engine::Ref<engine::Canvas> _completedCanvas;

    ENGINE_CLASS(RotaBossTaskView, engine::Component)
};

/// A worker's stamina bar, coloured by how much is left.
class RotaBossWorkerView : public engine::Component {
private:
    void BeforeFirstFrame() override;
    void OnCurrentValueChanged(float current, float initial);

    engine::Ref<RotaBossStatEntityController> _statEntityController;
    engine::Ref<engine::Image> _fillImage;
    engine::Ref<engine::Image> _colorImage;
    std::string _staminaStatName = "Stamina";
    /// Over the share of stamina left, 0..1.
    engine::Gradient _staminaGradient;

    ENGINE_CLASS(RotaBossWorkerView, engine::Component)
};

/// A customer's satisfaction icon.
class RotaBossCustomerView : public engine::Component {
public:
    /// The icon for a satisfaction up to a share of the initial value.
    struct SatisfactionViewData {
        engine::Ref<engine::Sprite> Sprite;
        float PercentageThreshold = 0;

        ENGINE_STRUCT(SatisfactionViewData)
    };

private:
    void BeforeFirstFrame() override;
    void OnCurrentValueChanged(float current, float initial);

    /// In order of rising thresholds: the first that the satisfaction does not pass is shown.
    std::vector<SatisfactionViewData> _dataList;
    engine::Ref<RotaBossStatEntityController> _statController;
    std::string _satisfactionStatID = "Satisfaction";
    engine::Ref<engine::Image> _image;

    ENGINE_CLASS(RotaBossCustomerView, engine::Component)
};

/// The level's share of counted tasks, as a bar and a percentage.
class RotaBossGlobalProgressView : public GameplayBehaviourBase {
public:
    void Setup() override;
    void Unsetup(bool isQuittingGameplay) override;

private:
    void WhenCreated() override;
    void OnTaskCompletedFactorChanged(float factor);

    engine::Ref<RotaBossTaskMainController> _taskController;
    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::Slider> _slider;
    engine::Ref<engine::TextBase> _text;

    ENGINE_CLASS(RotaBossGlobalProgressView, GameplayBehaviourBase)
};

}  // namespace vantric
