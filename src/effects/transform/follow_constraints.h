#pragma once

#include "engine/engine.h"
#include "engine/physics/rigidbody.h"

namespace vantric {

/// Copies one transform's world pose onto another in each frame in which both exist.
class SyncTransformController : public engine::Component {
public:
    engine::Ref<engine::Transform> Source;
    engine::Ref<engine::Transform> Target;
    bool SyncPosition = true;
    bool SyncRotation = true;

private:
    void EachFrame() override;

    ENGINE_CLASS(SyncTransformController, engine::Component)
};

/// Late in each frame, copies one transform's local or world pose onto another.
class LateUpdateSyncTransformRotateController : public engine::Component {
public:
    engine::Ref<engine::Transform> Source;
    engine::Ref<engine::Transform> Target;
    bool UpdateRotation = true;
    bool UpdatePosition = false;
    bool IsLocal = true;

private:
    void AfterFrame() override;

    ENGINE_CLASS(LateUpdateSyncTransformRotateController, engine::Component)
};

/// Late in each frame, takes another transform's world pose for its own object.
class CopyTransformPositionAndRotation : public engine::Component {
    void AfterFrame() override;

    engine::Ref<engine::Transform> _transform;

    ENGINE_CLASS(CopyTransformPositionAndRotation, engine::Component)
};

/// In each physics step, gives a transform some axes of a body's position.
class TransformFollowRigidbody : public engine::Component {
public:
    enum class FollowAxes { X, Y, Z, XY, XZ, YZ, XYZ };

    engine::Ref<engine::Transform> MyTransform;
    engine::Ref<engine::Rigidbody> RBTarget;
    FollowAxes CurrentFollowAxes = FollowAxes::Z;

private:
    void EachPhysicsStep() override;

    ENGINE_CLASS(TransformFollowRigidbody, engine::Component)
};
ENGINE_ENUM(TransformFollowRigidbody::FollowAxes, X, Y, Z, XY, XZ, YZ, XYZ)

}  // namespace vantric
