#pragma once

#include "engine/engine.h"
#include "engine/particles/particle_system.h"
#include "engine/render/light.h"
#include "engine/render/ribbon_renderer.h"
#include "engine/render/sprite_renderer.h"

namespace vantric {

/// Colours a line all along.
class SetLineRendererColor : public engine::Component {
public:
    engine::Color Color = engine::Color::White;
    engine::Ref<engine::LineRenderer> LineRenderer;

    void SetColor(engine::Color c);
    void SetColor() { SetColor(Color); }

    ENGINE_CLASS(SetLineRendererColor, engine::Component)
};

/// Gives a particle system one constant start colour.
class SetParticleSystemStartColorEffect : public engine::Component {
public:
    engine::Color Color = engine::Color::White;
    engine::Ref<engine::ParticleSystem> ParticleSystem;

    void SetColor(engine::Color c);
    void SetColor() { SetColor(Color); }

    ENGINE_CLASS(SetParticleSystemStartColorEffect, engine::Component)
};

/// Sets a sprite's opacity from a factor in 0..1, mapped onto `AlphaRange`.
class SetSpriteRendererAlphaEffect : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> SpriteRenderer;
    engine::Vector2 AlphaRange{0, 1};

    void SetFactor(float f);
    void SetFactorInverse(float f) { SetFactor(1 - f); }

    ENGINE_CLASS(SetSpriteRendererAlphaEffect, engine::Component)
};

/// Switches a light's shadows: 0 none, 1 hard, 2 soft.
class SetLightShadowsMode : public engine::Component {
public:
    static constexpr int None = 0;
    static constexpr int Hard = 1;
    static constexpr int Soft = 2;

    engine::Ref<engine::Light> Light;
    int LightShadowsType = Hard;

    void Apply(int typeValue);
    void Apply() { Apply(LightShadowsType); }

    ENGINE_CLASS(SetLightShadowsMode, engine::Component)
};

/// Holds a renderer for a tool that orders sprites; it does nothing in the game.
class SetRendererSortingOrder : public engine::Component {
public:
    engine::Ref<engine::Renderer> Renderer;

    ENGINE_CLASS(SetRendererSortingOrder, engine::Component)
};

}  // namespace vantric
