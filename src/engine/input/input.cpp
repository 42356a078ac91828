/*
 * Reports from the feed change `Next` and the contact list at once, and the queries read what the
 * last Input phase made of them. That phase copies `Next` to `Current`, eases the axis and turns
 * contacts into touches. A report made in mid-frame therefore stays out of sight until the next
 * Input phase. State() fetches the system that holds it all.
 */
#include "engine/input/input.h"

#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

/// A key or a button.
struct Switch {
    bool IsHeld = false;
    bool WasPressed = false;
    bool WasReleased = false;

    // Flags changes only, so a repeated report of a held key is no new press. Down and up between
    // two frames leaves IsHeld false, with both flags true.
    void Set(bool isDown) {
        if (std::exchange(IsHeld, isDown) != isDown) (isDown ? WasPressed : WasReleased) = true;
    }
};

/// Everything but the touches, for one frame.
struct Snapshot {
    Vector2 Pointer;
    std::array<Switch, static_cast<size_t>(PointerButton::Count)> Buttons;
    std::array<Switch, static_cast<size_t>(Key::Count)> Keys;
    std::string Typed;

    Switch& operator[](PointerButton button) { return Buttons.at(static_cast<size_t>(button)); }
    Switch& operator[](Key key) { return Keys.at(static_cast<size_t>(key)); }

    void ForgetChanges() {
        for (Switch& button : Buttons) button = {button.IsHeld};
        for (Switch& key : Keys) key = {key.IsHeld};
        Typed.clear();
    }
};

/// One stay of a finger on the screen, as last reported.
struct Contact {
    int Finger = 0;
    Vector2 Position;
    bool IsDown = true;
    TouchPhase LastPhase = TouchPhase::Ended;
    /// The touch that the last frame saw, if it saw one.
    std::optional<Touch> Seen;

    // The first sighting is Began even if the finger has already lifted; the end then waits for
    // the following frame. Seen at (10, 10) and now at (13, 10) gives Moved by (3, 0).
    Touch NextTouch() const {
        if (!Seen) return {Finger, TouchPhase::Began, Position};
        const Vector2 movement = Position - Seen->Position;
        const TouchPhase whileDown = movement == Vector2::Zero ? TouchPhase::Stationary : TouchPhase::Moved;
        return {Finger, IsDown ? whileDown : LastPhase, Position, movement};
    }
};

/// Gathers reports between frames, and shows them to the game when a frame begins.
class InputSystem : public System {
public:
    Snapshot Next;
    Snapshot Current;
    std::vector<Touch> Touches;
    float SmoothAxis = 0;

    void CancelTouches() {
        for (Contact& contact : _contacts) {
            if (std::exchange(contact.IsDown, false)) contact.LastPhase = TouchPhase::Canceled;
        }
    }

    // Matches only a contact that is still down, so a finger that lifts and lands again between
    // frames gets a second contact. Lifting a finger that is not down does nothing.
    void SetFinger(int finger, Vector2 position, bool isDown) {
        const auto down =
            std::ranges::find_if(_contacts, [&](const Contact& c) { return c.Finger == finger && c.IsDown; });
        if (down != _contacts.end()) {
            down->Position = position;
            down->IsDown = isDown;
        } else if (isDown) {
            _contacts.push_back({finger, position});
        }
    }

private:
    void Run(Phase phase) override {
        if (phase != Phase::Input) return;
        // Copy before the reset, or presses would be lost, and before EaseAxis, which reads the
        // keys from `Current`.
        Current = Next;
        Next.ForgetChanges();
        EaseAxis();

        Touches.clear();
        for (Contact& contact : _contacts) {
            // A finger that is down again waits until its earlier touch has ended.
            if (std::ranges::count(Touches, contact.Finger, &Touch::Finger) > 0) continue;
            contact.Seen = Touches.emplace_back(contact.NextTouch());
        }
        // A contact goes once a frame has shown its end. One skipped above has not been seen, so
        // it stays and begins in a later frame.
        std::erase_if(_contacts, [](const Contact& c) { return c.Seen && c.Seen->IsOver(); });
    }

    void EaseAxis() {
        constexpr float unitsPerSecond = 3;
        const float target = Input::HorizontalAxis();
        // A reversal starts from 0: at 0.6 with target -1 and 0.1 s gone, the axis becomes -0.3.
        const bool isReversing = target * SmoothAxis < 0;
        SmoothAxis = MoveTowards(isReversing ? 0 : SmoothAxis, target, unitsPerSecond * Time::RealDelta());
    }

    std::vector<Contact> _contacts;
};

InputSystem& State() {
    return GetSystem<InputSystem>();
}

// Needs `Next` to be up to date. While the button is up and finger 0 is not down, pointer movement
// makes no touch.
void MirrorPointerAsFinger() {
    Snapshot& next = State().Next;
    State().SetFinger(0, next.Pointer, next[PointerButton::Left].IsHeld);
}

}  // namespace

Vector2 Input::PointerPosition() {
    return State().Current.Pointer;
}
bool Input::WasPressed(PointerButton button) {
    return State().Current[button].WasPressed;
}
bool Input::IsHeld(PointerButton button) {
    // A press and release between two frames still counts as held for one frame.
    return State().Current[button].IsHeld || WasPressed(button);
}
bool Input::WasReleased(PointerButton button) {
    return State().Current[button].WasReleased;
}
std::span<const Touch> Input::Touches() {
    return State().Touches;
}
bool Input::WasPressed(Key key) {
    return State().Current[key].WasPressed;
}
bool Input::IsHeld(Key key) {
    return State().Current[key].IsHeld || WasPressed(key);
}
const std::string& Input::TypedText() {
    return State().Current.Typed;
}

float Input::HorizontalAxis() {
    const bool isRight = IsHeld(Key::RightArrow) || IsHeld(Key::D);
    const bool isLeft = IsHeld(Key::LeftArrow) || IsHeld(Key::A);
    return static_cast<float>(isRight - isLeft);
}

float Input::SmoothHorizontalAxis() {
    return State().SmoothAxis;
}

void InputFeed::MovePointer(Vector2 position) {
    State().Next.Pointer = position;
    MirrorPointerAsFinger();
}

void InputFeed::SetButton(PointerButton button, bool isDown) {
    State().Next[button].Set(isDown);
    MirrorPointerAsFinger();
}

void InputFeed::SetFinger(int finger, Vector2 position, bool isDown) {
    State().SetFinger(finger, position, isDown);
}
// The order matters: letting go of the button lifts finger 0, which would mark its touch Ended
// before it could be canceled.
void InputFeed::CancelTouches() {
    State().CancelTouches();
    SetButton(PointerButton::Left, false);
}
void InputFeed::SetKey(Key key, bool isDown) {
    State().Next[key].Set(isDown);
}
void InputFeed::Type(std::string_view text) {
    State().Next.Typed += text;
}

}  // namespace engine
