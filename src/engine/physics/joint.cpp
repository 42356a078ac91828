/*
 * Builds a Bullet cone-twist constraint from a CharacterJoint's settings and keeps it in step with
 * them. The component only stores values and marks its JointLink stale; the link does the work
 * later, in Prepare, which rebuilds when it is stale or when either body has changed. Disabling
 * the component clears the link's Owner, and the next Prepare then drops the constraint.
 */
#include "engine/physics/joint.h"

#include "engine/physics/internal/physics_world.h"

namespace engine {

ENGINE_DESCRIBE(CharacterJoint, ENGINE_STORED(ConnectedBody, _connectedBody), ENGINE_STORED(Anchor, _anchor),
                ENGINE_STORED(Axis, _axis), ENGINE_STORED(SwingLimit, _swingLimit),
                ENGINE_STORED(TwistLimit, _twistLimit))

CharacterJoint::CharacterJoint() = default;
CharacterJoint::~CharacterJoint() = default;

void CharacterJoint::SetConnectedBody(Ref<Rigidbody> body) {
    _connectedBody = body;
    Rebuild();
}

void CharacterJoint::SetAnchor(Vector3 anchor) {
    _anchor = RequireFinite(anchor, "anchor");
    Rebuild();
}

void CharacterJoint::SetAxis(Vector3 axis) {
    _axis = RequireFinite(axis, "axis");
    Rebuild();
}

void CharacterJoint::SetSwingLimit(float degrees) {
    // RequireFinite takes a vector, so the number goes in as x. It is checked before the clamp,
    // which turns 200 into 180 and -10 into 0.
    _swingLimit = Clamp(RequireFinite({degrees}, "swing").x, 0, 180);
    Rebuild();
}

void CharacterJoint::SetTwistLimit(float degrees) {
    _twistLimit = Clamp(RequireFinite({degrees}, "twist").x, 0, 180);
    Rebuild();
}

void CharacterJoint::WhenEnabled() {
    _link = &_membership.Join(*this).AddJoint(*this);
}

void CharacterJoint::WhenDisabled() {
    if (_link) _link->Owner = nullptr;
    _link = nullptr;
}

void CharacterJoint::Rebuild() {
    // Without a link there is nothing to mark: Build reads the fields afresh.
    if (_link) _link->IsStale = true;
}

// Returns null when there is nothing to solve: no owner, no active body of its own, or both sides
// asleep.
btTypedConstraint* JointLink::Prepare() {
    if (!Owner) {
        Drop();
        return nullptr;
    }
    Body* own = BodyOf(Owner->GetComponent<Rigidbody>());
    Body* other = BodyOf(Owner->_connectedBody);
    // A body joined to itself is held to the world instead.
    if (own == other) other = nullptr;
    if (IsStale || own != _own || other != _other) {
        Drop();
        if (own) Build(*own, other);
        IsStale = false;
    }
    if (!_constraint) return nullptr;
    if (!_own->IsAwake && !(_other && _other->IsAwake)) return nullptr;
    // One awake side is enough to wake both, so neither is solved against a sleeping partner.
    _own->Wake();
    if (_other) _other->Wake();
    return _constraint.get();
}

Body* JointLink::BodyOf(const Ref<Rigidbody>& rigidbody) {
    // An inactive connected body gives null, so the joint holds to the world until that body
    // returns and Prepare sees the difference.
    return rigidbody && rigidbody->IsActiveAndEnabled() ? rigidbody->_body.get() : nullptr;
}

void JointLink::Build(Body& own, Body* other) {
    const Transform& transform = Owner->GetTransform();
    Vector3 axis = transform.TransformDirection(Owner->_axis).Normalized();
    if (axis == Vector3::Zero) axis = transform.Rotation() * Vector3::Right;
    // Bullet twists this constraint about the x axis of its frame, so the frame turns Right onto
    // the joint's axis.
    const btTransform anchor =
        ToBullet(transform.TransformPoint(Owner->_anchor), Quaternion::FromTo(Vector3::Right, axis));

    // One world frame is expressed in each body's space, which makes the present pose the rest
    // pose. A rebuild therefore measures the limits from the pose at that time.
    const btTransform inOwn = own.Solid.getWorldTransform().inverse() * anchor;
    if (other) {
        const btTransform inOther = other->Solid.getWorldTransform().inverse() * anchor;
        _constraint = std::make_unique<btConeTwistConstraint>(own.Solid, other->Solid, inOwn, inOther);
        own.JoinedBodies.push_back(other);
        other->JoinedBodies.push_back(&own);
    } else {
        _constraint = std::make_unique<btConeTwistConstraint>(own.Solid, inOwn);
    }
    const float swing = Owner->_swingLimit * DegreesToRadians;
    // Equal swing limits make the cone round; 45 degrees go in as about 0.785 radians.
    _constraint->setLimit(swing, swing, Owner->_twistLimit * DegreesToRadians);
    _own = &own;
    _other = other;
}

void JointLink::Drop() {
    if (_own && _other) {
        std::erase(_own->JoinedBodies, _other);
        std::erase(_other->JoinedBodies, _own);
    }
    _constraint.reset();
    _own = _other = nullptr;
}

}  // namespace engine
