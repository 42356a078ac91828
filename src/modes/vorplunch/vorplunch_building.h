#pragma once

#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace vantric {

/// A building that bursts into pieces. Its collider is tagged "Wall".
class Vorplunch_Building : public engine::Component {
public:
    engine::Ref<engine::SceneObject> Building;
    engine::Ref<engine::SceneObject> BuildingFractured;
    engine::Ref<engine::ParticleSystem> DestroyVFX;
    std::vector<engine::Ref<engine::Rigidbody>> Parts;

    /// Throws the pieces away from `where`.
    void DestroyBuilding(engine::Vector3 where);

    /// Breaks the building that `wall` belongs to, and disables `wall`, so that each building counts once.
    static void Demolish(engine::Collider& wall, engine::Vector3 where);

    ENGINE_CLASS(Vorplunch_Building, engine::Component)
};

}  // namespace vantric
