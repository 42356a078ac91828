/*
 * Bakes triangles into the bytes of one Detour tile. The settings become cell counts, the
 * triangles become voxels, and the walkable voxels become regions, contours, polygons and finally
 * a detail mesh with the exact heights. Each stage reads the one before, so their order is fixed.
 * An empty result stands both for a failed stage and for ground with nothing to walk on.
 */
#include "engine/navigation/internal/recast_bake.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <cmath>
#include <memory>

namespace engine {

namespace {

/// Polygons that walkers may use.
constexpr unsigned short WalkableFlag = 1;

/// Frees one of Recast's structures with its own function.
template <class T, void (*Free)(T*)>
struct Freer {
    void operator()(T* p) const { Free(p); }
};

using Heightfield = std::unique_ptr<rcHeightfield, Freer<rcHeightfield, rcFreeHeightField>>;
using CompactHeightfield = std::unique_ptr<rcCompactHeightfield, Freer<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using ContourSet = std::unique_ptr<rcContourSet, Freer<rcContourSet, rcFreeContourSet>>;
using PolyMesh = std::unique_ptr<rcPolyMesh, Freer<rcPolyMesh, rcFreePolyMesh>>;
using PolyMeshDetail = std::unique_ptr<rcPolyMeshDetail, Freer<rcPolyMeshDetail, rcFreePolyMeshDetail>>;

rcConfig MakeConfig(const BakeGeometry& geometry, const NavMeshBuildSettings& settings) {
    rcConfig config{};
    // The lower limits keep the divisions below away from zero and bound how fine the grid can
    // get.
    config.cs = std::max(settings.CellSize, 0.01f);
    config.ch = std::max(settings.CellHeight, 0.01f);
    config.walkableSlopeAngle = settings.MaxSlope;
    // Rounding goes against the walker, so the mesh never promises room that is not there. With
    // cells 0.25 high, a height of 1.8 is 7.2 cells and becomes 8, while a climb of 0.4 is 1.6
    // cells and becomes 1.
    config.walkableHeight = std::max(3, static_cast<int>(std::ceil(settings.AgentHeight / config.ch)));
    config.walkableClimb = std::max(0, static_cast<int>(std::floor(settings.MaxClimb / config.ch)));
    config.walkableRadius = std::max(0, static_cast<int>(std::ceil(settings.AgentRadius / config.cs)));
    // Recast wants this in cells: 12 units are 48 cells of 0.25.
    config.maxEdgeLen = static_cast<int>(12 / config.cs);
    config.maxSimplificationError = 1.3f;
    // Areas count cells, so their real size follows CellSize. With cells of 0.25, an isolated
    // patch under 2 by 2 units is dropped, and regions under 5 by 5 are merged into a neighbour
    // where possible.
    config.minRegionArea = 8 * 8;
    config.mergeRegionArea = 20 * 20;
    config.maxVertsPerPoly = 6;
    config.detailSampleDist = 6 * config.cs;
    config.detailSampleMaxError = config.ch;
    const int vertexCount = static_cast<int>(geometry.Vertices.size() / 3);
    // The bounds must be known before the grid size, which is derived from them. Vertices are flat
    // triples of x, y and z.
    rcCalcBounds(geometry.Vertices.data(), vertexCount, config.bmin, config.bmax);
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);
    return config;
}

/// The voxels of the walkable ground, filtered and eroded by the walker's radius.
CompactHeightfield Voxelize(rcContext& context, const rcConfig& config, const BakeGeometry& geometry) {
    Heightfield field(rcAllocHeightfield());
    if (!rcCreateHeightfield(&context, *field, config.width, config.height, config.bmin, config.bmax, config.cs,
                             config.ch)) {
        return nullptr;
    }
    const int vertexCount = static_cast<int>(geometry.Vertices.size() / 3);
    const int triangleCount = static_cast<int>(geometry.Indices.size() / 3);
    // Marking only touches triangles within the slope limit, so steeper ones keep this value. They
    // are still rasterized, as solid obstacles.
    std::vector<unsigned char> areas(triangleCount, RC_NULL_AREA);
    rcMarkWalkableTriangles(&context, config.walkableSlopeAngle, geometry.Vertices.data(), vertexCount,
                            geometry.Indices.data(), triangleCount, areas.data());
    if (!rcRasterizeTriangles(&context, geometry.Vertices.data(), vertexCount, geometry.Indices.data(), areas.data(),
                              triangleCount, *field, config.walkableClimb)) {
        return nullptr;
    }
    // This filter can make spans walkable again, such as low kerbs, so it must run before the next
    // two, which only take ground away.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *field);
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *field);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *field);

    CompactHeightfield compact(rcAllocCompactHeightfield());
    // Erosion comes before the regions so that they cover only places where the walker's centre
    // may stand. The regions in turn need the distance field. The 0 is the border size: this is a
    // single tile with no neighbours to overlap.
    if (!rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *field, *compact) ||
        !rcErodeWalkableArea(&context, config.walkableRadius, *compact) || !rcBuildDistanceField(&context, *compact) ||
        !rcBuildRegions(&context, *compact, 0, config.minRegionArea, config.mergeRegionArea)) {
        return nullptr;
    }
    return compact;
}

