#pragma once

#include "engine/engine.h"
#include "engine/particles/particle_system.h"

namespace vantric {

/// Fills a box with a lattice of particles, one at each point.
class ParticleSystemSpawnInBoxController : public engine::Component {
public:
    /// Relative to the transform's position; its rotation and scale do not count.
    engine::Vector3 VolumeMin{-1, -1, -1};
    /// Bounds only the box drawn for the designer.
    engine::Vector3 VolumeMax{1, 1, 1};
    /// The distance between neighbouring points.
    float ParticleOffset = 0.2f;
    engine::Vector3Int ParticleCountPerAxis{5, 5, 5};
    engine::Vector2 ParticleSizeRange{0.15f, 0.25f};
    engine::Ref<engine::ParticleSystem> TargetParticleSystem;
    engine::Ref<engine::Transform> MyTransform;

    void Emit();

    ENGINE_CLASS(ParticleSystemSpawnInBoxController, engine::Component)
};

/// Fills a rectangle of the x-y plane with a grid of particles, all of it or only the part inside an area.
class ParticleSystemSpawnInGrid : public engine::Component {
public:
    engine::Vector2 MinXYLimits{-10, -10};
    engine::Vector2 MaxXYLimits{10, 10};
    int ParticleCountPerAxis = 10;
    /// Lays the grid over the area's own bounds, with cells no smaller than `MinCubeSize`.
    bool UseMinMaxOfDiscardedArea = false;
    float MinCubeSize = 1;
    int MaxCubesInAxis = 20;
    engine::Ref<engine::ParticleSystem> PS;

    void SpawnInFullArea();
    /// The area is the triangles that the index triples make of the vertices.
    void OnSurfaceDiscardedListener(std::vector<engine::Vector2> vertices, std::vector<int> indices);

private:
    /// With no area, every cell.
    void SpawnGrid(const std::vector<engine::Vector2>* vertices, const std::vector<int>* indices);
    void SpawnOverBounds(const std::vector<engine::Vector2>& vertices, const std::vector<int>& indices);

    ENGINE_CLASS(ParticleSystemSpawnInGrid, engine::Component)
};

/// Emits one particle of a size at a place in the world, whatever the system's simulation space.
void EmitAt(engine::ParticleSystem& ps, engine::Vector3 worldPosition, float size);

}  // namespace vantric
