#pragma once

#include "engine/engine.h"
#include "engine/physics/physics.h"

namespace vantric {

/// At each contact, pushes every body around its own away from it.
class AddForceOnCollision : public engine::Component {
public:
    engine::Ref<engine::Rigidbody> MyRigidbody;
    float ForceAmount = 100;
    engine::ForceMode ForceMode = engine::ForceMode::Impulse;
    /// Else every layer counts.
    bool UseCastMask = false;
    engine::LayerMask CastMask;
    float CastSphereRadius = 2;
    bool IgnoreSelf = true;

private:
    void WhenCollisionEntered(const engine::Collision&) override;

    /// Kept between contacts.
    std::vector<engine::Ref<engine::Collider>> _found;

    ENGINE_CLASS(AddForceOnCollision, engine::Component)
};

/// A platform that tilts about the world's Z axis under the weight of the bodies that stand on it.
class AngledPlatformController : public engine::Component {
public:
    engine::LayerMask LayerMask = engine::LayerMask::Everything;
    /// Moved kinematically.
    engine::Ref<engine::Rigidbody> MyRigidbody;
    /// Once for each touching collider.
    std::vector<engine::Ref<engine::Rigidbody>> RigidbodyList;
    /// Degrees.
    engine::Vector2 AngleLimits{-45, 45};
    float RotationFactor = 0.5f;
    /// How readily it turns, over its tilt as a share of the upper limit.
    engine::Curve RotationCurve = engine::Curve::EaseInOut();

private:
    void WhenCollisionEntered(const engine::Collision& collision) override;
    void WhenCollisionExited(const engine::Collision& collision) override;
    void EachPhysicsStep() override;

    engine::Ref<engine::Rigidbody> CountedBody(const engine::Collision& collision) const;
    /// Mass times distance to the left of the platform's centre, summed.
    float Moment() const;

    ENGINE_CLASS(AngledPlatformController, engine::Component)
};

}  // namespace vantric
