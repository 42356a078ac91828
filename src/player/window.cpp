/*
 * Opens an SDL window with an OpenGL ES context, passes its events on and puts the drawn frames on
 * it. Window events change the flags for focus, minimising and redrawing, a quit event goes to the
 * current world, and the rest goes to WindowInput. Size changes update both the engine's screen
 * and the window size by which mouse positions are scaled.
 */
#include "player/window.h"

#include "engine/device/device.h"
#include "engine/device/screen.h"
#include "engine/reflect/text.h"
#include "engine/render/drawing.h"
#include "engine/scene/world.h"

namespace player {
namespace {

constexpr int UsualRefreshRate = 60;
/// Short enough for a signal to be noticed without delay.
constexpr int LongestWaitInMilliseconds = 100;

[[noreturn]] void ThrowNoWindow(std::string_view cause) {
    throw engine::Error(engine::Format("Cannot open a window: {0}. Use --headless to play without one.", cause));
}

}  // namespace

// The hints come before SDL_Init because SDL reads several of them while it starts its video.
Window::Video::Video() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // WindowInput handles fingers itself, so a touch must not arrive a second time as a mouse
    // event.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The engine draws through EGL's libraries.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    // Left to itself, SDL would fall back to a window that nobody can see.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) ThrowNoWindow("there is no display");
}

Window::Window() {
    // SDL applies these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    constexpr Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    _window.reset(SDL_CreateWindow("Vorplunch", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, engine::Screen::Width(),
                                   engine::Screen::Height(), flags));
    if (!_window) ThrowNoWindow(SDL_GetError());
    _context.reset(SDL_GL_CreateContext(_window.get()));
    if (!_context) ThrowNoWindow(SDL_GetError());
    // The window may not have got the size that was asked for, so the real one is measured.
    MeasureScreen();
}

Window::~Window() {
    // This runs before the members are destroyed, so the context still exists. After it go the
    // context, the window and SDL's video, in that order.
    engine::Drawing::ReleaseWindow();
}

void Window::HandleEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
            case SDL_QUIT: engine::World::Current().RequestQuit(); break;
            case SDL_WINDOWEVENT: Handle(event.window); break;
            default: _input.Handle(event);
        }
    }
}

void Window::WaitForEvents() {
    // With a null event SDL leaves what it finds in the queue, so HandleEvents still receives it.
    SDL_WaitEventTimeout(nullptr, LongestWaitInMilliseconds);
    HandleEvents();
    if (_needsRedrawing && !_isMinimised) Present();
}

void Window::Handle(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST: _hasLostFocus = true; break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: _hasLostFocus = false; break;
        case SDL_WINDOWEVENT_MINIMIZED: _isMinimised = true; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: _isMinimised = false; break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: MeasureScreen(); break;
        case SDL_WINDOWEVENT_EXPOSED: _needsRedrawing = true; break;
        default: return;
    }
    // Events that change nothing here have returned already. In the background the release of a
    // button or finger may never arrive, and it would stay held.
    if (IsInBackground()) _input.ReleasePointers();
}

// The two sizes differ on a dense display: a window of 800 by 600 units may have 1600 by 1200
// pixels. The engine draws in pixels, but mouse events count in units.
void Window::MeasureScreen() {
    engine::Vector2Int pixels;
    SDL_GL_GetDrawableSize(_window.get(), &pixels.x, &pixels.y);
    engine::Screen::Resize(pixels);
    SDL_GetWindowSize(_window.get(), &_input.WindowSize.x, &_input.WindowSize.y);
}

void Window::Present() {
    const int interval = engine::Device::VSyncCount();
    // The exchange stores the new interval and compares the old one, so SDL is called only on a
    // change. The starting value of -1 makes the first frame set an interval of 0 or 1.
    if (std::exchange(_swapInterval, interval) != interval) SDL_GL_SetSwapInterval(interval);
    engine::Guarded(nullptr, "Drawing", engine::Drawing::DrawToWindow);
    SDL_GL_SwapWindow(_window.get());
    _needsRedrawing = false;
}

int Window::RefreshRate() const {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(_window.get()), &mode);
    // The mode starts zeroed and SDL gives 0 for an unknown rate, so a failed query and an unknown
    // rate both end in the usual one.
    return mode.refresh_rate > 0 ? mode.refresh_rate : UsualRefreshRate;
}

}  // namespace player
