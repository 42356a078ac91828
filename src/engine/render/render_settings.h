#pragma once

#include "engine/render/material.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// How fog thickens with the distance in front of the camera: between the start and the end, or by the density.
enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };
ENGINE_ENUM(FogMode, Linear, Exponential, ExponentialSquared)

/// How edges are smoothed: not at all, by a filter over the finished picture, or by four samples a pixel.
/// `Automatic` takes the samples where a graphics card makes them cheap, and else the filter.
enum class AntiAliasing { Automatic, None, Filter, Multisample };
ENGINE_ENUM(AntiAliasing, Automatic, None, Filter, Multisample)

/// The air of a scene: its ambient light, sky, fog and shadows.
struct Atmosphere {
    /// The light on faces that look up, on those that look sideways, and on those that look down.
    Color AmbientSky{0.62f, 0.66f, 0.76f};
    Color AmbientEquator{0.58f, 0.58f, 0.64f};
    Color AmbientGround{0.54f, 0.5f, 0.52f};

    Color SkyTop{0.25f, 0.6f, 0.98f};
    Color SkyHorizon{0.78f, 0.92f, 1};
    Color SkyBottom{0.78f, 0.92f, 1};
    /// Drawn behind everything instead of the three sky colours, when set.
    Ref<Material> SkyMaterial;

    bool Fog = false;
    Color FogColor{0.78f, 0.92f, 1};
    engine::FogMode FogMode = engine::FogMode::Linear;
    // The distances in front of the camera at which linear fog begins, and at which it hides everything.
    float FogStart = 50;
    float FogEnd = 200;
    /// How fast exponential fog thickens, per unit.
    float FogDensity = 0.01f;

    /// Shadows fade out towards this distance from the camera. The shorter it is, the sharper they are.
    float ShadowDistance = 60;
    /// The side of the shadow map, in pixels.
    int ShadowResolution = 1536;
    engine::AntiAliasing AntiAliasing = engine::AntiAliasing::Automatic;
};

/// Gives the scene its atmosphere. The one enabled last counts, so a level can bring its own.
class RenderSettings : public BuiltInComponent, public Atmosphere {
public:
    /// The one that counts. A scene without any gets one, with the defaults.
    static Ref<RenderSettings> Current();

    void WhenEnabled() override;
    void WhenDisabled() override;

    ENGINE_CLASS(RenderSettings, BuiltInComponent)
};

}  // namespace engine
