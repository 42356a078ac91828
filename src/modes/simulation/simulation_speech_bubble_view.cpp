/*
 * Fills the speech bubble with an actor's name and line, sets its arrow and fades it in through
 * the base view. Starting out, it is closed and has no arrow.
 */
#include "modes/simulation/simulation_speech_bubble_view.h"

#include "core/services/common_tool.h"

namespace vantric {

ENGINE_DESCRIBE(SimulationSpeechBubbleView, Instance, _text, _arrowLeft, _arrowRight, ENGINE_OVERLOAD(Open, float),
                ENGINE_OVERLOAD(Open, std::string, SimulationCharacter&, ArrowDirection), ENGINE_OVERLOAD(Close),
                ENGINE_OVERLOAD(Close, float), ShowArrow)

void SimulationSpeechBubbleView::Initialize() {
    SimulationView::Initialize();
    BecomeInstance();
    ShowArrow(ArrowDirection::None);
}

void SimulationSpeechBubbleView::Open(const std::string& speechText, const SimulationCharacter& character,
                                      ArrowDirection arrowDirection) {
    // The name goes on a first line in grey and smaller, the speech below it in the actor's
    // colour. Tags within the speech are passed on as they are.
    _text->SetText(engine::Format("<size=-10><color=#808080>{0}</color></size>\n<color=#{1}>{2}</color>",
                                  character.DisplayName(), character.SpeechColor().ToHtml(true), speechText));
    ShowArrow(arrowDirection);
    // If the bubble is still fully open, this only swaps the text, without a new fade.
    Open(0.5f);
}

void SimulationSpeechBubbleView::ShowArrow(ArrowDirection direction) {
    CommonTool::SetActive(_arrowLeft, direction == ArrowDirection::Left);
    CommonTool::SetActive(_arrowRight, direction == ArrowDirection::Right);
}

}  // namespace vantric
