#pragma once

#include "core/services/singleton_mono.h"
#include "modes/simulation/simulation_choice_button.h"
#include "modes/simulation/simulation_view.h"

namespace vantric {

/// Shows a question's answers as buttons, and takes the first click.
class SimulationChoiceButtonsView : public SingletonMono<SimulationChoiceButtonsView, SimulationView> {
public:
    using SimulationView::Open;

    void Initialize() override;
    /// The callback runs before the panel closes, and may open the next question.
    void Open(const std::vector<SimulationChoiceData>& choices, ChoiceListener onChoiceSelectedCallback);
    void Close(float fadeOut) override;
    /// Destroys the buttons.
    void Clear();
    void OnChoiceButtonClickEventHandler(int index, const SimulationChoiceData& selectedChoice);

private:
    /// Kept inactive. Its copies become its siblings.
    engine::Ref<SimulationChoiceButton> _choiceButtonTemplate;
    float _fadeOutDurationOnClick = 0.75f;

    engine::Ref<engine::Transform> _choiceButtonsRoot;
    std::vector<engine::Ref<SimulationChoiceButton>> _choiceButtons;
    ChoiceListener _onChoiceSelectedCallback;
    bool _isAcceptingAnswer = false;

    ENGINE_CLASS(SimulationChoiceButtonsView, SimulationView)
};

}  // namespace vantric
