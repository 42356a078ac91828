#pragma once

#include <span>

#include "engine/input/key.h"

namespace engine {

enum class PointerButton { Left, Right, Middle, Count };

/// `Canceled` ends a touch that the user did not lift.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A finger in this frame. The mouse with its left button down is finger 0.
struct Touch {
    int Finger = 0;
    TouchPhase Phase = TouchPhase::Began;
    Vector2 Position;
    /// Since the last frame.
    Vector2 Movement;

    bool IsOver() const { return Phase == TouchPhase::Ended || Phase == TouchPhase::Canceled; }
};

/// The pointer and the keys as they are in this frame. Positions are pixels from the bottom left.
/// "Held" includes the frame of the press and not that of the release; both can fall in one frame.
class Input {
public:
    static Vector2 PointerPosition();
    static bool WasPressed(PointerButton button = PointerButton::Left);
    static bool IsHeld(PointerButton button = PointerButton::Left);
    static bool WasReleased(PointerButton button = PointerButton::Left);

    /// In the order in which they began. Each has a frame in which it is Began and a later one in which it is over.
    static std::span<const Touch> Touches();

    static bool WasPressed(Key key);
    static bool IsHeld(Key key);
    /// -1 for Left or A, 1 for Right or D.
    static float HorizontalAxis();
    /// The same, taking a third of a real second from rest to either end, and back.
    static float SmoothHorizontalAxis();
    /// The UTF-8 text typed since the last frame.
    static const std::string& TypedText();
};

/// Where the window, a script or a test reports what the user did. The next frame sees it.
class InputFeed {
public:
    static void MovePointer(Vector2 position);
    static void SetButton(PointerButton button, bool isDown);
    /// For fingers other than the first, which is the pointer.
    static void SetFinger(int finger, Vector2 position, bool isDown);
    /// Cancels every touch that is down, and lets go of the pointer.
    static void CancelTouches();
    static void SetKey(Key key, bool isDown);
    static void Type(std::string_view text);
};

}  // namespace engine
