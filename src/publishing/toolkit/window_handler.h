#pragma once

#include "core/services/common_tool.h"
#include "engine/canvas/controls.h"
#include "publishing/toolkit/windows_manager.h"

namespace vantric {

/// The root of a window. It lets the window's canvas be sorted by itself.
class WindowUI : public engine::Component {
public:
    engine::Ref<engine::CanvasGroup> window;
    engine::Ref<engine::Canvas> windowCanvas;
    /// For a handler to bind; the toolkit does not.
    engine::Ref<engine::Button> closeButton;

protected:
    void WhenCreated() override;

    ENGINE_CLASS(WindowUI, engine::Component)
};

/// Fades a window in and out, and keeps it on the WindowsManager's stack while it is open.
class WindowHandlerBase : public engine::Component, public IWindowHandler, public IFadeAble<engine::Component> {
public:
    bool closeOnAwake = true;
    bool animated = true;
    /// The seconds of a fade.
    float animationSpeed = 0.04f;

    /// Opening an open window leaves it on the stack twice.
    void OpenWindow() override;
    /// Moves an open window to the top.
    void ReopenWindow();
    void CloseWindow() override;
    void PauseDisplay(bool pause) override;
    bool IsUIOpen() const override { return _isOpen; }
    bool IsPausing() const override { return _isPausing; }
    engine::Ref<engine::Canvas> CanvasToSort() const override;

    engine::Ref<engine::Component> FadeHost() override { return this; }
    engine::Routine Fade(float alpha, float duration) override;

protected:
    void WhenCreated() override;

private:
    virtual engine::Ref<WindowUI> Window() const = 0;

    bool IsShowing() const { return Window() && _isOpen && !_isPausing; }
    void SetShown(bool isShown, bool fades);

    bool _isOpen = false;
    bool _isPausing = false;

    ENGINE_CLASS(WindowHandlerBase, engine::Component)
};

/// The base of a scene's one controller `Mono_T` for a window of class `UI_T`. The controller describes `UI` itself.
template <std::derived_from<WindowUI> UI_T, class Mono_T>
class WindowHandler : public SingletonMono<Mono_T, WindowHandlerBase> {
public:
    engine::Ref<UI_T> UI;

    virtual void SetUI(engine::Ref<UI_T> ui) { UI = ui; }

private:
    engine::Ref<WindowUI> Window() const override { return UI; }
};

}  // namespace vantric
