/*
 * Declares the one shared speech bubble, which adds a line of speech and an arrow to the fading of
 * its base view.
 */
#pragma once

#include "core/services/singleton_mono.h"
#include "engine/canvas/text.h"
#include "modes/simulation/simulation_character.h"
#include "modes/simulation/simulation_view.h"

namespace vantric {

/// Shows an actor's line in the actor's colour, under the actor's name.
class SimulationSpeechBubbleView : public SingletonMono<SimulationSpeechBubbleView, SimulationView> {
public:
    // The side whose arrow is shown; None hides both.
    enum class ArrowDirection { None, Left, Right };

    using SimulationView::Close;
    using SimulationView::Open;

    void Initialize() override;
    void Open(const std::string& speechText, const SimulationCharacter& character, ArrowDirection arrowDirection);
    // Fades out in a quarter of a second. As this overload hides the base's Close(float), the call
    // needs the using-declaration above.
    void Close() { Close(0.25f); }
    // Shows at most one arrow, since each call sets both.
    void ShowArrow(ArrowDirection direction);

private:
    engine::Ref<engine::TextBase> _text;
    engine::Ref<engine::SceneObject> _arrowLeft;
    engine::Ref<engine::SceneObject> _arrowRight;

    ENGINE_CLASS(SimulationSpeechBubbleView, SimulationView)
};

ENGINE_ENUM(SimulationSpeechBubbleView::ArrowDirection, None, Left, Right)

}  // namespace vantric
