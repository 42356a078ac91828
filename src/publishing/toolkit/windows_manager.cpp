/*
 * Keeps windows in a list whose end is the top, and numbers their canvases upward as they are
 * pushed. To take a window out of the middle, Remove pops everything and pushes the rest back,
 * which renumbers them. CloseTop does the same with the windows it passes over. OnPushWindow fires
 * for Push alone, not for such reshuffles.
 */
#include "publishing/toolkit/windows_manager.h"

namespace vantric {

ENGINE_DESCRIBE(WindowsManager, Instance, OnPushWindow, TopOrder, WindowsCount, CloseTop, ENGINE_OVERLOAD(CloseAll),
                ENGINE_OVERLOAD(PauseAll, bool), Clear)

void WindowsManager::Push(Window window) {
    PushWithoutNotify(window);
    OnPushWindow.Invoke();
}

void WindowsManager::PushWithoutNotify(Window window) {
    if (!window) return;
    windowStack.push_back(window);
    SetTopOrder(engine::SaturatingAdd(topOrder, 1));
    if (const auto canvas = window->CanvasToSort()) canvas->SortOrder = topOrder;
}

void WindowsManager::PushToTop(Window window) {
    Remove(window);
    PushWithoutNotify(window);
}

void WindowsManager::Remove(Window window) {
    if (std::ranges::count(windowStack, window) == 0) return;
    std::vector<Window> popped;
    while (!windowStack.empty()) popped.push_back(Pop());
    std::erase(popped, window);
    // With A, B and C at 1, 2 and 3, removing B brings topOrder down to its floor of 1, so A
    // returns at 2 and C at 3.
    PushBack(popped);
    windowPauseState.erase(window);
}

void WindowsManager::CloseTop() {
    std::vector<Window> passedOver;
    while (!windowStack.empty()) {
        const Window window = Pop();
        if (window && window->IsUIOpen() && !window->IsPausing()) {
            window->CloseWindow();
            break;
        }
        passedOver.push_back(window);
    }
    PushBack(passedOver);
}

void WindowsManager::CloseAll(const std::vector<Window>& exceptions) {
    while (!windowStack.empty() && std::ranges::count(exceptions, windowStack.back()) == 0) {
        const Window window = windowStack.back();
        // Taken off before the call, so the loop moves on even if CloseWindow returns early.
        windowStack.pop_back();
        if (window) window->CloseWindow();
    }
}

void WindowsManager::PauseAll(bool pause, const std::vector<Window>& exceptions) {
    // Walks a copy, top first, so PauseDisplay may change the stack meanwhile.
    for (const Window window : std::vector(windowStack.rbegin(), windowStack.rend())) {
        if (!window || std::ranges::count(exceptions, window) > 0) continue;
        // The state first met is kept until Remove or Clear. A window already pausing before
        // PauseAll(true) is noted as such, and a later PauseAll(false) leaves it hidden.
        const auto [record, isFirstMeeting] = windowPauseState.try_emplace(window, window->IsPausing());
        const bool wasPausing = record->second;
        if (isFirstMeeting || pause || !wasPausing) window->PauseDisplay(pause);
    }
}

void WindowsManager::Clear() {
    windowStack.clear();
    windowPauseState.clear();
    topOrder = 0;
}

WindowsManager::Window WindowsManager::Pop() {
    const Window window = windowStack.back();
    windowStack.pop_back();
    SetTopOrder(topOrder - 1);
    return window;
}

void WindowsManager::PushBack(const std::vector<Window>& popped) {
    // A reverse iterator rather than a reversed view, which not every compiler takes here.
    for (auto window = popped.rbegin(); window != popped.rend(); ++window) PushWithoutNotify(*window);
}

}  // namespace vantric
