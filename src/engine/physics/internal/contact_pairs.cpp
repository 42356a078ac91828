/*
 * Turns nearness in the collider tree into touch reports, wake-ups and contact points for the
 * solver. Discover merges new pairs into a list sorted by key, and Update then tests that list,
 * reports each change of touch and drops what is over. Manifolds hands out the points that Update
 * left behind. A solid pair owns a Bullet algorithm that keeps its points from step to step, and
 * it has to be freed through the dispatcher before the pair goes.
 */
#include "engine/physics/internal/contact_pairs.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>

#include "engine/physics/internal/body.h"

namespace engine {
namespace {

constexpr float LargestFriction = 10;

bool IsInMotion(const Fixture& fixture) {
    return fixture.IsOnDynamicBody() && fixture.Carrier->IsAwake;
}

void WakeCarrier(const Fixture& fixture) {
    if (fixture.Owner && fixture.Carrier) fixture.Carrier->Wake();
}

/// Bodies that touch count their rest together, so that a pile sleeps and wakes as one.
void Disturb(const Fixture& fixture, const Fixture& by) {
    if (!fixture.IsOnDynamicBody()) return;
    // The rest time of the other body is the limit: touched by a body that has rested 0.1 seconds,
    // one that has rested 0.4 is credited with 0.1 at most.
    if (IsInMotion(by)) fixture.Carrier->Wake(by.Carrier->RestTime());
    // A changed fixture without a dynamic body has no rest to share, so the count starts again
    // from zero.
    if (!by.IsOnDynamicBody() && by.HasChanged) fixture.Carrier->Wake();
}

Vector3 VelocityOf(const Fixture& fixture) {
    return fixture.Carrier ? fixture.Carrier->Velocity() : Vector3::Zero;
}

// Shape and pose come from the geometry, since the solver object has no shape of its own. The two
// -1 mean that this is no part of a compound or mesh.
btCollisionObjectWrapper Wrap(Fixture& fixture) {
    return {nullptr, &fixture.Geometry.Bullet(), &fixture.SolverObject(), fixture.Geometry.Pose, -1, -1};
}

void ApplySurfaces(btPersistentManifold& manifold, const Collider& first, const Collider& second) {
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        btManifoldPoint& point = manifold.getContactPoint(i);
        point.m_combinedFriction = Clamp((first.Friction + second.Friction) / 2, 0, LargestFriction);
        point.m_combinedRestitution = Clamp01(std::max(first.Bounciness, second.Bounciness));
    }
}

}  // namespace

ContactPairs::ContactPairs(const LayerRules& layers, ContactReports& reports) : _layers(layers), _reports(reports) {
    // By default it would ask each solver object for its one shape, and ours have none.
    _dispatcher.setDispatcherFlags(0);
}

ContactPairs::~ContactPairs() {
    // The pairs hold bare pointers into the dispatcher's memory, so they are released while the
    // dispatcher still exists.
    for (Pair& pair : _pairs) ForgetContactPoints(pair);
}

ContactPairs::Meeting ContactPairs::HowTheyMeet(const Fixture& first, const Fixture& second) const {
    // Equal carriers are the same body, or none on both sides.
    if (first.Carrier == second.Carrier || !_layers.Meet(first.Layer, second.Layer)) return Meeting::None;
    // Only the first body's list is asked, and callers pass the two in either order, so a joint
    // has to be listed with both bodies.
    if (first.Carrier && first.Carrier->IsJoinedTo(second.Carrier)) return Meeting::None;
    if (!KindsMeet(first.Kind(), second.Kind())) return Meeting::None;
    return first.IsTrigger || second.IsTrigger ? Meeting::Trigger : Meeting::Solid;
}

