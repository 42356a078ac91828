/*
 * Turns collisions into motion of rigid bodies. One component answers a contact with a burst of
 * force on the bodies within a sphere. The other keeps a list of touching bodies, filled and
 * emptied by the contact callbacks, and on each physics step turns their weight into a small,
 * limited rotation of the platform.
 */
#include "effects/physics/contact_pushers.h"

#include "core/util/physics_utility_hyp.h"

namespace vantric {

using engine::Vector3;

ENGINE_DESCRIBE(AddForceOnCollision, MyRigidbody, ForceAmount, ForceMode, UseCastMask, CastMask, CastSphereRadius,
                IgnoreSelf)
ENGINE_DESCRIBE(AngledPlatformController, LayerMask, MyRigidbody, RigidbodyList, AngleLimits, RotationFactor,
                RotationCurve)

namespace {

/// Into (-180, 180].
float SignedAngle(float degrees) {
    // Takes off one full turn at most: 350 becomes -10.
    if (degrees > 180) return degrees - 360;
    if (degrees < -180) return degrees + 360;
    return degrees;
}

}  // namespace

void AddForceOnCollision::WhenCollisionEntered(const engine::Collision&) {
    const Vector3 centre = MyRigidbody->Position();
    const engine::LayerMask mask = UseCastMask ? CastMask : engine::LayerMask::Everything;
    engine::Physics::OverlapSphere(centre, CastSphereRadius, _found, mask);
    // One push for each collider, so a body of several colliders is pushed several times.
    for (const auto collider : _found) {
        const engine::Ref<engine::Rigidbody> body = collider ? collider->AttachedBody() : nullptr;
        // Colliders without a rigid body have nothing to push.
        if (!body) continue;
        // The own body lies at the centre, so it has no direction to be pushed in.
        if (IgnoreSelf && body == MyRigidbody) continue;
        // Normalizing makes the force equal at every distance within the sphere.
        body->AddForce((body->Position() - centre).Normalized() * ForceAmount, ForceMode);
    }
}

void AngledPlatformController::WhenCollisionEntered(const engine::Collision& collision) {
    if (const auto body = CountedBody(collision)) RigidbodyList.push_back(body);
}

void AngledPlatformController::WhenCollisionExited(const engine::Collision& collision) {
    const auto body = CountedBody(collision);
    if (!body) return;
    const auto listed = std::ranges::find(RigidbodyList, body);
    // Removes a single entry, so a body touching with two colliders stays listed until both have
    // left.
    if (listed != RigidbodyList.end()) RigidbodyList.erase(listed);
}

engine::Ref<engine::Rigidbody> AngledPlatformController::CountedBody(const engine::Collision& collision) const {
    if (!collision.Other || !PhysicsUtilityHyp::IsInLayerMask(collision.Other->GetSceneObject(), LayerMask)) {
        return nullptr;
    }
    return collision.Other->AttachedBody();
}

void AngledPlatformController::EachPhysicsStep() {
    // Drops references that have gone null before Moment dereferences them.
    std::erase_if(RigidbodyList, [](const auto& body) { return !body; });
    // An empty platform holds its last tilt; it does not swing back.
    if (RigidbodyList.empty()) return;

    // Signed, so that tilts to either side compare properly with limits around 0.
    const float angle = SignedAngle(MyRigidbody->Rotation().EulerAngles().z);
    const float share = engine::InverseLerp(0, AngleLimits.y, std::abs(angle));
    const float readiness = RotationCurve.Evaluate(share);
    // A body of mass 2 standing 3 units right of the centre gives a moment of -6. With a step of
    // 0.02, a factor of 0.5 and a readiness of 1, that is -0.06 degrees in this step.
    const float turn = readiness * (Moment() * engine::Time::Step() * RotationFactor);
    const float tilt = engine::Clamp(angle + turn, AngleLimits.x, AngleLimits.y);
    // Sets the whole rotation, so tilt about X or Y is reset to 0.
    MyRigidbody->MoveRotation(engine::Quaternion::Euler(0, 0, tilt));
}

float AngledPlatformController::Moment() const {
    const float centre = MyRigidbody->Position().x;
    float moment = 0;
    // Left of the centre counts as positive, matching a positive turn about Z, which lowers the
    // left side. A body listed twice weighs twice.
    for (const auto body : RigidbodyList) moment += body->Mass() * (centre - body->Position().x);
    return moment;
}

}  // namespace vantric
