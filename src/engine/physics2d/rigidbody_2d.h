#pragma once

#include "engine/scene/scene_object.h"

namespace engine {

/// A kinematic body in the x-y plane: code alone moves it, and its transform is its pose.
class Rigidbody2D : public BuiltInComponent {
public:
    /// Degrees anticlockwise about the world's Z axis, in [0, 360).
    float Rotation() const { return GetTransform().Euler().z; }
    void MoveRotation(float degrees);
    /// In the x-y plane; the transform's z stays.
    Vector2 Position() const { return GetTransform().Position().XY(); }
    void SetPosition(Vector2 position);
    /// The body is kinematic, so a move is a jump as well.
    void MovePosition(Vector2 position) { SetPosition(position); }

    ENGINE_CLASS(Rigidbody2D, BuiltInComponent)
};

}  // namespace engine
