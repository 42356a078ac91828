#pragma once

#include "engine/particles/particle_system.h"
#include "engine/render/renderer.h"

namespace engine {

/// The outline of a billboard that has no texture: round and fading to its rim, a disc, or a square.
enum class ParticleLook { Soft, Hard, Square };
ENGINE_ENUM(ParticleLook, Soft, Hard, Square)

/// Draws the particles of the system beside it, as billboards or as meshes. A system that has none adds one.
class ParticleRenderer : public Renderer {
public:
    ParticleLook Look = ParticleLook::Soft;
    /// Replaces the look, as a material's own texture does.
    Ref<engine::Texture> Texture;
    /// Whether billboards without a material add light, as fire and sparks do.
    bool Additive = false;
    /// Turns billboards along their flight, and lengthens them by the way that they go in so many seconds.
    float Stretch = 0;
    /// Replaces the billboards. Without a material it is lit and opaque.
    Ref<engine::Mesh> Mesh;
    /// Multiplies the particle's size along its own axes.
    Vector3 Proportions = Vector3::One;
    /// Seconds of flight that a trail shows behind each billboard; 0 draws none.
    float TrailTime = 0;
    /// The trail's width as a share of its particle's size.
    float TrailWidth = 0.5f;
    /// Draws the trails; without one they look like the billboards.
    Ref<engine::Material> TrailMaterial;

    Bounds WorldBounds() const override;
    void Draw(DrawList& list) override;

private:
    BuiltInMaterial DefaultMaterial() const override;

    /// Null when there is nothing to draw.
    const ParticleSystem* SystemWithParticles() const;
    void DrawMeshes(const ParticleSystem& system, DrawList& list) const;
    void DrawBillboards(const ParticleSystem& system, DrawList& list) const;
    void DrawTrails(const ParticleSystem& system, DrawList& list) const;

    mutable Ref<ParticleSystem> _system;

    ENGINE_CLASS(ParticleRenderer, Renderer)
};

}  // namespace engine
