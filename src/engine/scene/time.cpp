/*
 * Advances the world's clocks frame by frame and answers questions about time from them.
 * BeginFrame moves scaled and real time on; NextPhysicsStep is then called until it returns false,
 * moving physics time forward by whole steps. While a step runs, Delta and Now speak of that step
 * instead of the frame.
 */
#include "engine/scene/time.h"

#include "engine/math/scalar.h"
#include "engine/scene/internal/clock.h"

namespace engine {
namespace {

// These bound the number of physics steps in one frame.
constexpr float LargestScale = 100;
constexpr float ShortestStep = 0.0001f;

Clock& TheClock() {
    return GetSystem<Clock>();
}

}  // namespace

void Clock::BeginFrame(double realSeconds) {
    ++Frame;
    Now += realSeconds * Scale;
    RealNow += realSeconds;
    Delta = static_cast<float>(realSeconds * Scale);
    RealDelta = static_cast<float>(realSeconds);
}

bool Clock::NextPhysicsStep() {
    // The flag stays set until a call returns false, so a loop left early would keep Delta
    // answering with the step.
    IsInPhysicsStep = HasReached(PhysicsNow + Step);
    if (IsInPhysicsStep) PhysicsNow += Step;
    return IsInPhysicsStep;
}

float Time::Delta() {
    const Clock& clock = TheClock();
    return clock.IsInPhysicsStep ? clock.Step : clock.Delta;
}

float Time::RealDelta() {
    return TheClock().RealDelta;
}

float Time::Now() {
    const Clock& clock = TheClock();
    return static_cast<float>(clock.IsInPhysicsStep ? clock.PhysicsNow : clock.Now);
}

float Time::RealNow() {
    return static_cast<float>(TheClock().RealNow);
}
int64_t Time::FrameCount() {
    return TheClock().Frame;
}
float Time::Scale() {
    return TheClock().Scale;
}

void Time::SetScale(float scale) {
    // Zero passes and halts scaled time; NaN fails the comparison and is refused.
    if (scale >= 0) {
        TheClock().Scale = std::min(scale, LargestScale);
    } else {
        Log::Error("The time scale cannot be negative.");
    }
}

float Time::Step() {
    return TheClock().Step;
}
void Time::SetStep(float seconds) {
    TheClock().Step = Clamp(seconds, ShortestStep, 10);
}

float Time::StepFraction() {
    const Clock& clock = TheClock();
    // Subtracting as doubles first keeps a small difference accurate late in a long game.
    return Clamp01(static_cast<float>(clock.Now - clock.PhysicsNow) / clock.Step);
}

}  // namespace engine
