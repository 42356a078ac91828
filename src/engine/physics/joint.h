#pragma once

#include "engine/physics/rigidbody.h"

namespace engine {

struct JointLink;

/// Holds the body on its object to a connected body, or to the world, at an anchor, as a ragdoll's shoulder or knee
/// does: it swings within a cone and twists within a limit about its axis. The two hold the pose that they had
/// relative to each other when the joint was enabled. Joined bodies do not collide with each other.
class CharacterJoint : public BuiltInComponent {
public:
    CharacterJoint();
    ~CharacterJoint() override;

    /// Empty: the joint holds its body to the world.
    Ref<Rigidbody> ConnectedBody() const { return _connectedBody; }
    void SetConnectedBody(Ref<Rigidbody> body);
    /// In the object's own space.
    Vector3 Anchor() const { return _anchor; }
    void SetAnchor(Vector3 anchor);
    /// The twist axis, in the object's own space.
    Vector3 Axis() const { return _axis; }
    void SetAxis(Vector3 axis);
    /// Degrees that the axis may lean, in every direction.
    float SwingLimit() const { return _swingLimit; }
    void SetSwingLimit(float degrees);
    /// Degrees that the body may turn about the axis, either way.
    float TwistLimit() const { return _twistLimit; }
    void SetTwistLimit(float degrees);

    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    friend struct JointLink;

    /// Has the joint built anew at the next step.
    void Rebuild();

    Ref<Rigidbody> _connectedBody;
    Vector3 _anchor;
    Vector3 _axis = Vector3::Right;
    float _swingLimit = 45;
    float _twistLimit = 20;
    PhysicsMembership _membership;
    JointLink* _link = nullptr;

    ENGINE_CLASS(CharacterJoint, BuiltInComponent)
};

}  // namespace engine
