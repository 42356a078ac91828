/*
 * Fills the area between a derived class's outline and the level `MinY` with a flat strip, and can
 * give a polygon collider the same shape.
 */
#include "geometry/meshes/horizontal_mesh_generators.h"

namespace vantric {

ENGINE_DESCRIBE(BaseHorizontalMeshGenerator, ENGINE_OWN(MyPolygonCollider), UsePolygonCollider, MinY, UseUVs)
ENGINE_DESCRIBE(BezierSegmentHorizontalMeshGenerator, ENGINE_OWN_OR_CHILD(BezierSegment))
ENGINE_DESCRIBE(AnimationCurveHorizontalMeshGenerator, ENGINE_OWN_OR_CHILD(AnimationCurveSegment))

bool BaseHorizontalMeshGenerator::Build(MeshBuilder& builder) {
    std::vector<engine::Vector2> outline = GeneratePointList_Internal();
    const int count = static_cast<int>(outline.size());
    if (!CheckCount(count, 2, "The number of points", this)) return false;

    for (const engine::Vector2 top : outline) builder.AddVertex(ToVector3(top), top);
    for (const engine::Vector2 top : outline) builder.AddVertex({top.x, MinY, 0}, {top.x, MinY});
    builder.AddStrip(0, count, count);
    if (!UseUVs) builder.Uvs.clear();

    if (UsePolygonCollider && MyPolygonCollider) {
        // The lower corners are added from the last point back to the first, so the path goes
        // round the area without crossing itself.
        outline.insert(outline.end(), {{outline.back().x, MinY}, {outline.front().x, MinY}});
        MyPolygonCollider->SetPath(0, std::move(outline));
    }
    return true;
}

}  // namespace vantric
