#pragma once

#include "engine/scene/scene_object.h"

namespace engine {

/// A kinematic body in the x-y plane: code alone moves it, and its transform is its pose.
class Rigidbody2D : public BuiltInComponent {
public:
    /// Degrees anticlockwise about the world's Z axis, in [0, 360).
    float Rotation() const { return GetTransform().Euler().z; }
    void MoveRotation(float degrees);

    ENGINE_CLASS(Rigidbody2D, BuiltInComponent)
};

}  // namespace engine
