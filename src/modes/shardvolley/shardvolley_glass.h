#pragma once

#include "core/events/safe_event.h"
#include "core/events/value_events.h"
#include "engine/physics/collision.h"

namespace vantric {

class ShardVolleyFaceController;

/// A glass on the turntable: it stands while attached, and flies off, spinning, when a ball hits it.
class ShardVolleyGlass : public engine::Component {
public:
    engine::Ref<engine::Transform> MyTransform;
    engine::Ref<engine::Rigidbody> MyRigidbody;
    /// Strength of the impulse of a hit.
    engine::Vector2 ForceRange{10, 30};
    /// Spin of a hit on each axis, radians per second.
    engine::Vector2 RotationRange{90, 180};
    /// Upward share of a fling that does not aim at the camera.
    engine::Vector2 UpRange{0, 1};
    engine::Ref<ShardVolleyFaceController> RotateScript;
    /// The world point of the first contact with a ball.
    Vector3Event OnCollideWithBall;
    bool UseForceToCamera = true;
    /// Degrees from the direction of the camera.
    float ForceToCameraHemisphereAngle = 45;
    bool UseForceToCameraTurnsOffGravity = true;
    engine::Vector3 ForceToCameraHemisphereAdditionVector;
    /// The turntable: the parent the glass had when it was enabled.
    engine::Ref<engine::Transform> MyParent;
    /// Has no effect: the re-attaching asks for a vertical speed below 0.25.
    float YVelocityThreshold = 0.2f;
    /// Whether the glass counts as standing on the turntable.
    bool HasParent = false;
    SafeEvent<bool> OnHasParentChanged;
    /// Re-attaches slow glasses inside the check volume at each physics step.
    bool UseVelocityYThreshold = true;
    /// Whether the win check may attach and detach the glass.
    bool AllowVolumeSetParent = true;
    // The x and y of the body's last velocities, for inspection.
    engine::Vector2 RBVel;
    engine::Vector2 RBAngVel;

    void SetParent(bool value);
    /// Returns the glass to the pool. The flag says nothing to the glass; it tells the callers apart.
    void CustomDestroy(bool isFromGameplay);

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void EachPhysicsStep() override;
    void WhenCollisionEntered(const engine::Collision& collision) override;
    void WhenBecameInvisible() override;

    /// What a glass taken again from the pool needs back, since a fling switched it off.
    void RestoreFromFling();
    engine::Vector3 FlingDirection() const;
    engine::Vector3 FlingDirectionToCamera() const;
    engine::Vector3 FlingDirectionAwayFromCannon() const;
    engine::Vector3 RandomSpin() const;

    bool _usesGravity = true;

    ENGINE_CLASS(ShardVolleyGlass, engine::Component)
};

}  // namespace vantric
