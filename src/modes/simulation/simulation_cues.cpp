/*
 * Describes the fields of animations and facial expressions to the engine, with the weights in the
 * same order as Weights() returns them.
 */
#include "modes/simulation/simulation_cues.h"

namespace vantric {

ENGINE_DESCRIBE(SimulationAnimationDataSO, Name, Layer, NormalizedTransitionDuration, NormalizedTimeOffset)
ENGINE_DESCRIBE(SimulationFacialExpressionDataSO, TransitionDuration, EyeClosedR, EyeClosedL, EyesClosed, Smirk,
                SmileOpenMouth, Happy, SmileTeeth, SadMouthOpen, SadMouthClosed, Serious, Growl, SeriousAngry,
                AngryMouthClosed, AngryMouthOpen)

}  // namespace vantric
