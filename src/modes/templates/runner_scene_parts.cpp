/*
 * Turns drags, keys and trigger contacts into events that the scene can listen to. Both kinds of
 * steering meet in Steer, which stays silent on zero.
 */
#include "modes/templates/runner_scene_parts.h"

#include "engine/device/screen.h"

namespace vantric {

ENGINE_DESCRIBE(RunnerSteeringInput, KeySpeed, OnSteered)
ENGINE_DESCRIBE(RunnerTrigger, OnReached)
ENGINE_DESCRIBE(CurvePieceTint, ENGINE_OWN_OR_CHILD(Renderer))

void RunnerSteeringInput::Setup() {
    BaseClass::Setup();
    _lastX.reset();
}

void RunnerSteeringInput::OnTouchMoved(engine::Vector3 position) {
    // Swaps in the new position and subtracts the old one. With none noted yet, the move counts as
    // 0 pixels, so the first one cannot jerk the runner.
    const float pixels = position.x - std::exchange(_lastX, position.x).value_or(position.x);
    Steer(pixels / static_cast<float>(engine::Screen::Width()));
}

void RunnerSteeringInput::OnTrackInput(bool) {
    Steer(engine::Input::HorizontalAxis() * KeySpeed * engine::Time::Delta());
}

void RunnerSteeringInput::Steer(float amount) {
    if (amount != 0) OnSteered.Invoke(amount);
}

void RunnerTrigger::WhenTriggerEntered(engine::Collider& other) {
    if (other.HasTag("Player")) OnReached.Invoke();
}

}  // namespace vantric
