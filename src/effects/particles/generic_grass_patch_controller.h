#pragma once

#include "effects/painting/world_space_uv_painting.h"
#include "effects/particles/particle_kill.h"
#include "effects/particles/particle_rotation.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace vantric {

/// A patch of grass drawn as particles: a tracked body that enters it is cut through, leant towards and painted
/// after, until it leaves.
class GenericGrassPatchController : public engine::Component {
public:
    engine::SceneEvent<> OnEnter;

    bool HasTransform() const { return _hasTransform; }
    /// Follows `t` with the cutter, the leaner and the painter; without `t` they stop.
    void SetTransform(engine::Ref<engine::Transform> t);

private:
    void WhenTriggerEntered(engine::Collider& other) override;
    void WhenTriggerExited(engine::Collider& other) override;
    void EachPhysicsStep() override;
    /// The tracked body of a collider, or empty.
    engine::Ref<engine::Rigidbody> TrackedBodyOf(engine::Collider& other) const;

    engine::Ref<ParticleSystemPeriodicRotationController> _rotationController;
    engine::Ref<ParticleSystemPeriodicProximityKillController> _proximityKillController;
    engine::Ref<WorldSpaceUVPaintingController> _paintingController;
    engine::LayerMask _trackedLayerRigidbody = engine::LayerMask::Everything;
    bool _hasTransform = false;
    /// Leaving is decided by a box query each physics step instead of by trigger exits.
    bool _canUseBoxOverlap = false;
    engine::Ref<engine::Transform> _boxTransform;
    /// The box's full size.
    engine::Vector3 _boxSize{1, 1, 1};
    bool _isUsingBoxOverlap = false;
    /// Kept to spare an allocation each step.
    std::vector<engine::Ref<engine::Collider>> _overlapping;

    ENGINE_CLASS(GenericGrassPatchController, engine::Component)
};

}  // namespace vantric
