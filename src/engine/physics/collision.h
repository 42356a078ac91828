#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace engine {

/// A touch of two solid colliders, as one side sees it. When it ends, the three vectors are zero.
struct Collision {
    Ref<Collider> Other;
    /// Empty when the other collider has no body.
    Ref<Rigidbody> OtherBody;
    /// The receiver's collider that was touched.
    Ref<Collider> Own;
    Vector3 Point;
    /// Points at the receiver.
    Vector3 Normal;
    /// The other side's velocity less the receiver's, before the impact.
    Vector3 RelativeVelocity;

    /// The object of the other body, or else of the other collider.
    SceneObject& OtherObject() const { return OtherBody ? OtherBody->GetSceneObject() : Other->GetSceneObject(); }
};

}  // namespace engine
