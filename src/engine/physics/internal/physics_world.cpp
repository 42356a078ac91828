/*
 * Runs the simulation: a step works in the scene's changes, prepares joints, finds contacts,
 * solves, moves the bodies, writes their transforms and at last delivers the contact reports.
 * Between steps, fixtures and bodies only put themselves on stale lists, which CatchUp empties.
 * Whatever retires stays in memory until FindContacts has updated the pairs, because lists here
 * still hold bare pointers to it.
 */
#include "engine/physics/internal/physics_world.h"

#include "engine/scene/time.h"

namespace engine {
namespace {

/// Slower impacts do not bounce, or nothing would come to rest.
constexpr float SlowestBounce = 1;
constexpr float ShortestStep = 1e-6f;

btDbvtVolume Everywhere() {
    return btDbvtVolume::FromCR({0, 0, 0}, Infinity);
}

}  // namespace

void PhysicsWorld::Run(Phase phase) {
    // Comes before the test of StepsByItself, so bodies shown at an earlier pose are put back even
    // when the game does the stepping.
    if (phase == Phase::Input) ShowPoses(1);
    if (!StepsByItself) return;
    if (phase == Phase::PhysicsStep) Step(Time::Step());
    // The first phase after this frame's steps.
    if (phase == Phase::Pointer) ShowPoses(Time::StepFraction());
}

void PhysicsWorld::Step(float seconds) {
    // Written as a negation so that NaN is refused too, since every comparison with NaN is false.
    if (!(seconds >= ShortestStep && seconds <= LargestMeasure)) throw Error("a physics step needs a positive length");
    if (_isStepping) throw Error("physics cannot step inside a contact hook");
    ShowPoses(1);
    CatchUp();
    PrepareJoints();
    FindContacts();
    // FindContacts has just dropped ownerless bodies from the awake list, so the loops from here
    // on meet only bodies that have an owner.
    for (Body* body : _awakeBodies) body->Accelerate(_gravity, seconds);
    Solve(seconds);
    for (Body* body : _awakeBodies) body->Advance(seconds);
    // List and flag must agree, because NoteAwake adds a body only if its flag was off.
    std::erase_if(_awakeBodies, [](const Body* body) { return !body->IsAwake; });
    WriteTransforms(1);

    // Handlers run when all poses are written, and one that calls Step gets the error above.
    _isStepping = true;
    _reports.Deliver();
    _isStepping = false;
}

void PhysicsWorld::CatchUp() {
    // What a catch-up that threw has left.
    _lastObject = nullptr;
    for (Fixture* fixture : _staleFixtures) {
        // A retired fixture may still be listed here, but Retire has already taken it out of the
        // tree.
        if (!fixture->Owner) continue;
        fixture->Refresh();
        _tree.Fit(*fixture);
        NoteChanged(*fixture);
    }
    _staleFixtures.clear();
    _lastObject = nullptr;
    _tree.Settle();

    // Bodies come after the fixtures, whose Refresh may report a change of mass to its carrier.
    for (Body* body : _staleBodies) {
        if (body->Owner) body->Refresh();
    }
    _staleBodies.clear();
}

void PhysicsWorld::SetGravity(Vector3 gravity) {
    if (std::exchange(_gravity, gravity) == gravity) return;
    // Brings tree and carriers up to date first, so that the search below wakes the bodies that
    // now belong to the fixtures.
    CatchUp();
    _tree.InBox(Everywhere(), [](Fixture& fixture) {
        if (fixture.Carrier) fixture.Carrier->Wake();
    });
}

void PhysicsWorld::IgnoreLayers(LayerMask some, LayerMask others, bool areIgnored) {
    _layers.Ignore(some, others, areIgnored);
    _tree.InBox(Everywhere(), [&](Fixture& fixture) {
        // Every pair that the change touches has a side in `some`, so noting that side is enough.
        // Refiling then sets MayHaveNewPairs.
        if (some.Contains(fixture.Layer)) fixture.Note(Fixture::Refiled);
    });
}

void PhysicsWorld::FollowRulesOf(const PhysicsWorld& other) {
    SetGravity(other._gravity);
    // The rules are replaced as a whole, so fixtures of any layer may be affected and all are
    // refiled.
    if (std::exchange(_layers, other._layers) == other._layers) return;
    _tree.InBox(Everywhere(), [](Fixture& fixture) { fixture.Note(Fixture::Refiled); });
}

void PhysicsWorld::NoteAwake(Body& body) {
    if (!std::exchange(body.IsAwake, true)) _awakeBodies.push_back(&body);
}

Rigidbody* PhysicsWorld::AttachedBodyOf(const Collider& collider) {
    // The search goes through all the components of the object, which may be a body of thousands of colliders.
    const SceneObject* object = &collider.GetSceneObject();
    if (object != _lastObject) {
        _lastObjectsBody = collider.AttachedBody().Get();
        _lastObject = object;
    }
    return _lastObjectsBody;
}

void PhysicsWorld::QueueForWriting(Body& body) {
    if (!std::exchange(body.IsQueuedForWriting, true)) _bodiesToWrite.push_back(&body);
}

void PhysicsWorld::Retire(std::unique_ptr<Fixture> fixture) {
    if (fixture->IsOnDynamicBody()) fixture->Carrier->NoteMassChanged();
    // Without an Owner, CatchUp skips the fixture. It is still noted as changed, so that the next
    // FindContacts deals with its pairs before freeing it.
    fixture->Owner = nullptr;
    _tree.Remove(*fixture);
    NoteChanged(*fixture);
    _retiredFixtures.push_back(std::move(fixture));
}

void PhysicsWorld::Retire(std::unique_ptr<Body> body) {
    body->Owner = nullptr;
    _retiredBodies.push_back(std::move(body));
}

JointLink& PhysicsWorld::AddJoint(CharacterJoint& joint) {
    return *_joints.emplace_back(std::make_unique<JointLink>(joint));
}

void PhysicsWorld::PrepareJoints() {
    // Holds bare pointers into the links, so it is built anew for each step.
    _constraints.clear();
    for (const auto& joint : _joints) {
        if (btTypedConstraint* constraint = joint->Prepare()) _constraints.push_back(constraint);
    }
    std::erase_if(_joints, [](const auto& joint) { return !joint->Owner; });
}

void PhysicsWorld::NoteChanged(Fixture& fixture) {
    if (!std::exchange(fixture.HasChanged, true)) _changedFixtures.push_back(&fixture);
}

void PhysicsWorld::FindContacts() {
    _tree.RebalanceALittle();
    _pairs.Discover(_changedFixtures, _tree);
    _pairs.Update();
    // Some changed fixtures may be retired ones, so the flags must be reset before those are freed
    // below.
    for (Fixture* fixture : _changedFixtures) fixture->HasChanged = false;
    _changedFixtures.clear();

    std::erase_if(_awakeBodies, [](const Body* body) { return !body->Owner; });
    _retiredFixtures.clear();
    _retiredBodies.clear();
}

void PhysicsWorld::Solve(float seconds) {
    const auto manifolds = _pairs.Manifolds();
    // Without contacts and joints, Accelerate and Advance do all the work, as in free fall.
    if (manifolds.empty() && _constraints.empty()) return;
    _solverBodies.clear();
    for (Body* body : _awakeBodies) {
        if (body->IsDynamic()) _solverBodies.push_back(&body->Solid);
    }
    btContactSolverInfo settings;
    settings.m_timeStep = seconds;
    settings.m_restitutionVelocityThreshold = SlowestBounce;
    _solver.solveGroup(_solverBodies.data(), static_cast<int>(_solverBodies.size()), manifolds.data(),
                       static_cast<int>(manifolds.size()), _constraints.data(), static_cast<int>(_constraints.size()),
                       settings, nullptr, &_pairs.Dispatcher());
}

void PhysicsWorld::ShowPoses(float fraction) {
    const auto isAffected = [&](const Body* body) {
        if (!body->Owner || !body->IsDynamic()) return false;
        // At a fraction of 0.4 this picks the interpolating bodies, and at 1 those that still show
        // an earlier pose.
        return fraction < 1 ? body->Owner->Interpolation == BodyInterpolation::Interpolate : body->ShowsEarlierPose;
    };
    if (std::ranges::none_of(_awakeBodies, isAffected)) return;
    // Takes in what the scene has moved before the writing covers it. This may change who is
    // affected, so the test is made again.
    CatchUp();
    for (Body* body : _awakeBodies) {
        if (isAffected(body)) QueueForWriting(*body);
    }
    WriteTransforms(fraction);
}

void PhysicsWorld::WriteTransforms(float fraction) {
    _isWritingTransforms = true;
    // By index: a body below a written one joins the queue, to be put back where it is.
    for (size_t i = 0; i < _bodiesToWrite.size(); ++i) {
        Body& body = *_bodiesToWrite[i];
        Guarded(body.Owner, "A physics step", [&] { body.WriteTransform(fraction); });
        // Reset only after the write: the body cannot queue itself meanwhile, but a body written
        // later can queue it again.
        body.IsQueuedForWriting = false;
    }
    _bodiesToWrite.clear();
    _isWritingTransforms = false;
}

}  // namespace engine
