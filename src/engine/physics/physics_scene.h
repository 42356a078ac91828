#pragma once

#include <memory>

#include "engine/scene/scene_object.h"

namespace engine {

class PhysicsWorld;

/// A simulation apart from the game's, for the colliders and bodies that are enabled on or below its object. Only
/// Step moves it on, and queries do not see it. It has the game's gravity and layer rules.
class PhysicsScene : public BuiltInComponent {
public:
    PhysicsScene();
    ~PhysicsScene() override;

    /// Runs one step and reports its contacts.
    void Step(float seconds);

private:
    friend class PhysicsMembership;

    /// While there are none, no member needs to look for one among the components of its object and those above.
    static inline int _count = 0;

    std::shared_ptr<PhysicsWorld> _world;

    ENGINE_CLASS(PhysicsScene, BuiltInComponent)
};

/// Ties a collider or a body to its simulation, which so outlasts a PhysicsScene that is destroyed first.
class PhysicsMembership {
public:
    /// That of the nearest PhysicsScene on or above the member, else the game's.
    PhysicsWorld& Join(const Component& member);

private:
    std::shared_ptr<PhysicsWorld> _world;
};

}  // namespace engine
