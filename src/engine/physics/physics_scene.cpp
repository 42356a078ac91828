/*
 * Steps a world of its own under the game's rules, and picks the world that a member joins.
 */
#include "engine/physics/physics_scene.h"

#include "engine/physics/internal/physics_world.h"

namespace engine {

ENGINE_DESCRIBE(PhysicsScene, Step)

PhysicsScene::PhysicsScene() : _world(std::make_shared<PhysicsWorld>()) {
    ++_count;
}

PhysicsScene::~PhysicsScene() {
    --_count;
}

void PhysicsScene::Step(float seconds) {
    // Taken over before each step, so a change to the game's rules counts from the next one.
    _world->FollowRulesOf(GetSystem<PhysicsWorld>());
    _world->Step(seconds);
}

PhysicsWorld& PhysicsMembership::Join(const Component& member) {
    const Ref<PhysicsScene> scene = PhysicsScene::_count > 0 ? member.GetComponentInParent<PhysicsScene>() : nullptr;
    _world = scene ? scene->_world : nullptr;
    return _world ? *_world : GetSystem<PhysicsWorld>();
}

}  // namespace engine
