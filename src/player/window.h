#pragma once

#include <SDL2/SDL.h>

#include <memory>

#include "player/window_input.h"

namespace player {

/// The current world's window. It shows the frames, and reports what the user does with it: losing the focus or
/// being minimised is the application's pause, and closing is its quit. It must end before the world does.
class Window {
public:
    /// Throws when there is no display, or none that can show OpenGL ES 3.0.
    Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// Handles all that has happened since the last call.
    void HandleEvents();
    /// The same, but first sleeps until something happens or a moment has passed. Draws the frame again if it must.
    void WaitForEvents();
    /// Whether the user has turned to something else.
    bool IsInBackground() const { return _hasLostFocus || _isMinimised; }

    /// Draws the frame and shows it, at the display's next refresh if the device asks for vertical sync.
    void Present();
    /// Of the display that it is on, in refreshes a second.
    int RefreshRate() const;

private:
    /// Keeps SDL's video running.
    struct Video {
        Video();
        ~Video() { SDL_Quit(); }
    };

    void Handle(const SDL_WindowEvent& event);
    void MeasureScreen();

    Video _video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> _window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> _context{nullptr, SDL_GL_DeleteContext};
    WindowInput _input;
    int _swapInterval = -1;
    bool _needsRedrawing = false;
    // A window that has never had the focus plays: without a window manager it would never get it.
    bool _hasLostFocus = false;
    bool _isMinimised = false;
};

}  // namespace player
