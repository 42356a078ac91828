#pragma once

#include "core/sequence/sequence_effect_base.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"

namespace vantric {

/// Whether an answer is right, wrong, or neither, which decides how its button is coloured.
enum class ResponseType { NotSpecified, Correct, Incorrect };
ENGINE_ENUM(ResponseType, NotSpecified, Correct, Incorrect)

/// One answer to a question.
struct SimulationChoiceData {
    std::string Text;
    ResponseType Response = ResponseType::NotSpecified;
    /// Where the story goes on.
    engine::Ref<SequenceEffectBase> NextEffect;

    ENGINE_STRUCT(SimulationChoiceData)
};

/// Hears which answer was picked: its place in the question, and the answer.
using ChoiceListener = engine::Listener<int, SimulationChoiceData>;

/// The button of one answer. Its colours tell whether the answer was right.
class SimulationChoiceButton : public engine::Component {
public:
    /// The colours of the button's four layers.
    struct ColorScheme {
        engine::Color ReleasedShadow;
        engine::Color ReleasedMain;
        engine::Color PressedShadow;
        engine::Color PressedMain;

        ENGINE_STRUCT(ColorScheme)
    };

    /// When the colours change. The last shows every answer as right.
    enum class ColorSchemeChangeMode { None, OnClick, OnButtonDown, OnButtonDownForceCorrectColorScheme };

    /// A button takes only its first answer.
    void Initialize(int index, const SimulationChoiceData& data, ChoiceListener onClickCallback);
    void OnClick();
    void SetColorScheme(ResponseType response);
    void OnButtonDownAddListener(engine::Listener<engine::PointerEvent> callback);
    void OnButtonUpAddListener(engine::Listener<engine::PointerEvent> callback);

private:
    static constexpr engine::Color Rgb(float r, float g, float b) { return {r / 255, g / 255, b / 255}; }

    void ShowVerdict();

    engine::Ref<engine::Button> _button;
    engine::Ref<engine::TextBase> _text;
    engine::Ref<engine::Image> _releasedShadowImage;
    engine::Ref<engine::Image> _releasedMainImage;
    engine::Ref<engine::Image> _pressedShadowImage;
    engine::Ref<engine::Image> _pressedMainImage;
    ColorScheme _correctColorScheme{Rgb(0, 176, 134), Rgb(71, 255, 132), Rgb(0, 176, 134), Rgb(63, 212, 112)};
    ColorScheme _incorrectColorScheme{Rgb(183, 37, 118), Rgb(255, 71, 101), Rgb(183, 37, 118), Rgb(238, 53, 83)};
    ColorScheme _defaultColorScheme;
    ColorSchemeChangeMode _colorSchemeChangeMode = ColorSchemeChangeMode::OnClick;

    ChoiceListener _onClickCallback;
    int _index = -1;
    std::optional<SimulationChoiceData> _data;

    ENGINE_CLASS(SimulationChoiceButton, engine::Component)
};

ENGINE_ENUM(SimulationChoiceButton::ColorSchemeChangeMode, None, OnClick, OnButtonDown,
            OnButtonDownForceCorrectColorScheme)

}  // namespace vantric
