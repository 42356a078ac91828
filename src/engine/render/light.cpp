/*
 * Keeps the stage's list of running lights: a light joins it when enabled and leaves it when
 * disabled.
 */
#include "engine/render/light.h"

#include "engine/render/internal/stage.h"

namespace engine {

ENGINE_DESCRIBE(Light, Color, Intensity, CastShadows, SoftShadows, ShadowStrength)

void Light::WhenEnabled() {
    GetSystem<Stage>().Lights.push_back(this);
}

void Light::WhenDisabled() {
    std::erase(GetSystem<Stage>().Lights, this);
}

}  // namespace engine