std::vector<unsigned char> ToTile(const rcConfig& config, rcPolyMesh& polygons, const rcPolyMeshDetail& detail,
                                  const NavMeshBuildSettings& settings) {
    for (int i = 0; i < polygons.npolys; ++i) {
        // Queries judge polygons by these flags, which Recast leaves for the caller to fill. This
        // is why `polygons` is not const.
        polygons.flags[i] = polygons.areas[i] == RC_WALKABLE_AREA ? WalkableFlag : 0;
    }
    dtNavMeshCreateParams parameters{};
    parameters.verts = polygons.verts;
    parameters.vertCount = polygons.nverts;
    parameters.polys = polygons.polys;
    parameters.polyAreas = polygons.areas;
    parameters.polyFlags = polygons.flags;
    parameters.polyCount = polygons.npolys;
    parameters.nvp = polygons.nvp;
    parameters.detailMeshes = detail.meshes;
    parameters.detailVerts = detail.verts;
    parameters.detailVertsCount = detail.nverts;
    parameters.detailTris = detail.tris;
    parameters.detailTriCount = detail.ntris;
    // These three are in world units, unlike the cell counts in `config`.
    parameters.walkableHeight = settings.AgentHeight;
    parameters.walkableRadius = settings.AgentRadius;
    parameters.walkableClimb = settings.MaxClimb;
    rcVcopy(parameters.bmin, polygons.bmin);
    rcVcopy(parameters.bmax, polygons.bmax);
    // The polygon vertices are stored as whole cells from `bmin`, so Detour needs the same cell
    // sizes to turn them back into positions.
    parameters.cs = config.cs;
    parameters.ch = config.ch;
    // The tree lets Detour find polygons near a point without testing each one.
    parameters.buildBvTree = true;

    unsigned char* data = nullptr;
    int size = 0;
    // Detour also refuses some input, for example 65535 vertices or more.
    if (!dtCreateNavMeshData(&parameters, &data, &size)) return {};
    std::vector<unsigned char> tile(data, data + size);
    // The buffer came from Detour's allocator, so it must go back there once copied.
    dtFree(data);
    return tile;
}

}  // namespace

std::vector<unsigned char> BakeNavMeshTile(const BakeGeometry& geometry, const NavMeshBuildSettings& settings) {
    if (geometry.Indices.empty()) return {};
    // False turns off Recast's logging and timers.
    rcContext context(false);
    const rcConfig config = MakeConfig(geometry, settings);
    const CompactHeightfield compact = Voxelize(context, config, geometry);
    if (!compact) return {};

    ContourSet contours(rcAllocContourSet());
    PolyMesh polygons(rcAllocPolyMesh());
    PolyMeshDetail detail(rcAllocPolyMeshDetail());
    // The `||` chain stops at the first failure, so no stage runs on unfinished input. The detail
    // step also reads `compact`, which must therefore live until here.
    if (!rcBuildContours(&context, *compact, config.maxSimplificationError, config.maxEdgeLen, *contours) ||
        !rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polygons) ||
        !rcBuildPolyMeshDetail(&context, *polygons, *compact, config.detailSampleDist, config.detailSampleMaxError,
                               *detail)) {
        return {};
    }
    // Reached when the ground is too steep, too low or too small, without any stage failing.
    if (polygons->npolys == 0) return {};
    return ToTile(config, *polygons, *detail, settings);
}

}  // namespace engine
