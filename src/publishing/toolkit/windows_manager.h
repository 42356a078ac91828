#pragma once

#include <map>

#include "core/services/singleton_mono.h"
#include "engine/canvas/canvas.h"

namespace vantric {

/// A window, as the stack sees it.
class IWindowHandler {
public:
    virtual ~IWindowHandler() = default;

    virtual void OpenWindow() = 0;
    virtual void CloseWindow() = 0;
    /// A pausing window stays open, but is hidden and can be neither opened nor closed.
    virtual void PauseDisplay(bool pause) = 0;
    virtual bool IsUIOpen() const = 0;
    virtual bool IsPausing() const = 0;
    virtual engine::Ref<engine::Canvas> CanvasToSort() const = 0;
};

/// Keeps the open windows on a stack, each sorted in front of the one before.
class WindowsManager : public SingletonMono<WindowsManager> {
public:
    using Window = engine::Ref<IWindowHandler>;

    engine::SceneEvent<> OnPushWindow;

    /// The sort order of the window pushed last. The setter stores at least 1.
    int TopOrder() const { return topOrder; }
    void SetTopOrder(int order) { topOrder = std::max(order, 1); }
    int WindowsCount() const { return static_cast<int>(windowStack.size()); }

    void Push(Window window);
    void PushWithoutNotify(Window window);
    void PushToTop(Window window);
    /// Takes out every entry of the window, and sorts the others anew.
    void Remove(Window window);

    /// Closes the topmost window that is open and not pausing.
    void CloseTop();
    /// Closes windows from the top down, and stops at the first of the exceptions.
    void CloseAll(const std::vector<Window>& exceptions = {});
    /// Resuming leaves alone a window that was pausing when this first met it.
    void PauseAll(bool pause, const std::vector<Window>& exceptions = {});
    void Clear();

private:
    Window Pop();
    /// Takes windows in the order in which they were popped.
    void PushBack(const std::vector<Window>& popped);

    int topOrder = 0;
    /// The top is last.
    std::vector<Window> windowStack;
    std::map<Window, bool> windowPauseState;

    ENGINE_CLASS(WindowsManager, engine::Component)
};

}  // namespace vantric
