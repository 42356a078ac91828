/*
 * Translates SDL's mouse, finger and key events into calls on the engine's InputFeed. Mouse and
 * finger positions both become fractions of the window and then pass through ToScreen, so they
 * share one coordinate system. Fingers are remembered from landing to lifting, because the engine
 * knows them by small numbers and not by SDL's ids.
 */
#include "player/window_input.h"

#include "engine/device/screen.h"
#include "engine/input/input.h"

namespace player {
namespace {

using engine::InputFeed;
using engine::Key;
using engine::PointerButton;

constexpr std::pair<Uint8, PointerButton> Buttons[] = {{SDL_BUTTON_LEFT, PointerButton::Left},
                                                       {SDL_BUTTON_RIGHT, PointerButton::Right},
                                                       {SDL_BUTTON_MIDDLE, PointerButton::Middle}};

// Counts on the engine's keys standing in the same unbroken order as SDL's within each range:
// SDLK_c is 2 after SDLK_a, so it gives the key 2 after Key::A.
Key KeyAfter(Key first, int steps) {
    return static_cast<Key>(static_cast<int>(first) + steps);
}

Key KeyOf(SDL_Keycode code) {
    if (code >= SDLK_a && code <= SDLK_z) return KeyAfter(Key::A, code - SDLK_a);
    if (code >= SDLK_0 && code <= SDLK_9) return KeyAfter(Key::Digit0, code - SDLK_0);
    if (code >= SDLK_F1 && code <= SDLK_F12) return KeyAfter(Key::F1, code - SDLK_F1);
    switch (code) {
        case SDLK_SPACE: return Key::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Return;
        case SDLK_ESCAPE:
        // Android's back button arrives as this key, and so acts as Escape.
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_TAB: return Key::Tab;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_LEFT: return Key::LeftArrow;
        case SDLK_RIGHT: return Key::RightArrow;
        case SDLK_UP: return Key::UpArrow;
        case SDLK_DOWN: return Key::DownArrow;
        case SDLK_LSHIFT: return Key::LeftShift;
        case SDLK_RSHIFT: return Key::RightShift;
        case SDLK_LCTRL: return Key::LeftControl;
        case SDLK_RCTRL: return Key::RightControl;
        case SDLK_LALT: return Key::LeftAlt;
        case SDLK_RALT: return Key::RightAlt;
        default: return Key::None;
    }
}

void HandleKey(const SDL_KeyboardEvent& event) {
    const Key key = KeyOf(event.keysym.sym);
    if (key != Key::None) InputFeed::SetKey(key, event.state == SDL_PRESSED);
}

/// From fractions of the window, counted from its top left.
engine::Vector2 ToScreen(float x, float y) {
    // The engine counts y from the bottom: on a screen 600 high, a y of 0.25 from the top becomes
    // 450.
    return {x * static_cast<float>(engine::Screen::Width()), (1 - y) * static_cast<float>(engine::Screen::Height())};
}

}  // namespace

void WindowInput::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION: MoveMouse(event.motion.x, event.motion.y); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: HandleButton(event.button); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: HandleFinger(event.tfinger); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: HandleKey(event.key); break;
        // Typed text comes apart from the key events, since SDL has already applied the layout and
        // the modifiers to it.
        case SDL_TEXTINPUT: InputFeed::Type(event.text.text); break;
    }
}

void WindowInput::ReleasePointers() {
    // Once forgotten, a finger that is still down is ignored by HandleFinger until it lands again,
    // so its later motion can't press anything.
    _fingers.clear();
    InputFeed::CancelTouches();
    for (const auto& [number, button] : Buttons) InputFeed::SetButton(button, false);
}

void WindowInput::MoveMouse(int x, int y) const {
    // At 200 of 800 units the fraction is 0.25. The lower bound of 1 avoids a division by zero.
    const auto fraction = [](int place, int size) { return static_cast<float>(place) / std::max(size, 1); };
    InputFeed::MovePointer(ToScreen(fraction(x, WindowSize.x), fraction(y, WindowSize.y)));
}

void WindowInput::HandleButton(const SDL_MouseButtonEvent& event) const {
    // The pointer moves first, so that the button changes at the place of the click. A button
    // missing from the table still moves it.
    MoveMouse(event.x, event.y);
    for (const auto& [number, button] : Buttons) {
        if (number == event.button) InputFeed::SetButton(button, event.state == SDL_PRESSED);
    }
}

void WindowInput::HandleFinger(const SDL_TouchFingerEvent& event) {
    auto finger = std::ranges::find(_fingers, event.fingerId, &Finger::Id);
    if (finger == _fingers.end()) {
        // Motion or release of a finger that is not in the list is dropped, as happens after
        // ReleasePointers.
        if (event.type != SDL_FINGERDOWN) return;
        finger = _fingers.insert(finger, {event.fingerId, FreeFingerNumber()});
    }
    finger->Position = ToScreen(event.x, event.y);
    // The release is reported while the finger still has its entry, and erasing that frees its
    // number.
    finger->Report(event.type != SDL_FINGERUP);
    if (event.type == SDL_FINGERUP) _fingers.erase(finger);
}

int WindowInput::FreeFingerNumber() const {
    // 0 is given only when no other finger is down. If fingers 0 and 1 are down and 0 lifts, the
    // next to land gets 2, so a finger that joins others never takes over the pointer.
    int number = _fingers.empty() ? 0 : 1;
    while (std::ranges::count(_fingers, number, &Finger::Number) > 0) ++number;
    return number;
}

void WindowInput::Finger::Report(bool isDown) const {
    // Finger 0 acts as the mouse with its left button, and moves before it presses. The others are
    // reported as touches under their own numbers.
    if (Number == 0) {
        InputFeed::MovePointer(Position);
        InputFeed::SetButton(PointerButton::Left, isDown);
    } else {
        InputFeed::SetFinger(Number, Position, isDown);
    }
}

}  // namespace player
