#pragma once

#include <cstdint>

namespace engine {

/// The game's clocks, in seconds. Scaled time follows the time scale and stands still in a pause; real time does not.
class Time {
public:
    /// The scaled length of this frame; inside a physics step, the length of the step.
    static float Delta();
    static float RealDelta();
    /// Since the world began.
    static float Now();
    static float RealNow();
    /// Counts from 1; it is 0 before the first frame.
    static int64_t FrameCount();

    static float Scale();
    /// Takes effect from the next frame. A negative scale is refused.
    static void SetScale(float scale);

    /// The scaled length of a physics step: 0.02 unless changed.
    static float Step();
    static void SetStep(float seconds);
    /// How far this frame is into the next physics step, in 0..1.
    static float StepFraction();
};

}  // namespace engine
