#pragma once

#include "engine/canvas/controls.h"
#include "engine/canvas/text.h"

namespace engine {

/// One line of text that the user edits at its end. A press on it gives it the keyboard; Return, Escape or a press
/// elsewhere takes that away.
class InputField : public Control {
public:
    /// Shows the text: a plain or a mesh text, by default the first on or below the object.
    Ref<TextBase> TextComponent;
    SceneEvent<std::string> OnValueChanged;

    const std::string& Text() const { return _text; }
    /// Raises the event at once, and only for a real change.
    void SetText(std::string text);
    bool IsFocused() const { return _isFocused; }

private:
    void WhenEnabled() override { Show(); }
    void WhenDisabled() override;
    void WhenPointerDown(const PointerEvent& event) override;
    void EachFrame() override;

    void SetFocus(bool isFocused);
    bool IsUserLeaving() const;
    void ReadKeyboard();
    void Show() const;

    std::string _text;
    bool _isFocused = false;
    int64_t _frameOfLastPress = 0;

    ENGINE_CLASS(InputField, Control)
};

}  // namespace engine
