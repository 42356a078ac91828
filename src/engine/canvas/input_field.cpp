#include "engine/canvas/input_field.h"

#include "engine/input/input.h"
#include "engine/scene/time.h"

namespace engine {

ENGINE_DESCRIBE(InputField, ENGINE_OWN_OR_CHILD(TextComponent), OnValueChanged, ENGINE_STORED(Text, _text), IsFocused)

namespace {

constexpr char Caret = '|';

void RemoveLastCharacter(std::string& utf8) {
    const auto isContinuation = [](char byte) { return (byte & 0xC0) == 0x80; };
    while (!utf8.empty() && isContinuation(utf8.back())) utf8.pop_back();
    if (!utf8.empty()) utf8.pop_back();
}

}  // namespace

void InputField::SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    Show();
    OnValueChanged.Invoke(_text);
}

void InputField::WhenDisabled() {
    Control::WhenDisabled();
    SetFocus(false);
}

void InputField::WhenPointerDown(const PointerEvent& event) {
    Control::WhenPointerDown(event);
    _frameOfLastPress = Time::FrameCount();
    SetFocus(IsInteractable());
}

void InputField::EachFrame() {
    if (!_isFocused) return;
    if (IsInteractable()) ReadKeyboard();
    if (IsUserLeaving() || !IsInteractable()) SetFocus(false);
}

void InputField::SetFocus(bool isFocused) {
    if (std::exchange(_isFocused, isFocused) != isFocused) Show();
}

bool InputField::IsUserLeaving() const {
    const bool didPressElsewhere = Input::WasPressed() && _frameOfLastPress != Time::FrameCount();
    return didPressElsewhere || Input::WasPressed(Key::Return) || Input::WasPressed(Key::Escape);
}

void InputField::ReadKeyboard() {
    const bool isErasing = Input::WasPressed(Key::Backspace);
    if (!isErasing && Input::TypedText().empty()) return;
    std::string edited = _text;
    if (isErasing) RemoveLastCharacter(edited);
    SetText(edited + Input::TypedText());
}

void InputField::Show() const {
    if (!TextComponent) return;
    // What the user types is never markup.
    TextComponent->RichText = false;
    TextComponent->SetText(_isFocused ? _text + Caret : _text);
}

}  // namespace engine
