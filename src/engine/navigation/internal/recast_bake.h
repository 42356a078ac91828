#pragma once

#include <vector>

#include "engine/navigation/navigation.h"

namespace engine {

/// Triangles in world space, as a flat list of vertices and indices.
struct BakeGeometry {
    std::vector<float> Vertices;
    std::vector<int> Indices;
};

/// Detour's form of the ground that the triangles make, or nothing when they make none.
std::vector<unsigned char> BakeNavMeshTile(const BakeGeometry& geometry, const NavMeshBuildSettings& settings);

}  // namespace engine
