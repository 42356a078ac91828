#pragma once

#include "engine/scene/scene_object.h"

namespace engine {

/// The sun, which shines along its Z axis. Of several running lights the brightest counts.
class Light : public BuiltInComponent {
public:
    engine::Color Color{1, 0.97f, 0.9f};
    /// At 1, with the default ambient light, sunlit ground shows about its own colour.
    float Intensity = 1;
    bool CastShadows = true;
    /// Soft shadows blur their edges over a texel of the shadow map; hard ones keep them sharp.
    bool SoftShadows = true;
    /// How much of the sun a shadow keeps out, in 0..1.
    float ShadowStrength = 1;

    void WhenEnabled() override;
    void WhenDisabled() override;

    ENGINE_CLASS(Light, BuiltInComponent)
};

}  // namespace engine
