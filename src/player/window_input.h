#pragma once

#include <SDL2/SDL.h>

#include <vector>

#include "engine/math/vector.h"

namespace player {

/// Turns a window's mouse, touch and key events into the engine's input. A finger that lands alone is the pointer.
class WindowInput {
public:
    /// In the units of mouse events, which on a dense display are larger than pixels.
    engine::Vector2Int WindowSize{1, 1};

    void Handle(const SDL_Event& event);
    /// Lets go of every button and finger, for when the window will not hear of their release.
    void ReleasePointers();

private:
    /// A finger that is down, and the number by which the engine knows it.
    struct Finger {
        SDL_FingerID Id = 0;
        int Number = 0;
        engine::Vector2 Position;

        void Report(bool isDown) const;
    };

    void MoveMouse(int x, int y) const;
    void HandleButton(const SDL_MouseButtonEvent& event) const;
    void HandleFinger(const SDL_TouchFingerEvent& event);
    int FreeFingerNumber() const;

    std::vector<Finger> _fingers;
};

}  // namespace player
