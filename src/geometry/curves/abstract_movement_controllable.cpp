/*
 * Places an object through the two setters that its subclass supplies: the position first, then a
 * heading flattened to the horizontal.
 */
#include "geometry/curves/abstract_movement_controllable.h"

namespace vantric {

ENGINE_DESCRIBE(AbstractMovementControllable, SetPosition, SetRotation)

void AbstractMovementControllable::PlaceUpright(engine::Vector3 position, engine::Vector3 forward) {
    SetPosition(position);
    SetRotation(engine::Quaternion::LookRotation(forward.WithY(0)));
}

}  // namespace vantric
