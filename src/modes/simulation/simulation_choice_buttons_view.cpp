/*
 * Turns a question's answers into buttons and passes on one click for each question. Open()
 * replaces the old buttons, and a flag then lets the first click through to the callback. Closed
 * buttons stay in the list until the next Clear().
 */
#include "modes/simulation/simulation_choice_buttons_view.h"

namespace vantric {

ENGINE_DESCRIBE(SimulationChoiceButtonsView, Instance, _choiceButtonTemplate, _fadeOutDurationOnClick, Clear,
                OnChoiceButtonClickEventHandler)

void SimulationChoiceButtonsView::Initialize() {
    SimulationView::Initialize();
    BecomeInstance();
    // The copies go under the template's own parent.
    _choiceButtonsRoot = _choiceButtonTemplate->GetTransform().Parent();
    _choiceButtonTemplate->GetSceneObject().SetActive(false);
}

void SimulationChoiceButtonsView::Open(const std::vector<SimulationChoiceData>& choices,
                                       ChoiceListener onChoiceSelectedCallback) {
    Clear();
    _onChoiceSelectedCallback = std::move(onChoiceSelectedCallback);
    for (int index = 0; index < std::ssize(choices); ++index) {
        const auto button = _choiceButtons.emplace_back(engine::Instantiate(_choiceButtonTemplate, _choiceButtonsRoot));
        button->Initialize(index, choices[index], {this, &ThisClass::OnChoiceButtonClickEventHandler});
        // Names count from 1 and indexes from 0: three answers give "Answer 1" to "Answer 3", with
        // indexes 0 to 2.
        button->GetSceneObject().SetName(engine::Format("Answer {0}", index + 1));
        button->GetSceneObject().SetActive(true);
    }
    _isAcceptingAnswer = true;
    Open(0.5f);
}

void SimulationChoiceButtonsView::Close(float fadeOut) {
    // Clicks during the fade are ignored.
    _isAcceptingAnswer = false;
    SimulationView::Close(fadeOut);
}

void SimulationChoiceButtonsView::Clear() {
    _isAcceptingAnswer = false;
    for (; !_choiceButtons.empty(); _choiceButtons.pop_back()) {
        // A button that is already gone is just dropped from the list.
        if (_choiceButtons.back()) engine::Destroy(_choiceButtons.back()->GetSceneObject());
    }
}

void SimulationChoiceButtonsView::OnChoiceButtonClickEventHandler(int index,
                                                                  const SimulationChoiceData& selectedChoice) {
    // Reading and lowering the flag in one step makes a second click return here.
    if (!std::exchange(_isAcceptingAnswer, false)) return;
    // The callback is moved out first, since it may call Open(), which stores a new one in the
    // same field.
    std::exchange(_onChoiceSelectedCallback, {})(index, selectedChoice);
    // Only an Open() within the callback can have raised the flag again. Closing then would hide
    // the new question.
    const bool hasNextQuestion = _isAcceptingAnswer;
    if (!hasNextQuestion) Close(_fadeOutDurationOnClick);
}

}  // namespace vantric
