#pragma once

#include "engine/physics/internal/shape.h"

namespace engine {

class PhysicsWorld;

/// An enabled collider as its world knows it. Changes are only noted, and worked in before a query or a step.
struct Fixture {
    enum Change : uint8_t {
        Moved = 1,
        /// Moved by something other than the simulation, so perhaps within its body.
        Shifted = 2,
        Reshaped = 4,
        /// Its body, layer or trigger switch may be another.
        Refiled = 8,
    };

    Fixture(PhysicsWorld& world, Collider& owner);

    void Note(uint8_t changes);
    /// Works the noted changes in.
    void Refresh();

    bool IsOnDynamicBody() const { return _isOnDynamicBody; }
    /// What the solver sees it as part of.
    btCollisionObject& SolverObject();

    /// Gives `shape` the collider's size and pose, whether or not the collider is enabled.
    static void Describe(const Collider& collider, Shape& shape);

    PhysicsWorld& World;
    /// Null once the collider is disabled. The fixture then lingers until the next step has dropped its pairs.
    Collider* Owner;
    /// Counts in the order of enabling, and so orders contacts and equally near hits.
    const uint32_t Serial;

    Shape Geometry;
    Body* Carrier = nullptr;
    int Layer = 0;
    bool IsTrigger = false;
    /// Counts the changes that spoil remembered contact points.
    uint32_t Revision = 0;
    /// Null when the shape is empty.
    btDbvtNode* Leaf = nullptr;

    // Since the last step.
    bool HasChanged = false;
    bool MayHaveNewPairs = false;

private:
    void Refile();
    void Rebuild(Vector3 scale);

    uint8_t _noted = 0;
    bool _isOnDynamicBody = false;
    Vector3 _scale;
    /// Stands in for a body where there is none.
    btCollisionObject _anchor;
};

}  // namespace engine
