/*
 * Queues contact hooks while a step runs and calls them on the components once the bodies have
 * moved. Add stores each contact twice, as seen from either side, and Deliver goes through the
 * queue in order, telling the first side and then the second. Components are held through Ref and
 * tested again right before each call, since an earlier handler may have destroyed or disabled
 * them.
 */
#include "engine/physics/internal/contact_reports.h"

#include "engine/physics/internal/body.h"
#include "engine/scene/log.h"

namespace engine {
namespace {

Rigidbody* BodyOf(const Fixture& fixture) {
    return fixture.Carrier ? fixture.Carrier->Owner : nullptr;
}

// Asks the same two objects from which Tell later enlists receivers. The fixture must still have
// its Owner.
bool MayListen(Hook hook, const Fixture& fixture) {
    const Rigidbody* body = BodyOf(fixture);
    return fixture.Owner->GetSceneObject().MayOverride(hook) || (body && body->GetSceneObject().MayOverride(hook));
}

bool IsPresent(Ref<Collider> collider) {
    return collider && collider->IsActiveAndEnabled();
}

void Call(Component& receiver, Hook hook, Collider& other, const Collision& collision) {
    const auto run = [&](std::string_view name, auto method, auto& argument) {
        Guarded(&receiver, name, [&] { (receiver.*method)(argument); });
    };
    switch (hook) {
        case Hook::WhenTriggerEntered: return run("WhenTriggerEntered", &Component::WhenTriggerEntered, other);
        case Hook::WhenTriggerStayed: return run("WhenTriggerStayed", &Component::WhenTriggerStayed, other);
        case Hook::WhenTriggerExited: return run("WhenTriggerExited", &Component::WhenTriggerExited, other);
        case Hook::WhenCollisionEntered:
            return run("WhenCollisionEntered", &Component::WhenCollisionEntered, collision);
        case Hook::WhenCollisionStayed: return run("WhenCollisionStayed", &Component::WhenCollisionStayed, collision);
        default: return run("WhenCollisionExited", &Component::WhenCollisionExited, collision);
    }
}

}  // namespace

bool ContactReports::IsAwaited(Hook hook, const Fixture& first, const Fixture& second) {
    return MayListen(hook, first) || MayListen(hook, second);
}

// A normal of (0, 1, 0) for the first side becomes (0, -1, 0) for the second, while both share the
// point.
void ContactReports::Add(Hook hook, const Fixture& first, const Fixture& second, const Collision& vectors) {
    _reports.push_back(
        {hook,
         {second.Owner, BodyOf(second), first.Owner, vectors.Point, vectors.Normal, vectors.RelativeVelocity},
         {first.Owner, BodyOf(first), second.Owner, vectors.Point, -vectors.Normal, -vectors.RelativeVelocity}});
}

void ContactReports::Deliver() {
    // Nothing may be added during this loop, as a growing vector would invalidate it.
    // PhysicsWorld::Step keeps to this by refusing to run while reports are delivered.
    for (const auto& [hook, forFirst, forSecond] : _reports) {
        // Asked once for both sides: a bullet that switches itself off has still hit its target.
        if (!IsPresent(forFirst.Own) || !IsPresent(forSecond.Own)) continue;
        // What one side calls OtherBody is the other side's own body, so they are passed
        // crosswise.
        Tell(hook, forFirst, forSecond.OtherBody);
        Tell(hook, forSecond, forFirst.OtherBody);
    }
    _reports.clear();
}

void ContactReports::Tell(Hook hook, const Collision& collision, Ref<Rigidbody> ownBody) {
    // Handlers of the first side may have destroyed this collider since Deliver tested it.
    if (!collision.Own) return;
    _receivers.clear();
    const auto enlist = [&](const SceneObject& object) {
        for (Component* component : object.Components()) {
            if (component->Overrides(hook)) _receivers.emplace_back(component);
        }
    };
    const SceneObject& ownObject = collision.Own->GetSceneObject();
    enlist(ownObject);
    // When collider and body share an object, its components would otherwise be called twice.
    if (ownBody && &ownBody->GetSceneObject() != &ownObject) enlist(ownBody->GetSceneObject());

    // The list is complete before the first call, so handlers may add or remove components without
    // disturbing the walk.
    for (const Ref<Component> receiver : _receivers) {
        const bool canHear = receiver && receiver->GetSceneObject().IsActiveInHierarchy();
        if (canHear && collision.Other) Call(*receiver, hook, *collision.Other, collision);
    }
}

}  // namespace engine
