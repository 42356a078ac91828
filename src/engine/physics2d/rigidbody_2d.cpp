#include "engine/physics2d/rigidbody_2d.h"

namespace engine {

ENGINE_DESCRIBE(Rigidbody2D, Rotation, MoveRotation)

void Rigidbody2D::MoveRotation(float degrees) {
    GetTransform().SetEuler(GetTransform().Euler().WithZ(degrees));
}

}  // namespace engine
