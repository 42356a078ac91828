#pragma once

#include "engine/physics/rigidbody.h"

namespace vantric {

class Vorplunch_AnimationController;

/// Moves the monster's body along its facing, and turns it within limits and within a band of the street.
class Vorplunch_MovementControll : public engine::Component {
public:
    engine::Ref<engine::Rigidbody> MyRigidbody;
    /// The lowest and the highest yaw, in degrees.
    engine::Vector2 MinMaxRotation;
    /// The lowest and the highest world x. Touching either sets the monster straight.
    engine::Vector2 MinMaxPos;

    /// The velocity becomes `speed` times the length of a physics step.
    void MoveForward(float speed);
    /// Turns by so many degrees.
    void MoveOnSides(float amount);

private:
    float _rotation = 0;

    ENGINE_CLASS(Vorplunch_MovementControll, engine::Component)
};

/// The monster's run: a sideways drag steers it, and the camera follows it.
class Vorplunch_Player : public engine::Component {
public:
    engine::Ref<Vorplunch_AnimationController> AnimationController;
    engine::Ref<Vorplunch_MovementControll> Movement;
    float PlayerSpeed = 0;
    /// Degrees of turn in each physics step for a pixel of drag.
    float PlayerSideSpeed = 0;
    // The camera's poses during the run and during the boss fight.
    engine::Ref<engine::Transform> CameraHolder;
    engine::Ref<engine::Transform> CameraHolderFight;

    /// Only z counts: how far behind the monster the camera is, as a negative number.
    void SetCameraDistance(engine::Vector3 distance) { _cameraDistance = _startCameraDistance * -distance.z; }

private:
    void BeforeFirstFrame() override;
    void EachFrame() override;
    void EachPhysicsStep() override;
    void ReadSteering();
    engine::Routine TurnControlsOn();

    bool _isControlable = false;
    float _sideMove = 0;
    engine::Vector2 _mouseLastPos;
    engine::Ref<engine::Transform> _camera;
    /// From the camera to the monster.
    engine::Vector3 _cameraDistance;
    /// The direction of the first such offset.
    engine::Vector3 _startCameraDistance;

    ENGINE_CLASS(Vorplunch_Player, engine::Component)
};

}  // namespace vantric
