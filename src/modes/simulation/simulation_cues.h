#pragma once

#include <array>

#include "engine/engine.h"

namespace vantric {

/// One animation that a story's actors can be asked to play.
class SimulationAnimationDataSO : public engine::Asset {
public:
    /// The animator's state.
    std::string Name;
    int Layer = 0;
    // Both are fractions of the state's length.
    float NormalizedTransitionDuration = 0.05f;
    float NormalizedTimeOffset = 0;

    ENGINE_CLASS(SimulationAnimationDataSO, engine::Asset)
};

/// A facial expression: a weight, 0..100, for each of a face's fourteen blend shapes.
class SimulationFacialExpressionDataSO : public engine::Asset {
public:
    /// In seconds.
    float TransitionDuration = 0.2f;

    float EyeClosedR = 0;
    float EyeClosedL = 0;
    float EyesClosed = 0;
    float Smirk = 0;
    float SmileOpenMouth = 0;
    float Happy = 0;
    float SmileTeeth = 0;
    float SadMouthOpen = 0;
    float SadMouthClosed = 0;
    float Serious = 0;
    float Growl = 0;
    float SeriousAngry = 0;
    float AngryMouthClosed = 0;
    float AngryMouthOpen = 0;

    /// By the index of the blend shape.
    std::array<float, 14> Weights() const {
        return {EyeClosedR, EyeClosedL,   EyesClosed,       Smirk,          SmileOpenMouth,
                Happy,      SmileTeeth,   SadMouthOpen,     SadMouthClosed, Serious,
                Growl,      SeriousAngry, AngryMouthClosed, AngryMouthOpen};
    }

    ENGINE_CLASS(SimulationFacialExpressionDataSO, engine::Asset)
};

}  // namespace vantric
