#pragma once

#include "core/events/safe_event.h"
#include "engine/canvas/image.h"
#include "engine/canvas/input_field.h"

namespace vantric {

/// Reads a value from an input field as the user types, and shows by the background whether the text is one.
/// A text that is none changes nothing, and gives way to the last value when the field is left.
class ValidatedInputField : public engine::Component {
public:
    engine::Ref<engine::InputField> InputField;
    engine::Ref<engine::Image> InputFieldBGImage;
    engine::Color OkColor = engine::Color::Green;
    engine::Color NotOkColor = engine::Color::Red;

protected:
    explicit ValidatedInputField(engine::AllowedCharacters allowed) : _allowed(allowed) {}

    /// The text is read as if typed, also when the field held it already.
    void WriteText(const std::string& text);
    void ShowValidity(bool isValid) const;

private:
    /// Takes the value from the text, and answers whether there was one.
    virtual bool TryAccept(const std::string& text) = 0;
    virtual bool KeepsWhenLeft(const std::string& text) const = 0;
    virtual void WriteCurrentValue() = 0;

    void WhenCreated() override;
    void HandleTextChanged(const std::string& text);
    void HandleDeselected();

    engine::AllowedCharacters _allowed;
    bool _isListening = false;

    ENGINE_CLASS(ValidatedInputField, engine::Component)
};

/// A field for a colour in hexadecimal digits.
class ColorInputField : public ValidatedInputField {
public:
    ColorInputField() : ValidatedInputField(engine::AllowedCharacters::LettersAndDigits) {}

    engine::Color CurrentColor = engine::Color::White;
    engine::Ref<engine::Image> ImageToColor;
    SafeEvent<engine::Color> OnColorChanged;

    /// Goes through the field's text, which drops the alpha.
    void SetCurrentColorExternal(engine::Color color) { WriteText(color.ToHtml()); }
    // These leave the field's text alone.
    void SetCurrentColorInternal(engine::Color color) { SetCurrentColor(color); }
    void SetCurrentColor(engine::Color color);

private:
    bool TryAccept(const std::string& text) override;
    bool KeepsWhenLeft(const std::string& text) const override;
    void WriteCurrentValue() override { SetCurrentColorExternal(CurrentColor); }

    ENGINE_CLASS(ColorInputField, ValidatedInputField)
};

/// A field for a whole number in a range.
class IntInputField : public ValidatedInputField {
public:
    IntInputField() : ValidatedInputField(engine::AllowedCharacters::Integer) {}

    int CurrentNumber = 1;
    int MinValue = 1;
    int MaxValue = std::numeric_limits<int>::max();
    engine::Ref<engine::Text> TextToPreview;
    SafeEvent<int> OnValueChanged;

    /// Goes through the field's text, which refuses a number out of range.
    void SetCurrentNumberExternal(int number) { WriteText(engine::ToText(number)); }
    // These leave the field's text alone.
    void SetCurrentNumberInternal(int number) { SetCurrentNumber(number); }
    void SetCurrentNumber(int number);

private:
    std::optional<int> ParseInRange(std::string_view text) const;
    bool TryAccept(const std::string& text) override;
    bool KeepsWhenLeft(const std::string& text) const override { return ParseInRange(text).has_value(); }
    void WriteCurrentValue() override { SetCurrentNumberExternal(CurrentNumber); }

    ENGINE_CLASS(IntInputField, ValidatedInputField)
};

}  // namespace vantric
