/*
 * Edits a string at its end through three states: idle, replacing a selected text, and appending.
 * A press enters a focused state, `EachFrame` feeds keys to `Erase` and `Type`, and both end in
 * `SetText`, which updates the label and raises the event. `Enter` makes the state changes, so the
 * label's colour and caret stay in step with the state.
 */
#include "engine/canvas/input_field.h"

#include "engine/canvas/hit_test.h"
#include "engine/input/input.h"

namespace engine {
namespace {

constexpr std::string_view Caret = "|";

bool IsDigit(char byte) {
    return byte >= '0' && byte <= '9';
}

bool IsLetter(char byte) {
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z');
}

std::string WithoutLastCharacter(std::string_view text) {
    // UTF-8 continuation bytes have the form 10xxxxxx. For a two-byte character the loop drops the
    // second byte and the line after it the first.
    const auto continuesCharacter = [](char byte) { return (byte & 0xC0) == 0x80; };
    while (!text.empty() && continuesCharacter(text.back())) text.remove_suffix(1);
    if (!text.empty()) text.remove_suffix(1);
    return std::string(text);
}

}  // namespace

ENGINE_DESCRIBE(InputField, ENGINE_OWN_OR_CHILD(TextComponent), Allowed, SelectsAllOnFocus, SelectionColor,
                OnValueChanged, OnDeselected, ENGINE_STORED(Text, _text), IsFocused, Deselect, Type)

void InputField::SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    Show();
    OnValueChanged.Invoke(_text);
}

void InputField::Deselect() {
    if (!IsFocused()) return;
    // The state changes before the event, so a listener that calls `Deselect` again returns at
    // once.
    Enter(State::Idle);
    OnDeselected.Invoke();
}

void InputField::Type(std::string_view typed) {
    if (!IsFocused()) return;
    std::string text = _state == State::Appending ? _text : "";
    const size_t kept = text.size();
    for (const char byte : typed) {
        // A minus counts as first only while the text is empty, so typing "1-2" into an integer
        // field gives "12".
        if (Allows(byte, text.empty())) text += byte;
    }
    // When no byte was allowed, a selected text stays selected.
    if (text.size() == kept) return;
    // Comes before `SetText`, which returns early if the typed text equals the old one and would
    // leave the label without its caret.
    Enter(State::Appending);
    SetText(std::move(text));
}

void InputField::Erase() {
    std::string text = _state == State::Appending ? WithoutLastCharacter(_text) : "";
    Enter(State::Appending);
    SetText(std::move(text));
}

bool InputField::Allows(char byte, bool isFirst) const {
    switch (Allowed) {
        case AllowedCharacters::LettersAndDigits: return IsDigit(byte) || IsLetter(byte);
        case AllowedCharacters::Integer: return IsDigit(byte) || (byte == '-' && isFirst);
        // The cast keeps bytes from 0x80 up, the parts of longer UTF-8 characters, from comparing
        // as negative. Control characters are refused.
        default: return static_cast<uint8_t>(byte) >= ' ';
    }
}

void InputField::WhenEnabled() {
    // What the user types is never markup.
    if (TextComponent) TextComponent->RichText = false;
    Show();
}

void InputField::WhenDisabled() {
    Control::WhenDisabled();
    Deselect();
}

void InputField::WhenPointerDown(const PointerEvent& event) {
    Control::WhenPointerDown(event);
    // Must be read before `Enter` gives the focus. A second press therefore ends the selection and
    // appends.
    const bool selectsAll = SelectsAllOnFocus && !IsFocused() && !_text.empty();
    if (IsInteractable()) Enter(selectsAll ? State::Replacing : State::Appending);
}

void InputField::EachFrame() {
    if (!IsFocused()) return;
    if (!IsInteractable() || HitTest::WasPressedOutside(GetTransform())) return Deselect();
    if (Input::WasPressed(Key::Backspace)) Erase();
    if (!Input::TypedText().empty()) Type(Input::TypedText());
    if (Input::WasPressed(Key::Return) || Input::WasPressed(Key::Escape)) Deselect();
}

void InputField::Enter(State state) {
    const bool changesColor = (_state == State::Replacing) != (state == State::Replacing);
    _state = state;
    if (changesColor && TextComponent) {
        // Saved only on the way into the selection, or the selection's colour would be taken for
        // the label's own.
        if (state == State::Replacing) _labelColor = TextComponent->Color();
        TextComponent->SetColor(state == State::Replacing ? SelectionColor : _labelColor);
    }
    Show();
}

void InputField::Show() const {
    if (TextComponent) TextComponent->SetText(_state == State::Appending ? _text + std::string(Caret) : _text);
}

}  // namespace engine
