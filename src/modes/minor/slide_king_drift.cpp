/*
 * Reads steering and throttle each frame and applies them in the physics step, as a force along
 * the heading and a turn of the heading. The two halves meet in the car's ExternalInputDirection,
 * which is written each frame, zero included, so the drive ends with the input or with gameplay.
 * The pointer is asked only when the keys give nothing.
 */
#include "modes/minor/slide_king_drift.h"

#include "core/flow/gameplay_manager.h"
#include "engine/input/input.h"

namespace vantric {

using engine::Input;
using engine::Key;

ENGINE_DESCRIBE(DriftMovementBehaviour,
                ENGINE_PROPERTY("ExternalInputDirection", ExternalInputDirection, SetExternalInputDirection),
                ENGINE_OWN(MyRigidbody), ENGINE_OWN(MyTransform), Speed, Steering)
ENGINE_DESCRIBE(SlideKingInput, Car, PointerSteeringRange)

namespace {

/// Inputs this close to zero count as none.
constexpr float DeadZone = 0.01f;

bool IsOn(float input) {
    return input > DeadZone || input < -DeadZone;
}

}  // namespace

void DriftMovementBehaviour::EachPhysicsStep() {
    const float speed = MyRigidbody->Velocity().Length();
    const auto [steering, throttle] = ExternalInputDirection;
    // Without throttle the steering is not reached either, so a coasting car keeps its heading.
    if (!IsOn(throttle)) return;
    const float seconds = engine::Time::Delta();
    MyRigidbody->AddForce(MyTransform->Forward() * (throttle * Speed * seconds));
    if (!IsOn(steering)) return;
    // Backwards, the same steering turns the other way.
    const float turn = speed * steering * seconds * Steering * (throttle > 0 ? -1.0f : 1.0f);
    const engine::Vector3 euler = MyTransform->Euler();
    // At speed 10, steering 1, Steering 5 and a step of 0.02 seconds, the turn is -1 degree
    // forwards and 1 backwards.
    MyTransform->SetEuler({euler.x, euler.y + turn, euler.z});
}

void SlideKingInput::EachFrame() {
    const auto manager = GameplayManager::Instance();
    const bool isPlaying = manager && manager->IsInGameplay();
    engine::Vector2 input = isPlaying ? FromKeys() : engine::Vector2::Zero;
    if (isPlaying && input == engine::Vector2::Zero) input = FromPointer();
    // Forgets the start once the pointer is up, so the next press steers from its own position.
    if (!Input::IsHeld()) _pressX.reset();
    Car->ExternalInputDirection = input;
}

engine::Vector2 SlideKingInput::FromKeys() const {
    // Opposite keys held together cancel out to 0.
    const auto held = [](Key one, Key other) { return Input::IsHeld(one) || Input::IsHeld(other) ? 1.0f : 0.0f; };
    // A positive steering turns the car to its left.
    return {held(Key::LeftArrow, Key::A) - held(Key::RightArrow, Key::D),
            held(Key::UpArrow, Key::W) - held(Key::DownArrow, Key::S)};
}

engine::Vector2 SlideKingInput::FromPointer() {
    if (!Input::IsHeld()) return engine::Vector2::Zero;
    const float x = Input::PointerPosition().x;
    if (!_pressX) _pressX = x;
    const float range = std::max(PointerSteeringRange, 1.0f);
    // Pressed at 400 and now at 340 with a range of 120, the steering is 0.5, to the left.
    return {engine::Clamp((*_pressX - x) / range, -1, 1), 1};
}

}  // namespace vantric
