#include "player/frame_loop.h"

#include <csignal>
#include <thread>

#include "engine/device/device.h"
#include "engine/scene/world.h"
#include "player/script.h"
#include "player/window.h"

namespace player {
namespace {

using engine::Device;
using engine::World;
using Seconds = std::chrono::duration<double>;

/// A frame that took longer counts as this long, so that a hitch does not carry things through walls.
constexpr double LongestFrame = 0.1;
constexpr int RateWithoutWindow = 60;
/// Under vertical sync the display sets the pace. Sleeping for most of a refresh is for drivers that ignore it.
constexpr double ShareOfRefresh = 0.9;

volatile std::sig_atomic_t wasSignalled = 0;

}  // namespace

void FrameLoop::QuitOnSignals() {
    // A closed terminal hangs up. A signal that the starter ignores (nohup, a job in the background) stays ignored.
    // SIGQUIT keeps its core dump, which is what it is sent for.
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        if (std::signal(signal, [](int) { wasSignalled = 1; }) == SIG_IGN) std::signal(signal, SIG_IGN);
    }
    // A reader that has gone must not cost the player the final save.
    std::signal(SIGPIPE, SIG_IGN);
}

FrameLoop::FrameLoop(Window* window) : _window(window) {
    HandleWindowEvents();
}

void FrameLoop::RunInRealTime() {
    Device::UseHostClock();
    double seconds = ScriptFrameTime;
    for (AttendToWindow(); !ShouldEnd(); AttendToWindow()) {
        RunFrame(seconds);
        seconds = std::min(FinishFrameAfter(ShortestFrame()), LongestFrame);
    }
}

bool FrameLoop::RunScriptedFrame() {
    AttendToWindow();
    if (ShouldEnd()) return false;
    RunFrame(ScriptFrameTime);
    if (_window) FinishFrameAfter(ScriptFrameTime);
    HandleWindowEvents();
    return !ShouldEnd();
}

bool FrameLoop::ShouldEnd() const {
    return wasSignalled || World::Current().IsQuitRequested();
}

void FrameLoop::HandleWindowEvents() {
    if (_window) _window->HandleEvents();
}

void FrameLoop::AttendToWindow() {
    if (!_window) return;
    _window->HandleEvents();
    if (!_window->IsInBackground()) return;

    World::Current().SetApplicationPaused(true);
    while (_window->IsInBackground()) {
        if (ShouldEnd()) return;
        _window->WaitForEvents();
    }
    World::Current().SetApplicationPaused(false);
    _frameBegan = Clock::now();
}

void FrameLoop::RunFrame(double seconds) {
    World::Current().Step(seconds);
    if (_window) _window->Present();
}

double FrameLoop::ShortestFrame() const {
    const double refresh = 1.0 / (_window ? _window->RefreshRate() : RateWithoutWindow);
    if (Device::VSyncCount() > 0) return refresh * (Device::VSyncCount() - (_window ? 1 - ShareOfRefresh : 0));
    return Device::TargetFrameRate() > 0 ? 1.0 / Device::TargetFrameRate() : refresh;
}

double FrameLoop::FinishFrameAfter(double seconds) {
    std::this_thread::sleep_until(_frameBegan + Seconds(seconds));
    const Clock::time_point began = std::exchange(_frameBegan, Clock::now());
    return Seconds(_frameBegan - began).count();
}

}  // namespace player
