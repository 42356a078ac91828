/*
 * Fades the story's views and switches their canvases on and off together. A view's Open() and
 * Close() lead to FadeTo(), which settles at once or runs a routine. The controller gathers the
 * views below it, closes them, and follows the game's start and stop.
 */
#include "modes/simulation/simulation_view.h"

#include "core/flow/gameplay_manager.h"
#include "core/util/timed_loop.h"

namespace vantric {

ENGINE_DESCRIBE(SimulationView, Canvas, Initialize, Open, Close)
ENGINE_DESCRIBE(SimulationViewController, ReInitialize, HideUI, ShowUI)

void SimulationView::Initialize() {
    // Only the first call enables the canvas. Later ones close the view but leave a hidden canvas
    // hidden.
    if (!_canvas) {
        _canvas = GetComponent<engine::Canvas>();
        _canvas->SetEnabled(true);
        _canvasGroup = GetComponent<engine::CanvasGroup>();
    }
    // The call is virtual, so a derived view's own Close() runs too.
    Close(0);
}

void SimulationView::FadeTo(float alpha, float duration) {
    // A fade the other way that has yet to move must not go on.
    const bool isThere = engine::Approximately(_canvasGroup->Alpha(), alpha);
    StopAllRoutines();
    // An inactive view skips the fade and takes its final state at once.
    if (isThere || !GetSceneObject().IsActiveInHierarchy()) return Settle(alpha);
    StartRoutine(FadeCRT(alpha, duration));
}

void SimulationView::Settle(float alpha) {
    _canvasGroup->SetAlpha(alpha);
    _canvasGroup->TakesHits = alpha > 0;
}

engine::Routine SimulationView::FadeCRT(float target, float duration) {
    for (TimedLoop loop(duration); loop.Advance(); co_await engine::NextFrame()) {
        // A quarter of the way, opening gives 0.25 and closing 0.75. Touches keep their earlier
        // setting until Settle().
        _canvasGroup->SetAlpha(engine::Lerp(1 - target, target, loop.Progress()));
    }
    Settle(target);
}

void SimulationViewController::WhenCreated() {
    _initializables = GetComponentsInChildren<SimulationView>(engine::Inactive::Include);
    // Needs the list from the line above. It also gives each view its canvas, which
    // EnableCanvases() relies on.
    Unsetup(false);
}

void SimulationViewController::BeforeFirstFrame() {
    GameplayManager::Instance()->OnGameStart.AddListener(this, &ThisClass::ShowUI);
    GameplayManager::Instance()->OnGameStop.AddListener(this, &ThisClass::HideUI);
}

void SimulationViewController::WhenDestroyed() {
    if (const auto game = GameplayManager::Instance()) {
        game->OnGameStart.RemoveListener(this, &ThisClass::ShowUI);
        game->OnGameStop.RemoveListener(this, &ThisClass::HideUI);
    }
}

void SimulationViewController::EnableCanvases(bool areEnabled) const {
    for (const auto view : _initializables) view->Canvas()->SetEnabled(areEnabled);
}

}  // namespace vantric
