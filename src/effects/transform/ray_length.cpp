/*
 * Casts a ray in each physics step and turns the hit distance into a beam length, which one
 * subclass writes as a line's end point and the other as a Z scale.
 */
#include "effects/transform/ray_length.h"

namespace vantric {

ENGINE_DESCRIBE(RayLengthBehaviour, ENGINE_OWN(CastTransform), Mask, MaxCastDistance, TriggerQueryMode,
                CastDistanceLengthOffset)
ENGINE_DESCRIBE(LineRendererRaycastWorld, ENGINE_OWN(LR))
ENGINE_DESCRIBE(ScaleObjectRaycastWorld, ENGINE_OWN(ScaleTransform), CastDistanceLengthScale)

float RayLengthBehaviour::MeasureLength(float hitDistanceScale) const {
    const engine::Ray ray(CastTransform->Position(), CastTransform->Forward());
    const auto hit = engine::Physics::Raycast(ray, MaxCastDistance, {Mask, TriggerQueryMode});
    // Scale and offset apply to hits only: a hit at 10 with scale 0.5 and offset 1 gives 6, a miss
    // the plain maximum.
    return hit ? hit->Distance * hitDistanceScale + CastDistanceLengthOffset : MaxCastDistance;
}

void LineRendererRaycastWorld::EachPhysicsStep() {
    LR->Positions = {engine::Vector3::Zero, engine::Vector3::Forward * MeasureLength()};
}

void ScaleObjectRaycastWorld::EachPhysicsStep() {
    ScaleTransform->SetLocalScale(ScaleTransform->LocalScale().WithZ(MeasureLength(CastDistanceLengthScale)));
}

}  // namespace vantric
