#pragma once

#include <BulletDynamics/ConstraintSolver/btConeTwistConstraint.h>

#include <memory>

#include "engine/physics/internal/body.h"

namespace engine {

class CharacterJoint;

/// An enabled joint as its world knows it: the constraint between the bodies that it holds.
struct JointLink {
    explicit JointLink(CharacterJoint& owner) : Owner(&owner) {}

    /// Brings the constraint up to date with its bodies, before they are freed or solved, and wakes both when either
    /// is awake. Null when there is nothing to hold.
    btTypedConstraint* Prepare();
    void Drop();

    /// Null once the joint is disabled.
    CharacterJoint* Owner;
    bool IsStale = true;

private:
    static Body* BodyOf(const Ref<Rigidbody>& rigidbody);
    void Build(Body& own, Body* other);

    std::unique_ptr<btConeTwistConstraint> _constraint;
    Body* _own = nullptr;
    Body* _other = nullptr;
};

}  // namespace engine
