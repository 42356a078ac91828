#pragma once

#include "engine/physics2d/collider_2d.h"
#include "engine/physics2d/rigidbody_2d.h"

namespace engine {

/// A touch of two solid 2D colliders, as one side sees it.
struct Collision2D {
    Ref<Collider2D> Other;
    /// Empty when the other collider has no body.
    Ref<Rigidbody2D> OtherBody;
    /// The receiver's collider that was touched.
    Ref<Collider2D> Own;
    /// Where they touch, in the world's x-y plane; zero when the touch ends.
    Vector2 Point;
    /// Points at the receiver.
    Vector2 Normal;
};

}  // namespace engine
