/*
 * Shows and hides a window through its canvas group, and tells the WindowsManager when it opens,
 * closes or moves to the top. Opening, closing and pausing pass through SetShown, which fades or
 * switches at once. Pausing changes only the display: the window keeps its open state and its
 * place on the stack.
 */
#include "publishing/toolkit/window_handler.h"

#include "core/util/timed_loop.h"

namespace vantric {

ENGINE_DESCRIBE(WindowUI, ENGINE_OWN(window), windowCanvas, closeButton)
ENGINE_DESCRIBE(WindowHandlerBase, closeOnAwake, animated, animationSpeed, OpenWindow, ReopenWindow, CloseWindow,
                PauseDisplay, IsUIOpen, IsPausing, CanvasToSort)

void WindowUI::WhenCreated() {
    windowCanvas = window->GetComponent<engine::Canvas>();
    windowCanvas->OverrideSorting = true;
}

void WindowHandlerBase::OpenWindow() {
    if (!Window() || _isPausing) return;
    ReopenWindow();
    SetShown(true, animated);
    WindowsManager::Instance()->Push(this);
    _isOpen = true;
}

void WindowHandlerBase::ReopenWindow() {
    if (!IsShowing()) return;
    WindowsManager::Instance()->Remove(this);
    WindowsManager::Instance()->Push(this);
}

void WindowHandlerBase::CloseWindow() {
    if (!IsShowing()) return;
    SetShown(false, animated);
    WindowsManager::Instance()->Remove(this);
    _isOpen = false;
}

void WindowHandlerBase::PauseDisplay(bool pause) {
    // The old state is compared with the new, so a repeated call changes nothing; a closed window
    // does not even store the flag.
    if (Window() && _isOpen && std::exchange(_isPausing, pause) != pause) SetShown(!pause, false);
}

engine::Ref<engine::Canvas> WindowHandlerBase::CanvasToSort() const {
    return Window() ? Window()->windowCanvas : nullptr;
}

engine::Routine WindowHandlerBase::Fade(float alpha, float duration) {
    const auto group = Window()->window;
    const float step = duration > 0 ? (alpha - group->Alpha()) * engine::Time::Delta() / duration : 0;
    for (TimedLoop loop(duration); loop.Advance() && loop.IsRunning(); co_await engine::NextFrame()) {
        group->SetAlpha(group->Alpha() + step);
    }
    // The step comes from the first frame's length alone, so uneven frames can miss the target
    // until this sets it.
    group->SetAlpha(alpha);
}

void WindowHandlerBase::WhenCreated() {
    if (Window() && closeOnAwake) SetShown(false, false);
}

void WindowHandlerBase::SetShown(bool isShown, bool fades) {
    const float alpha = isShown ? 1 : 0;
    // This changes at once, so a window that is still fading out no longer takes hits.
    Window()->window->TakesHits = isShown;
    if (fades) return CommonTool::FadeTo(alpha, animationSpeed, *this);
    // A fade still running would write over the alpha set below.
    FadeRoutine.Stop();
    Window()->window->SetAlpha(alpha);
}

}  // namespace vantric
