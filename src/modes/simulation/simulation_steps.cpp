/*
 * Carries out the steps of a story: speech, camera shots, questions and the end of a level. Speech
 * and camera steps wait in a routine and then call Complete(), while a question hands over to the
 * step of the picked answer. The bubble, the answer panel and the camera are shared instances that
 * the steps only steer.
 */
#include "modes/simulation/simulation_steps.h"

#include "core/flow/gameplay_manager.h"
#include "engine/render/camera.h"
#include "modes/simulation/simulation_camera.h"
#include "modes/simulation/simulation_choice_buttons_view.h"
#include "modes/simulation/simulation_speech_bubble_view.h"

namespace vantric {

namespace {

/// In UTF-8, each character has one byte that is no continuation.
float CountCharacters(std::string_view text) {
    // Continuation bytes have the form 10xxxxxx. "né" takes three bytes but counts as 2.
    return static_cast<float>(std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; }));
}

}  // namespace

ENGINE_DESCRIBE(SimulationSequenceEffectBase)
ENGINE_DESCRIBE(SimulationSequenceSpeakEffect, _character, _speechText, _animation, _facialExpression, _delayNext)
ENGINE_DESCRIBE(SimulationSequenceCameraEffect, _delayNext, _prevCamera, _duration, _curve)
ENGINE_DESCRIBE(SimulationSequenceChoiceEffect, _choices, OnChoiceSelectedEventHandler)
ENGINE_DESCRIBE(SimulationSequenceNextEffect, _nextEffect)
ENGINE_DESCRIBE(SimulationSequenceEndLevelEffect, _win)

engine::Routine SimulationSequenceSpeakEffect::SpeakCRT() {
    using Bubble = SimulationSpeechBubbleView;
    // With no text, animation or expression the actor is not touched, and the step is a plain
    // pause of _delayNext.
    if (!_speechText.empty()) Bubble::Instance()->Open(_speechText, *_character, Bubble::ArrowDirection::None);
    if (_animation) _character->PlayAnimation(_animation);
    if (_facialExpression) _character->SetFacialExpression(_facialExpression);

    // The default line has 18 characters, so it stays for 2 + 18 * 0.125 = 4.25 seconds.
    co_await engine::Seconds(_delayNext +
                             SPEECH_DURATION_MULTIPLIER_FOR_TEXT_LENGTH_BASED_MODE * CountCharacters(_speechText));
    // Closing comes before completing. The other way round, it could close the bubble that a
    // following step has just opened.
    Bubble::Instance()->Close();
    Complete();
}

void SimulationSequenceCameraEffect::Setup() {
    BaseClass::Setup();
    engine::Destroy(GetComponent<engine::Camera>());
}

void SimulationSequenceCameraEffect::CustomExecute() {
    const engine::Transform& shot = GetTransform();
    // Without an earlier shot, start and end are the same pose, which makes the move a cut.
    const engine::Transform& start = _prevCamera ? _prevCamera->GetTransform() : shot;
    SimulationCamera::Instance()->Transition(start.Position(), start.Rotation(), shot.Position(), shot.Rotation(),
                                             _duration, _curve);
    // The delay runs alongside the glide: with a delay of 1 and a duration of 2, the story goes on
    // halfway through.
    RestartRoutine("DelayCRT", DelayCRT());
}

engine::Routine SimulationSequenceCameraEffect::DelayCRT() {
    co_await engine::Seconds(_delayNext);
    Complete();
}

void SimulationSequenceChoiceEffect::OnChoiceSelectedEventHandler(int, const SimulationChoiceData& selectedChoiceData) {
    // This runs inside the panel's click handler, so a next step that opens another question keeps
    // the panel open. An answer without a next step starts nothing.
    if (selectedChoiceData.NextEffect) selectedChoiceData.NextEffect->Execute();
}

void SimulationSequenceChoiceEffect::CustomExecute() {
    SimulationChoiceButtonsView::Instance()->Open(_choices, {this, &ThisClass::OnChoiceSelectedEventHandler});
}

void SimulationSequenceEndLevelEffect::CustomExecute() {
    if (_win) {
        GameplayManager::Instance()->GameWon();
    } else {
        GameplayManager::Instance()->GameOver();
    }
    Complete();
}

}  // namespace vantric
