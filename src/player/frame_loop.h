#pragma once

#include <chrono>

namespace player {

class Window;

/// Runs the current world's frames, in a window or without one, until the game, the user or a signal asks to quit.
class FrameLoop {
public:
    /// From now on, an interrupt or a termination ends the run in order.
    static void QuitOnSignals();

    /// `window` may be null. Handles what the window has heard so far, such as the pointer that it appeared under.
    explicit FrameLoop(Window* window);

    /// At the pace that the device asks for. While the window is in the background the game stands still.
    void RunInRealTime();
    /// One frame of a script: at once without a window, and at its true speed in one. Answers false once the run
    /// should end. What the window heard during the frame is handled before the answer, so that the script's next
    /// lines, which may move the pointer or press a key, come after it, as they do in time.
    bool RunScriptedFrame();

private:
    using Clock = std::chrono::steady_clock;

    bool ShouldEnd() const;
    void HandleWindowEvents();
    /// Handles the window's events, and waits out a pause.
    void AttendToWindow();
    void RunFrame(double seconds);
    double ShortestFrame() const;
    /// Sleeps until this frame has lasted so long, and answers how long it did last.
    double FinishFrameAfter(double seconds);

    Window* _window;
    Clock::time_point _frameBegan = Clock::now();
};

}  // namespace player
