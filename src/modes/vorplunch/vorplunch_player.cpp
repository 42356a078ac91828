/*
 * Carries the monster down the street and keeps the camera at a set offset from it. Frame updates
 * turn the drag into a side amount, and physics steps use that amount to turn the body after
 * setting its forward velocity. During the run the camera follows in position alone; its rotation
 * is set once at the start.
 */
#include "modes/vorplunch/vorplunch_player.h"

#include "engine/input/input.h"
#include "modes/vorplunch/vorplunch_animation_controller.h"
#include "modes/vorplunch/vorplunch_core.h"
#include "modes/vorplunch/vorplunch_game_data_manager.h"

namespace vantric {

ENGINE_DESCRIBE(Vorplunch_MovementControll, ENGINE_OWN(MyRigidbody), MinMaxRotation, MinMaxPos, MoveForward,
                MoveOnSides)
ENGINE_DESCRIBE(Vorplunch_Player, ENGINE_OWN(AnimationController), ENGINE_OWN(Movement), PlayerSpeed, PlayerSideSpeed,
                CameraHolder, CameraHolderFight, SetCameraDistance)

void Vorplunch_MovementControll::MoveForward(float speed) {
    // At a step of 0.02 seconds, a speed of 500 gives 10 units a second.
    MyRigidbody->SetVelocity(GetTransform().Forward() * speed * engine::Time::Step());
}

void Vorplunch_MovementControll::MoveOnSides(float amount) {
    _rotation = engine::Clamp(_rotation + amount, MinMaxRotation.x, MinMaxRotation.y);
    const engine::Vector3 position = MyRigidbody->Position();
    const float xInBand = engine::Clamp(position.x, MinMaxPos.x, MinMaxPos.y);
    // With a band from -3 to 3, an x of 3.2 is set to 3 and the yaw drops to 0, or the next steps
    // would drive on into the edge.
    if (xInBand != position.x) {
        GetTransform().SetPosition(position.WithX(xInBand));
        _rotation = 0;
    }
    GetTransform().SetEuler({0, _rotation, 0});
}

void Vorplunch_Player::BeforeFirstFrame() {
    const auto core = Vorplunch_Core::Instance();
    core->Player = GetTransform();
    _camera = core->Camera->GetTransform();
    _camera->SetPositionAndRotation(CameraHolder->Position(), CameraHolder->Rotation());
    _cameraDistance = GetTransform().Position() - CameraHolder->Position();
    // Keeping the direction apart lets SetCameraDistance change the length alone, so the viewing
    // angle holds as the monster grows.
    _startCameraDistance = _cameraDistance.Normalized();

    StartRoutine(TurnControlsOn());
    AnimationController->SetWalk(true);
    VorplunchGameDataManager::SetRewardMoneyValue(0);
}

void Vorplunch_Player::EachFrame() {
    // A level that is on its way out must leave the camera where the menu wants it.
    if (IsBeingDestroyed()) return;
    if (_isControlable) ReadSteering();
    _camera->SetPosition(GetTransform().Position() - _cameraDistance);
}

void Vorplunch_Player::EachPhysicsStep() {
    Movement->MoveForward(PlayerSpeed);
    Movement->MoveOnSides(_sideMove);
}

void Vorplunch_Player::ReadSteering() {
    const engine::Vector2 pointer = engine::Input::PointerPosition();
    // A press resets the reference point, so the jump from the last touch does not count as a
    // drag. Moving from 100 to 110 at a side speed of 0.2 gives 2 degrees a step.
    if (engine::Input::WasPressed()) _mouseLastPos = pointer;
    if (engine::Input::IsHeld()) {
        _sideMove = (pointer.x - _mouseLastPos.x) * PlayerSideSpeed;
        _mouseLastPos = pointer;
    }
    if (engine::Input::WasReleased()) _sideMove = 0;
}

engine::Routine Vorplunch_Player::TurnControlsOn() {
    co_await engine::Seconds(0.5f);
    // A finger that is down already has not dragged all the way from the screen's corner.
    _mouseLastPos = engine::Input::PointerPosition();
    _isControlable = true;
}

}  // namespace vantric
