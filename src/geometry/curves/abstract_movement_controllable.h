#pragma once

#include "engine/engine.h"

namespace vantric {

/// Something that a path moves. The subclass decides how a pose is applied.
class AbstractMovementControllable : public engine::Component {
public:
    virtual void SetPosition(engine::Vector3 position) = 0;
    virtual void SetRotation(engine::Quaternion rotation) = 0;

    /// Sets both, turned only about the vertical: a slope does not tilt it.
    void PlaceUpright(engine::Vector3 position, engine::Vector3 forward);

    ENGINE_CLASS(AbstractMovementControllable, engine::Component)
};

/// The fraction of a path that is covered in a second. A path without length is over at once.
inline float FractionPerSecond(float unitSpeed, float length) {
    return length > 0 ? unitSpeed / length : std::numeric_limits<float>::max();
}

}  // namespace vantric
