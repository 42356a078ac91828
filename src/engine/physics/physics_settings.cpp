/*
 * Applies gravity and ignored layer pairs to the game's physics when enabled, and undoes them when
 * disabled.
 */
#include "engine/physics/physics_settings.h"

namespace engine {

ENGINE_DESCRIBE(IgnoredLayerPairs, Layers, Ignore)
ENGINE_DESCRIBE(PhysicsSettings, Gravity, IgnoredLayers)

void PhysicsSettings::WhenEnabled() {
    Physics::SetGravity(Gravity);
    for (const auto& [layers, ignored] : IgnoredLayers) Physics::IgnoreLayers(layers, ignored);
}

void PhysicsSettings::WhenDisabled() {
    // Goes back to the default, not to the gravity that held before.
    Physics::SetGravity(Physics::DefaultGravity);
    for (const auto& [layers, ignored] : IgnoredLayers) Physics::IgnoreLayers(layers, ignored, false);
}

}  // namespace engine
