/*
 * Places particles one by one at computed points instead of leaving the place to the system's
 * emitter shape. The box spawner walks a 3D lattice and sends each point through EmitAt, which
 * converts from world space. The grid spawner works in the x-y plane: it checks the given area
 * first, chooses a grid, and passes every cell centre to EmitIfInside, which drops those outside
 * the area.
 */
#include "effects/particles/particle_system_spawners.h"

#include "core/util/vector_utility_hyp.h"
#include "geometry/meshes/mesh_utility_hyp.h"

namespace vantric {

using engine::Vector2;
using engine::Vector3;

ENGINE_DESCRIBE(ParticleSystemSpawnInBoxController, VolumeMin, VolumeMax, ParticleOffset, ParticleCountPerAxis,
                ParticleSizeRange, ENGINE_OWN(TargetParticleSystem), ENGINE_OWN(MyTransform), Emit)
ENGINE_DESCRIBE(ParticleSystemSpawnInGrid, MinXYLimits, MaxXYLimits, ParticleCountPerAxis, UseMinMaxOfDiscardedArea,
                MinCubeSize, MaxCubesInAxis, PS, SpawnInFullArea, OnSurfaceDiscardedListener)

namespace {

/// Whether there are vertices and every index names one; if not, logs why against `owner`. A last, incomplete
/// triple is left out of the area.
bool AreTriangles(const std::vector<Vector2>& vertices, const std::vector<int>& indices, const engine::Object* owner) {
    // SpawnOverBounds reads the first vertex unasked, so an empty list has to stop here.
    if (vertices.empty()) {
        engine::Log::Error("The area has no vertices.", owner);
        return false;
    }
    for (const int index : indices) {
        // The signed size keeps the comparison with an int free of unsigned conversion.
        if (index < 0 || index >= std::ssize(vertices)) {
            engine::Log::Error(engine::Format("The area has no vertex {0}.", index), owner);
            return false;
        }
    }
    return true;
}

/// Emits unless an area is given and the point lies outside it.
void EmitIfInside(engine::ParticleSystem& ps, Vector2 point, float size, const std::vector<Vector2>* vertices,
                  const std::vector<int>* indices) {
    // Both pointers are null or both are set; only the first is tested.
    if (vertices && !MeshUtilityHyp::IsPositionInArea(point, *vertices, *indices)) return;
    // The point goes in unconverted, unlike in EmitAt, so grid limits and vertices are read in the
    // system's simulation space.
    ps.Emit({.Position = Vector3{point.x, point.y, 0}, .StartSize = size});
}

}  // namespace

void EmitAt(engine::ParticleSystem& ps, Vector3 worldPosition, float size) {
    // A locally simulated system takes positions relative to its own transform, so a world point
    // must be brought into that frame first. Any other space gets the world point as it is.
    const bool isLocal = ps.SimulationSpace == engine::Space::Self;
    const Vector3 position = isLocal ? ps.GetTransform().InverseTransformPoint(worldPosition) : worldPosition;
    ps.Emit({.Position = position, .StartSize = size});
}

void ParticleSystemSpawnInBoxController::Emit() {
    if (!TargetParticleSystem || !MyTransform) return;
    // Half a step in from the minimum corner, so points sit at cell centres. With a minimum of -1,
    // a step of 0.2 and 5 per axis, they run from -0.9 to -0.1 relative to the transform.
    const Vector3 first = MyTransform->Position() + VolumeMin + Vector3::One * (ParticleOffset / 2);
    for (int i = 0; i < ParticleCountPerAxis.x; ++i) {
        for (int j = 0; j < ParticleCountPerAxis.y; ++j) {
            for (int k = 0; k < ParticleCountPerAxis.z; ++k) {
                const Vector3 step = Vector3{static_cast<float>(i), static_cast<float>(j), static_cast<float>(k)};
                // The size is drawn anew for each particle.
                EmitAt(*TargetParticleSystem, first + step * ParticleOffset,
                       VectorUtilityHyp::Random(ParticleSizeRange));
            }
        }
    }
}

void ParticleSystemSpawnInGrid::SpawnInFullArea() {
    SpawnGrid(nullptr, nullptr);
}

void ParticleSystemSpawnInGrid::OnSurfaceDiscardedListener(std::vector<Vector2> vertices, std::vector<int> indices) {
    if (!AreTriangles(vertices, indices, this)) return;
    if (UseMinMaxOfDiscardedArea) {
        SpawnOverBounds(vertices, indices);
    } else {
        // The pointers refer to this call's own parameters, so SpawnGrid must not keep them.
        SpawnGrid(&vertices, &indices);
    }
}

void ParticleSystemSpawnInGrid::SpawnGrid(const std::vector<Vector2>* vertices, const std::vector<int>* indices) {
    if (ParticleCountPerAxis <= 0) return;
    // The cell is square, with its side taken from the x limits: -10 to 10 over 10 cells gives 2,
    // with centres at -9, -7 and so on up to 9. The side also serves as the particle size, so
    // neighbours meet.
    const float cell = (MaxXYLimits.x - MinXYLimits.x) / static_cast<float>(ParticleCountPerAxis);
    for (int i = 0; i < ParticleCountPerAxis; ++i) {
        for (int j = 0; j < ParticleCountPerAxis; ++j) {
            const Vector2 point = MinXYLimits + Vector2{cell * i + cell / 2, cell * j + cell / 2};
            EmitIfInside(*PS, point, cell, vertices, indices);
        }
    }
}

void ParticleSystemSpawnInGrid::SpawnOverBounds(const std::vector<Vector2>& vertices, const std::vector<int>& indices) {
    Vector2 min = vertices.front();
    Vector2 max = vertices.front();
    for (const Vector2 vertex : vertices) {
        min = {std::min(min.x, vertex.x), std::min(min.y, vertex.y)};
        max = {std::max(max.x, vertex.x), std::max(max.y, vertex.y)};
    }
    // The longer side sizes a square grid that starts at the minimum corner. Cells beyond the
    // shorter side are left to the area test to drop.
    const float extent = std::max(max.x - min.x, max.y - min.y);
    // Written as negations so that NaN is refused too. An extent of 0, with all vertices at one
    // point, has nothing to divide.
    if (!(MinCubeSize > 0) || !(extent > 0)) return;
    // An extent of 10 with a MinCubeSize of 0.25 asks for 40 cells; a cap of 20 leaves 20, each
    // 0.5 wide.
    const int count = std::min(MaxCubesInAxis, engine::CeilToInt(extent / MinCubeSize));
    if (count <= 0) return;
    const float cell = extent / static_cast<float>(count);
    for (int j = 0; j < count; ++j) {
        for (int k = 0; k < count; ++k) {
            const Vector2 point = min + Vector2{cell * j + cell / 2, cell * k + cell / 2};
            EmitIfInside(*PS, point, cell, &vertices, &indices);
        }
    }
}

}  // namespace vantric
