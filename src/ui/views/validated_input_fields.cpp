/*
 * Typed text reaches HandleTextChanged, which hands it to the subclass's TryAccept; that stores
 * the value, turns the background to OkColor and tells the listeners. Refused text changes the
 * background alone. Values set from code through WriteText take the same route, so they meet the
 * same checks as typing.
 */
#include "ui/views/validated_input_fields.h"

namespace vantric {

ENGINE_DESCRIBE(ValidatedInputField, ENGINE_OWN(InputField), InputFieldBGImage, OkColor, NotOkColor)
ENGINE_DESCRIBE(ColorInputField, CurrentColor, ImageToColor, SetCurrentColorExternal, SetCurrentColorInternal,
                SetCurrentColor)
ENGINE_DESCRIBE(IntInputField, CurrentNumber, MinValue, MaxValue, TextToPreview, SetCurrentNumberExternal,
                SetCurrentNumberInternal, SetCurrentNumber)

void ValidatedInputField::WhenCreated() {
    InputField->OnValueChanged.AddListener(this, &ValidatedInputField::HandleTextChanged);
    InputField->OnDeselected.AddListener(this, &ValidatedInputField::HandleDeselected);
    InputField->Allowed = _allowed;
    _isListening = true;
    // _isListening must be set before this, or WriteText would handle a changed text itself as
    // well as through the field's event.
    WriteCurrentValue();
}

void ValidatedInputField::WriteText(const std::string& text) {
    // Compared before SetText, since afterwards the two would be equal. A changed text is handled
    // through the field's event, an unchanged one by the direct call, so it is taken once either
    // way.
    const bool willHear = _isListening && text != InputField->Text();
    InputField->SetText(text);
    if (!willHear) HandleTextChanged(text);
}

void ValidatedInputField::ShowValidity(bool isValid) const {
    if (InputFieldBGImage) InputFieldBGImage->SetColor(isValid ? OkColor : NotOkColor);
}

void ValidatedInputField::HandleTextChanged(const std::string& text) {
    try {
        if (!TryAccept(text)) ShowValidity(false);
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("Vtc - exception ") + error.what(), this);
    }
}

void ValidatedInputField::HandleDeselected() {
    // With CurrentNumber 5 and "0" typed in a range from 1, this writes "5" back, and
    // OnValueChanged fires again with 5.
    if (!KeepsWhenLeft(InputField->Text())) WriteCurrentValue();
}

void ColorInputField::SetCurrentColor(engine::Color color) {
    CurrentColor = color;
    if (ImageToColor) ImageToColor->SetColor(color);
    ShowValidity(true);
    OnColorChanged.Invoke(color);
}

bool ColorInputField::TryAccept(const std::string& text) {
    const std::optional<engine::Color> color = engine::Color::FromHtml("#" + text);
    if (color) SetCurrentColor(*color);
    return color.has_value();
}

// Without a "#" only a colour's name parses, so digits are always rewritten as six.
bool ColorInputField::KeepsWhenLeft(const std::string& text) const {
    return engine::Color::FromHtml(text).has_value();
}

void IntInputField::SetCurrentNumber(int number) {
    CurrentNumber = number;
    if (TextToPreview) TextToPreview->SetText(engine::ToText(number));
    ShowValidity(true);
    OnValueChanged.Invoke(number);
}

std::optional<int> IntInputField::ParseInRange(std::string_view text) const {
    // Both bounds are included; text that is no integer gives nullopt as well.
    const std::optional<int> number = engine::TryParseInt(text);
    return number && *number >= MinValue && *number <= MaxValue ? number : std::nullopt;
}

bool IntInputField::TryAccept(const std::string& text) {
    const std::optional<int> number = ParseInRange(text);
    if (number) SetCurrentNumber(*number);
    return number.has_value();
}

}  // namespace vantric