void ContactPairs::Discover(std::span<Fixture* const> changed, const ColliderTree& tree) {
    _discovered.clear();
    for (Fixture* fixture : changed) {
        // The flag is cleared before the search, so two flagged neighbours yield one pair: the
        // first skips the second, which is still flagged, and the second then finds the first.
        if (!std::exchange(fixture->MayHaveNewPairs, false) || !fixture->Leaf) continue;
        tree.Near(*fixture, _layers, [&](Fixture& other) {
            // One that has yet to look will find the pair itself.
            const Meeting kind = other.MayHaveNewPairs ? Meeting::None : HowTheyMeet(*fixture, other);
            if (kind == Meeting::None) return;
            Fixture* first = fixture;
            Fixture* second = &other;
            if (first->Serial > second->Serial) std::swap(first, second);
            // The lower serial fills the upper half, so serials 7 and 3 give the same key
            // whichever of them did the looking.
            _discovered.push_back({uint64_t{first->Serial} << 32 | second->Serial, first, second, kind});
        });
    }
    if (_discovered.empty()) return;
    std::ranges::sort(_discovered, {}, &Pair::Key);
    _merged.clear();
    // For equal keys the union takes the element of the first range. A known pair so keeps its
    // touch state and algorithm, and the fresh copy is dropped. Both ranges must be sorted.
    std::ranges::set_union(_pairs, _discovered, std::back_inserter(_merged), {}, &Pair::Key, &Pair::Key);
    _pairs.swap(_merged);
}

void ContactPairs::Update() {
    size_t kept = 0;
    for (Pair& pair : _pairs) {
        // Closing the gaps in place keeps the order by key, on which the merge in Discover relies.
        if (Update(pair)) _pairs[kept++] = pair;
    }
    _pairs.resize(kept);
}

bool ContactPairs::Update(Pair& pair) {
    const Fixture& first = *pair.First;
    const Fixture& second = *pair.Second;
    const bool hasChanged = first.HasChanged || second.HasChanged;
    if (hasChanged) {
        const bool areNear = first.Leaf && second.Leaf && Intersect(first.Leaf->volume, second.Leaf->volume);
        const Meeting kind = areNear ? HowTheyMeet(first, second) : Meeting::None;
        if (kind != pair.Kind) {
            // The touch ends under the old kind, so this precedes the assignment. A solid pair
            // that becomes a trigger reports a collision exit first, and can report a trigger
            // entry further down.
            SetTouching(pair, false);
            ForgetContactPoints(pair);
            pair.Kind = kind;
        }
    }
    if (pair.Kind == Meeting::Trigger) {
        // With nothing changed the last answer still holds, but it is passed on again so that a
        // lasting overlap reports its stay at each update.
        SetTouching(pair, hasChanged ? first.Geometry.Overlaps(second.Geometry) : pair.IsTouching);
    } else if (pair.Kind == Meeting::Solid && (hasChanged || IsInMotion(first) || IsInMotion(second))) {
        UpdateSolid(pair);
    }
    return pair.Kind != Meeting::None;
}

void ContactPairs::UpdateSolid(Pair& pair) {
    FindContactPoints(pair);
    btPersistentManifold* manifold = ManifoldOf(pair);
    SetTouching(pair, manifold != nullptr);
    if (!manifold) return;
    ApplySurfaces(*manifold, *pair.First->Owner, *pair.Second->Owner);
    // Either side may be the one that disturbs, so both directions are tried.
    Disturb(*pair.First, *pair.Second);
    Disturb(*pair.Second, *pair.First);
}

void ContactPairs::FindContactPoints(Pair& pair) {
    const uint32_t revision = pair.First->Revision + pair.Second->Revision;
    // Points kept from earlier steps belong to the former shapes, so a changed sum of revisions
    // throws them away along with the algorithm.
    if (std::exchange(pair.Revision, revision) != revision) ForgetContactPoints(pair);

    const btCollisionObjectWrapper first = Wrap(*pair.First);
    const btCollisionObjectWrapper second = Wrap(*pair.Second);
    if (!pair.Algorithm) {
        pair.Algorithm = _dispatcher.findAlgorithm(&first, &second, nullptr, BT_CONTACT_POINT_ALGORITHMS);
    }
    btManifoldResult result(&first, &second);
    pair.Algorithm->processCollision(&first, &second, btDispatcherInfo(), &result);
}

btPersistentManifold* ContactPairs::ManifoldOf(const Pair& pair) {
    // Bullet appends to the array, so it is emptied first. An algorithm may also hold a manifold
    // without points, which counts as not touching.
    _manifoldsOfPair.resizeNoInitialize(0);
    pair.Algorithm->getAllContactManifolds(_manifoldsOfPair);
    return _manifoldsOfPair.size() > 0 && _manifoldsOfPair[0]->getNumContacts() > 0 ? _manifoldsOfPair[0] : nullptr;
}

