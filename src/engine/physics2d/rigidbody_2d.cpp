#include "engine/physics2d/rigidbody_2d.h"

namespace engine {

ENGINE_DESCRIBE(Rigidbody2D, Rotation, MoveRotation, Position, MovePosition)

void Rigidbody2D::MoveRotation(float degrees) {
    GetTransform().SetEuler(GetTransform().Euler().WithZ(degrees));
}

void Rigidbody2D::SetPosition(Vector2 position) {
    GetTransform().SetPosition(ToVector3(position, GetTransform().Position().z));
}

}  // namespace engine
