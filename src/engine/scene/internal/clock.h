#pragma once

#include <cstdint>

#include "engine/scene/world.h"

namespace engine {

/// The state behind Time. Totals are doubles, so that hours of play lose no precision.
class Clock : public System {
public:
    /// Lets a wait for a float's worth of seconds end on the frame where the exact value would.
    static constexpr double Tolerance = 1e-6;

    int64_t Frame = 0;
    double Now = 0;
    double RealNow = 0;
    float Delta = 0;
    float RealDelta = 0;
    float Scale = 1;
    float Step = 0.02f;
    /// The scaled time that physics has reached.
    double PhysicsNow = 0;
    bool IsInPhysicsStep = false;

    void BeginFrame(double realSeconds);
    /// Enters the next physics step if one is due, else leaves the last.
    bool NextPhysicsStep();
    /// Whether scaled time moved in this frame and has reached `moment`.
    bool HasReached(double moment) const { return Delta > 0 && Now + Tolerance >= moment; }
};

}  // namespace engine
