#pragma once

#include "modes/simulation/simulation_character.h"
#include "modes/simulation/simulation_choice_button.h"

namespace vantric {

// The steps of which a story's CompositeEffect is made.

/// A step of a story. On its own it does nothing, and never completes.
class SimulationSequenceEffectBase : public SequenceEffectBase {
protected:
    void CustomExecute() override {}

    ENGINE_CLASS(SimulationSequenceEffectBase, SequenceEffectBase)
};

/// An actor says a line, with an animation and an expression. A longer line stays longer.
class SimulationSequenceSpeakEffect : public SimulationSequenceEffectBase {
public:
    /// Seconds for each character of the line.
    static constexpr float SPEECH_DURATION_MULTIPLIER_FOR_TEXT_LENGTH_BASED_MODE = 0.125f;

private:
    void CustomExecute() override { RestartRoutine("SpeakCRT", SpeakCRT()); }
    engine::Routine SpeakCRT();

    engine::Ref<SimulationCharacter> _character;
    std::string _speechText = "What should I say?";
    engine::Ref<SimulationAnimationDataSO> _animation;
    engine::Ref<SimulationFacialExpressionDataSO> _facialExpression;
    float _delayNext = 2;

    ENGINE_CLASS(SimulationSequenceSpeakEffect, SimulationSequenceEffectBase)
};

/// A shot, marked by this step's own pose. The camera glides to it from an earlier shot, or else cuts to it.
class SimulationSequenceCameraEffect : public SimulationSequenceEffectBase {
public:
    /// Removes a camera that a designer has left on the marker.
    void Setup() override;

private:
    void CustomExecute() override;
    engine::Routine DelayCRT();

    /// The story goes on after this, whether or not the camera has arrived.
    float _delayNext = 2;
    engine::Ref<SimulationSequenceCameraEffect> _prevCamera;
    float _duration = 2;
    engine::Curve _curve = engine::Curve::EaseInOut();

    ENGINE_CLASS(SimulationSequenceCameraEffect, SimulationSequenceEffectBase)
};

/// A question. It never completes: the story goes on at the step of the answer that is picked.
class SimulationSequenceChoiceEffect : public SimulationSequenceEffectBase {
public:
    void OnChoiceSelectedEventHandler(int selectedChoiceIndex, const SimulationChoiceData& selectedChoiceData);

private:
    void CustomExecute() override;

    std::vector<SimulationChoiceData> _choices{{"Choice A"}, {"Choice B"}};

    ENGINE_CLASS(SimulationSequenceChoiceEffect, SimulationSequenceEffectBase)
};

/// Jumps to another step, and never completes.
class SimulationSequenceNextEffect : public SimulationSequenceEffectBase {
    void CustomExecute() override { _nextEffect->Execute(); }

    engine::Ref<SequenceEffectBase> _nextEffect;

    ENGINE_CLASS(SimulationSequenceNextEffect, SimulationSequenceEffectBase)
};

/// Wins or loses the level. It completes, so a step after it still runs.
class SimulationSequenceEndLevelEffect : public SimulationSequenceEffectBase {
    void CustomExecute() override;

    bool _win = false;

    ENGINE_CLASS(SimulationSequenceEndLevelEffect, SimulationSequenceEffectBase)
};

}  // namespace vantric
