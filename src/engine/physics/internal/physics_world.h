#pragma once

#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

#include "engine/physics/internal/body.h"
#include "engine/physics/internal/contact_pairs.h"
#include "engine/physics/internal/joint_link.h"
#include "engine/scene/world.h"

namespace engine {

/// One simulation. Bullet gives it the shapes, the tree, the contact points and the solver. The step is our own,
/// because Bullet's pairs whole bodies where we need single colliders, and visits every object whether or not it moves.
class PhysicsWorld : public System {
public:
    bool StepsByItself = true;

    void Run(Phase phase) override;
    void Step(float seconds);
    /// Works in all that the scene has changed.
    void CatchUp();

    const ColliderTree& Tree() const { return _tree; }
    Vector3 Gravity() const { return _gravity; }
    void SetGravity(Vector3 gravity);
    const LayerRules& Layers() const { return _layers; }
    void IgnoreLayers(LayerMask some, LayerMask others, bool areIgnored);
    /// Takes over its gravity and layer rules.
    void FollowRulesOf(const PhysicsWorld& other);

    // For fixtures and bodies.
    uint32_t NextSerial() { return ++_lastSerial; }
    void NoteStale(Fixture& fixture) { _staleFixtures.push_back(&fixture); }
    void NoteStale(Body& body) { _staleBodies.push_back(&body); }
    void NoteAwake(Body& body);
    /// The collider's AttachedBody. In a catch-up no game code runs, so the colliders of one object that are worked
    /// in one after the other share one search.
    Rigidbody* AttachedBodyOf(const Collider& collider);
    void QueueForWriting(Body& body);
    bool IsWritingTransforms() const { return _isWritingTransforms; }
    /// Takes it out of the world at once, and frees it in the next step, when nothing points to it any more.
    void Retire(std::unique_ptr<Fixture> fixture);
    void Retire(std::unique_ptr<Body> body);
    /// The world keeps the link until the step after the joint lets go of it.
    JointLink& AddJoint(CharacterJoint& joint);

private:
    void NoteChanged(Fixture& fixture);
    /// Before the retired bodies are freed.
    void PrepareJoints();
    void FindContacts();
    void Solve(float seconds);
    /// Puts interpolating bodies `fraction` of the way through the last step.
    void ShowPoses(float fraction);
    void WriteTransforms(float fraction);

    Vector3 _gravity = Physics::DefaultGravity;
    LayerRules _layers;
    uint32_t _lastSerial = 0;
    bool _isStepping = false;
    bool _isWritingTransforms = false;

    std::vector<Fixture*> _staleFixtures;
    const SceneObject* _lastObject = nullptr;
    Rigidbody* _lastObjectsBody = nullptr;
    std::vector<Fixture*> _changedFixtures;
    std::vector<std::unique_ptr<Fixture>> _retiredFixtures;
    std::vector<Body*> _staleBodies;
    std::vector<Body*> _awakeBodies;
    std::vector<Body*> _bodiesToWrite;
    std::vector<std::unique_ptr<Body>> _retiredBodies;
    std::vector<btCollisionObject*> _solverBodies;
    std::vector<std::unique_ptr<JointLink>> _joints;
    std::vector<btTypedConstraint*> _constraints;

    ColliderTree _tree;
    ContactReports _reports;
    ContactPairs _pairs{_layers, _reports};
    btSequentialImpulseConstraintSolver _solver;
};

}  // namespace engine
