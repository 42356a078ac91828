#pragma once

#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "engine/render/ribbon_renderer.h"

namespace vantric {

/// The base of the beams that reach, in each physics step, as far as a ray does.
class RayLengthBehaviour : public engine::Component {
public:
    /// The ray runs along its forward.
    engine::Ref<engine::Transform> CastTransform;
    engine::LayerMask Mask = engine::LayerMask::Everything;
    /// Also the length when nothing is hit.
    float MaxCastDistance = 100;
    engine::Triggers TriggerQueryMode = engine::Triggers::Ignore;
    float CastDistanceLengthOffset = 0;

protected:
    RayLengthBehaviour() = default;

    float MeasureLength(float hitDistanceScale = 1) const;

    ENGINE_CLASS(RayLengthBehaviour, engine::Component)
};

/// Draws the beam with a line in the cast transform's own space.
class LineRendererRaycastWorld : public RayLengthBehaviour {
public:
    engine::Ref<engine::LineRenderer> LR;

private:
    void EachPhysicsStep() override;

    ENGINE_CLASS(LineRendererRaycastWorld, RayLengthBehaviour)
};

/// Stretches a transform along its Z axis to be the beam.
class ScaleObjectRaycastWorld : public RayLengthBehaviour {
public:
    engine::Ref<engine::Transform> ScaleTransform;
    float CastDistanceLengthScale = 1;

private:
    void EachPhysicsStep() override;

    ENGINE_CLASS(ScaleObjectRaycastWorld, RayLengthBehaviour)
};

}  // namespace vantric
