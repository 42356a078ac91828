/*
 * Holds small scene helpers: one computes a collider's bounds on request, one checks particles
 * against a target in each frame, and two carry no behaviour.
 */
#include "ui/debug/scene_probes.h"

namespace vantric {

ENGINE_DESCRIBE(DebugTestColliderBounds, ENGINE_OWN_OR_CHILD(_collider), RawBounds, TransformedBounds)
ENGINE_DESCRIBE(DebugTestKillParticlesInProximityController, PS, TargetTransform, TargetRadius)
ENGINE_DESCRIBE(ComponentCountLogController, ComponentTypeName)
ENGINE_DESCRIBE(TestEditorSlackBotMessaging)

engine::Bounds DebugTestColliderBounds::TransformedBounds() const {
    const engine::Bounds raw = RawBounds();
    // Takes just the size from the transformed box; the centre stays the collider's own.
    return {raw.Center, raw.Transformed(GetTransform().LocalToWorld()).Size};
}

void DebugTestKillParticlesInProximityController::EachFrame() {
    const engine::Vector3 target = TargetTransform->Position();
    for (engine::Particle& particle : PS->Particles()) {
        // Comparing squares avoids a root: with radius 3, a squared distance of 8 qualifies and 9
        // does not.
        if ((particle.Position - target).LengthSquared() < TargetRadius * TargetRadius) particle.StartLifetime = 0;
    }
}

}  // namespace vantric
