#pragma once

#include "engine/physics/internal/shape.h"

namespace engine {

class PhysicsWorld;
struct FixtureGroup;

/// How a fixture's body moves, when it has one.
enum class Motion : uint8_t { None, Kinematic, Dynamic };

/// How a fixture takes part in contacts: its body's motion, and whether it is a trigger.
enum class FixtureKind : uint8_t { Still, StillTrigger, Kinematic, KinematicTrigger, Dynamic, DynamicTrigger };
inline constexpr int FixtureKindCount = 6;

constexpr FixtureKind KindOf(Motion motion, bool isTrigger) {
    return static_cast<FixtureKind>(static_cast<int>(motion) * 2 + (isTrigger ? 1 : 0));
}

/// Whether fixtures of these kinds can ever meet: a trigger needs a body on either side, and a solid a dynamic one.
constexpr bool KindsMeet(FixtureKind a, FixtureKind b) {
    const auto motion = [](FixtureKind kind) { return static_cast<Motion>(static_cast<int>(kind) / 2); };
    const bool isTrigger = ((static_cast<int>(a) | static_cast<int>(b)) & 1) != 0;
    if (isTrigger) return motion(a) != Motion::None || motion(b) != Motion::None;
    return motion(a) == Motion::Dynamic || motion(b) == Motion::Dynamic;
}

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
    FixtureKind Kind() const {
        return KindOf(_isOnDynamicBody ? Motion::Dynamic : Carrier ? Motion::Kinematic : Motion::None, IsTrigger);
    }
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
    /// Where the leaf is: among the fixtures of the same body, layer and kind.
    FixtureGroup* Group = nullptr;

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