std::span<btPersistentManifold*> ContactPairs::Manifolds() {
    _manifolds.clear();
    int index = 0;
    for (const Pair& pair : _pairs) {
        if (pair.Kind != Meeting::Solid || !pair.IsTouching) continue;
        // The solver needs a pair as soon as one side moves. If Update passed over a sleeping pair
        // and woke one of its bodies later in the same pass, its earlier points are handed out
        // here.
        if (!IsInMotion(*pair.First) && !IsInMotion(*pair.Second)) continue;
        _manifolds.push_back(ManifoldOf(pair));
        // A thread-safe build of the solver tells kinematic bodies apart by this number.
        pair.First->SolverObject().setWorldArrayIndex(index++);
        pair.Second->SolverObject().setWorldArrayIndex(index++);
    }
    return _manifolds;
}

void ContactPairs::SetTouching(Pair& pair, bool isTouching) {
    const bool wasTouching = std::exchange(pair.IsTouching, isTouching);
    if (isTouching) return Report(pair, wasTouching ? Stage::Stayed : Stage::Entered);
    if (!wasTouching) return;
    // An exit is reported only while both fixtures have an owner. The waking below doesn't depend
    // on that: a body whose support has gone must not sleep on in the air.
    if (pair.First->Owner && pair.Second->Owner) Report(pair, Stage::Exited);
    if (pair.Kind != Meeting::Solid) return;
    WakeCarrier(*pair.First);
    WakeCarrier(*pair.Second);
}

void ContactPairs::Report(const Pair& pair, Stage stage) {
    static constexpr Hook TriggerHooks[] = {Hook::WhenTriggerEntered, Hook::WhenTriggerStayed, Hook::WhenTriggerExited};
    static constexpr Hook SolidHooks[] = {Hook::WhenCollisionEntered, Hook::WhenCollisionStayed,
                                          Hook::WhenCollisionExited};
    const bool isSolid = pair.Kind == Meeting::Solid;
    // The stage is the index, so both tables must keep the order of Stage.
    const Hook hook = (isSolid ? SolidHooks : TriggerHooks)[static_cast<int>(stage)];
    if (!ContactReports::IsAwaited(hook, *pair.First, *pair.Second)) return;
    // On an exit IsTouching is already false, so the report carries an empty Collision and no
    // contact points are looked up.
    _reports.Add(hook, *pair.First, *pair.Second, isSolid && pair.IsTouching ? Measure(pair) : Collision{});
}

Collision ContactPairs::Measure(const Pair& pair) {
    const btPersistentManifold& manifold = *ManifoldOf(pair);
    const btManifoldPoint* deepest = &manifold.getContactPoint(0);
    for (int i = 1; i < manifold.getNumContacts(); ++i) {
        // Distance is negative where the shapes overlap, so the smallest is the deepest: -0.03
        // wins over 0.01.
        if (manifold.getContactPoint(i).getDistance() < deepest->getDistance()) deepest = &manifold.getContactPoint(i);
    }
    // Bullet may hold the two bodies in swapped order. Its normal points from its second body to
    // its first, and the sign turns it so that it points at the pair's first fixture.
    const bool pointsAtFirst = manifold.getBody0() == &pair.First->SolverObject();
    return {.Point = FromBullet(deepest->getPositionWorldOnA() + deepest->getPositionWorldOnB()) / 2,
            .Normal = FromBullet(deepest->m_normalWorldOnB) * (pointsAtFirst ? 1.0f : -1.0f),
            .RelativeVelocity = VelocityOf(*pair.Second) - VelocityOf(*pair.First)};
}

void ContactPairs::ForgetContactPoints(Pair& pair) {
    if (!pair.Algorithm) return;
    // The algorithm was built in memory from the dispatcher, so it is destroyed in place and the
    // memory handed back, not deleted. Trigger pairs have none and return above.
    std::destroy_at(pair.Algorithm);
    _dispatcher.freeCollisionAlgorithm(std::exchange(pair.Algorithm, nullptr));
}

}  // namespace engine
