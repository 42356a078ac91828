/*
 * Draws the state of stations, workers, customers and the whole level on canvases. Each view
 * subscribes to its source once, at creation or before its first frame, and redraws from what the
 * events bring. Data flows one way, from the source to the picture.
 */
#include "modes/rotaboss/rotaboss_views.h"
#include "modes/rotaboss/rotaboss_stat_lookup.h"

namespace vantric {

using StateType = RotaBossTaskController::StateType;

ENGINE_DESCRIBE(RotaBossTaskView, ENGINE_OWN_OR_CHILD(_taskController), _failFillImage, _completedFillImage,
                _activeExpiringCanvas, _activeWorkingCanvas, _failedCanvas, _completedCanvas, OnActivate)
ENGINE_DESCRIBE(RotaBossWorkerView, ENGINE_OWN(_statEntityController), _fillImage, _colorImage, _staminaStatName,
                _staminaGradient)
ENGINE_DESCRIBE(RotaBossCustomerView::SatisfactionViewData, Sprite, PercentageThreshold)
ENGINE_DESCRIBE(RotaBossCustomerView, _dataList, ENGINE_OWN(_statController), _satisfactionStatID, _image)
ENGINE_DESCRIBE(RotaBossGlobalProgressView, _taskController, _canvas, _slider, _text, Setup, Unsetup)

namespace {

void ShowIf(engine::Ref<engine::Canvas> canvas, bool isShown) {
    if (canvas) canvas->SetEnabled(isShown);
}

}  // namespace

void RotaBossTaskView::BeforeFirstFrame() {
    _taskController->OnCurrentStateChanged.AddListener(this, &RotaBossTaskView::OnCurrentStateChanged);
    _taskController->OnTimeToFailFactorChanged.AddListener(this, &RotaBossTaskView::SetFailFill);
    _taskController->OnTimeToCompleteFactorChanged.AddListener(this, &RotaBossTaskView::SetCompletedFill);
    _taskController->OnIsWorkingChanged.AddListener(this, &RotaBossTaskView::OnIsWorkingChanged);
    // Events report only later changes, so the present state and both fills are drawn once by
    // hand.
    OnCurrentStateChanged(_taskController->CurrentState());
    SetFailFill(_taskController->CurrentTimeToFailFactor());
    SetCompletedFill(_taskController->CurrentTimeToCompleteFactor());
}

// The result canvases follow the argument while the active pair asks the controller, so the
// controller must already hold the new state when it raises the event.
void RotaBossTaskView::OnCurrentStateChanged(StateType state) {
    ShowActiveCanvases();
    ShowIf(_failedCanvas, state == StateType::FailedVisible);
    ShowIf(_completedCanvas, state == StateType::CompletedVisible);
    Refresh();
}

void RotaBossTaskView::OnIsWorkingChanged(bool /*isWorking*/) {
    ShowActiveCanvases();
    Refresh();
}

// At most one of the two canvases shows, and neither does outside the Active state, even if the
// station still counts as being worked.
void RotaBossTaskView::ShowActiveCanvases() {
    const bool isActive = _taskController->IsActive();
    ShowIf(_activeExpiringCanvas, isActive && !_taskController->IsWorking());
    ShowIf(_activeWorkingCanvas, isActive && _taskController->IsWorking());
}

void RotaBossTaskView::Refresh() {
    // Raised on each state or working change, even when the answer stays the same: going from
    // FailedVisible to FailedHidden sends false again. Listeners must cope with repeats.
    OnActivate.Invoke(IsWaitingForWorker());
}

bool RotaBossTaskView::IsWaitingForWorker() const {
    return _taskController->IsActive() && !_taskController->IsWorking();
}

void RotaBossWorkerView::BeforeFirstFrame() {
    const auto stat = RequireStat(*_statEntityController, _staminaStatName);
    stat->OnCurrentValueChanged.AddListener(this, &RotaBossWorkerView::OnCurrentValueChanged);
    OnCurrentValueChanged(stat->CurrentValue(), stat->InitialValue());
}

void RotaBossWorkerView::OnCurrentValueChanged(float current, float initial) {
    // 30 left of an initial 120 gives 0.25: a quarter of the bar, in the gradient's colour at
    // 0.25. The initial value must not be zero.
    const float share = current / initial;
    _colorImage->SetColor(_staminaGradient.Evaluate(share));
    _fillImage->SetFill(share);
}

void RotaBossCustomerView::BeforeFirstFrame() {
    RequireStat(*_statController, _satisfactionStatID)
        ->OnCurrentValueChanged.AddListener(this, &RotaBossCustomerView::OnCurrentValueChanged);
}

void RotaBossCustomerView::OnCurrentValueChanged(float current, float initial) {
    const float share = current / initial;
    for (const auto& entry : _dataList) {
        // With thresholds 0.3, 0.6 and 1, a share of 0.5 passes the first and stops at 0.6. A
        // share above the last threshold leaves the icon as it was.
        if (entry.PercentageThreshold >= share) {
            _image->Sprite = entry.Sprite;
            return;
        }
    }
}

void RotaBossGlobalProgressView::WhenCreated() {
    _canvas->SetEnabled(false);
    // Subscribing here rather than in Setup keeps repeated Setups from adding the listener again.
    _taskController->OnTaskCompletedFactorChanged.AddListener(
        this, &RotaBossGlobalProgressView::OnTaskCompletedFactorChanged);
}

void RotaBossGlobalProgressView::Setup() {
    _canvas->SetEnabled(true);
    // The main controller zeroes its counters without raising the factor event, so the empty bar
    // has to be set here.
    _slider->SetValue(0);
    _text->SetText("0%");
}

void RotaBossGlobalProgressView::OnTaskCompletedFactorChanged(float factor) {
    _slider->SetValue(factor);
    // Only the text is rounded: 2 of 3 tasks counted show as 67%, while the slider keeps the exact
    // factor.
    _text->SetText(std::to_string(engine::RoundToInt(factor * 100)) + "%");
}

void RotaBossGlobalProgressView::Unsetup(bool /*isQuittingGameplay*/) {
    _canvas->SetEnabled(false);
}

}  // namespace vantric
