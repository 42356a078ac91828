#pragma once

#include <box2d/box2d.h>

#include <map>

#include "engine/physics2d/collision_2d.h"
#include "engine/scene/world.h"

namespace engine {

class Physics2DWorld;

/// An enabled Rigidbody2D as the simulation knows it.
struct Body2D {
    Body2D(Physics2DWorld& world, Rigidbody2D& owner);
    ~Body2D();

    /// Takes over the owner's type and mass, and what the game has done to its transform.
    void CatchUp(float seconds);
    /// After the fixtures, which give it a mass of their own: worked out once however many of them were built.
    void ApplyMass();
    /// A piece was built on it or taken off, and its mass is to be worked out anew.
    void NoteShapesChanged() { _isMassStale = true; }
    /// Writes where the simulation has put it.
    void WriteTransform();

    Physics2DWorld& World;
    Rigidbody2D* Owner;
    b2Body* Solid;
    /// Its place among the world's bodies.
    size_t Slot = 0;

private:
    void WorkOutMass();

    Vector2 _writtenPosition;
    float _writtenAngle = 0;
    bool _isMassStale = false;
};

/// An enabled Collider2D as the simulation knows it: one piece for each convex part of its shape.
struct Fixture2D {
    Fixture2D(Physics2DWorld& world, Collider2D& owner);
    ~Fixture2D();

    /// Rebuilds the pieces when the shape, the body or the pose within the body has changed.
    void CatchUp();
    /// Before the body goes, which takes its pieces with it.
    void LoseBody(b2Body& body);

    Physics2DWorld& World;
    Collider2D* Owner;
    /// Its place among the world's fixtures.
    size_t Slot = 0;

private:
    /// The pieces in the frame of the body that carries them.
    std::vector<std::vector<Vector2>> PiecesInFrame(const Transform& frame);
    void Build(b2Body& body, const std::vector<std::vector<Vector2>>& pieces, float radius);
    void DropPieces();

    b2Body* _stillBody = nullptr;
    b2Body* _body = nullptr;
    std::vector<b2Fixture*> _pieces;
    std::vector<std::vector<Vector2>> _builtPieces;
    float _builtRadius = 0;
    bool _builtAsTrigger = false;
    uint32_t _builtVersion = 0;
    Vector3 _builtScale;
    /// The shape in the object's own space, as of `_localVersion`.
    std::vector<std::vector<Vector2>> _localPieces;
    uint32_t _localVersion = 0;
};

/// The 2D simulation over Box2D. It steps with the 3D one, then tells both sides of each pair of colliders that
/// began or ended touching.
class Physics2DWorld : public System, private b2ContactListener {
public:
    Physics2DWorld();
    ~Physics2DWorld() override;

    void Run(Phase phase) override;
    void Step(float seconds);

    b2World& Box2D() { return _world; }
    void Add(Body2D& body);
    void Remove(Body2D& body);
    void Add(Fixture2D& fixture);
    void Remove(Fixture2D& fixture);
    /// The collider's AttachedBody. While the fixtures catch up no game code runs, so the colliders of one object
    /// that are worked in one after the other share one search.
    Rigidbody2D* AttachedBodyOf(const Collider2D& collider);
    /// Pieces are destroyed without an exit; a rebuilt collider keeps its pairs.
    void BeginRebuilding(Fixture2D& fixture);
    void EndRebuilding() { _rebuilding = nullptr; }

private:
    using PairKey = std::pair<Fixture2D*, Fixture2D*>;

    /// A contact that began or ended during the step, told after it.
    struct Report {
        bool IsEnter = true;
        bool IsTrigger = false;
        Ref<Collider2D> First;
        Ref<Collider2D> Second;
        Vector2 Point;
        /// From the first to the second.
        Vector2 Normal;
    };

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    static PairKey KeyOf(b2Contact& contact);
    void Deliver();
    void Tell(const Report& report, const Ref<Collider2D>& own, const Ref<Collider2D>& other, Vector2 normal) const;

    b2World _world{{0, -9.81f}};
    template <class Member>
    static void Enlist(std::vector<Member*>& members, Member& member);
    /// Closes the holes that removals have left, so that destroying many takes linear time.
    void CloseHoles();

    /// In the order in which they came; a removed one leaves a hole until the next step.
    std::vector<Body2D*> _bodies;
    std::vector<Fixture2D*> _fixtures;
    bool _hasHoles = false;
    /// How many pieces of each pair of colliders touch.
    std::map<PairKey, int> _touching;
    /// Pairs of a rebuilt collider, which do not enter again, and whether each is a trigger's.
    std::map<PairKey, bool> _carried;
    Fixture2D* _rebuilding = nullptr;
    const SceneObject* _lastObject = nullptr;
    Rigidbody2D* _lastObjectsBody = nullptr;
    std::vector<Report> _reports;
};

}  // namespace engine
