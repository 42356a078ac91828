#pragma once

#include "engine/canvas/controls.h"
#include "engine/canvas/text.h"

namespace engine {

/// What a user may type into a field.
enum class AllowedCharacters { Any, LettersAndDigits, Integer };
ENGINE_ENUM(AllowedCharacters, Any, LettersAndDigits, Integer)

/// One line of text that the user edits at its end. A press on it gives it the keyboard; Return, Escape or a press
/// elsewhere deselects it.
class InputField : public Control {
public:
    /// Shows the text: a plain or a mesh text, by default the first on or below the object.
    Ref<TextBase> TextComponent;
    /// Restricts typing only, not `SetText`.
    AllowedCharacters Allowed = AllowedCharacters::Any;
    /// Whether typing after the first press replaces the text, which shows in `SelectionColor` until then.
    bool SelectsAllOnFocus = false;
    Color SelectionColor{0.2f, 0.45f, 1};
    SceneEvent<std::string> OnValueChanged;
    SceneEvent<> OnDeselected;

    const std::string& Text() const { return _text; }
    /// Raises the event at once, and only for a real change.
    void SetText(std::string text);
    bool IsFocused() const { return _state != State::Idle; }
    void Deselect();
    /// As if the user had typed it. Only a focused field takes it.
    void Type(std::string_view typed);

private:
    enum class State { Idle, Replacing, Appending };

    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenPointerDown(const PointerEvent& event) override;
    void EachFrame() override;
    void Erase();
    bool Allows(char byte, bool isFirst) const;
    void Enter(State state);
    void Show() const;

    std::string _text;
    State _state = State::Idle;
    /// The label's own colour, while it shows the selection's.
    Color _labelColor;

    ENGINE_CLASS(InputField, Control)
};

}  // namespace engine
