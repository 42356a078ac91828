/*
 * Measures, merges and exports small meshes whose results can be worked out by hand. Areas are
 * computed in several ways that must agree, and combining is tried above and below its vertex
 * limit. Exports go through real files in the test's folder: one test reads them back with
 * tinyobjloader, another checks file names and logged results. Within a test the order matters,
 * because export numbers and log counts build on earlier calls.
 */
#include <tiny_obj_loader.h>

#include <filesystem>

#include "../geometry_test.h"
#include "geometry/meshes/mesh_combine_controller.h"
#include "geometry/meshes/mesh_utility_hyp.h"
#include "geometry/meshes/runtime_obj_exporter.h"

namespace test {
namespace {

using engine::MeshFilter;

/// Meshes to measure and to export, and the folder that the exports go to.
class MeshToolsTest : public GeometryTest {
public:
    /// One triangle that faces -z, without texture coordinates.
    Ref<MeshFilter> AddTriangle(Vector3 position = {}) {
        // The mesh has no texture coordinates on purpose, so the export has to cope without them.
        const auto filter = Add<MeshFilter>(R"("Mesh": {"Vertices": [[0, 0, 0], [0, 1, 0], [1.5, 0, 0]],
                                                         "SubMeshes": [[0, 1, 2]]})");
        filter->AddComponent<engine::MeshRenderer>();
        filter->GetTransform().SetPosition(position);
        return filter;
    }

    std::string Exports() const { return Folder().Path() / "exports/trees"; }
};

TEST_F(MeshToolsTest, AreasAgreeOnAConcaveOutline) {
    const std::vector<Vector2> corner{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    // A fan from corner 0 with areas 1, 0.5, 0.5 and 1, which add up to the 3 of the L shape.
    const std::vector<int> indices{0, 2, 1, 0, 3, 2, 0, 4, 3, 0, 5, 4};
    const auto mesh = MeshUtilityHyp::GenerateMeshFromTriangles(corner, indices, 7);
    EXPECT_FLOAT_EQ(MeshUtilityHyp::CalculateArea2D(corner), 3);
    EXPECT_FLOAT_EQ(MeshUtilityHyp::GetSurfaceSizeOfPolygonOnZ(mesh->Vertices()), 3);
    EXPECT_NEAR(MeshUtilityHyp::GetMeshArea(*mesh), 3, 1e-4f);

    EXPECT_TRUE(MeshUtilityHyp::IsPositionInArea({0.5f, 0.5f}, corner, indices));
    // (1.5, 1.5) is in the notch: inside the bounding square but outside the outline.
    EXPECT_FALSE(MeshUtilityHyp::IsPositionInArea({1.5f, 1.5f}, corner, indices));
    // Five indices hold one whole triangle, which misses the point, and two spare indices that
    // must not be read as a second triangle.
    EXPECT_FALSE(MeshUtilityHyp::IsPositionInArea({0.5f, 0.5f}, corner, std::span(indices).first(5)));
    // One point at radius 2 and 90 degrees is straight up.
    EXPECT_THAT(MeshUtilityHyp::GetPointsInCircleXY(2, 1, 90, 90), ElementsAre(IsNear({0, 2, 0})));
}

TEST_F(MeshToolsTest, CombiningChecksTheLimitOnWhatItMerges) {
    const auto combiner = AddGenerator<MeshCombineController>();
    const auto shown = AddTriangle({5, 0, 0});
    const auto hidden = AddTriangle();
    // With the 3 vertices of `shown` this makes MAX_VERTEX_COUNT + 1, the smallest total that is
    // too large.
    hidden->OwnMesh()->Overwrite({std::vector<Vector3>(MeshCombineController::MAX_VERTEX_COUNT - 2)});
    for (const auto part : {shown, hidden}) part->GetTransform().SetParent(combiner->GetTransform());
    EXPECT_FALSE(combiner->CanCombine());
    hidden->GetSceneObject().SetActive(false);

    // `true` counts the inactive child too, so the limit is exceeded again. A refused merge must
    // leave its sources active, or the scene would lose them.
    combiner->Combine(true);
    EXPECT_EQ(Logged("Cannot combine meshes"), 1);
    EXPECT_TRUE(shown->GetSceneObject().IsActiveSelf());

    combiner->Combine(false);
    // The vertices are in the combiner's space, so the child's offset of 5 is baked into them. The
    // merged source is then switched off while the combiner, which now shows it, stays on.
    EXPECT_THAT(MeshOf(combiner).Vertices(), ElementsAre(Vector3{5, 0, 0}, Vector3{5, 1, 0}, Vector3{6.5f, 0, 0}));
    EXPECT_FALSE(shown->GetSceneObject().IsActiveSelf());
    EXPECT_TRUE(combiner->GetSceneObject().IsActiveSelf());
}

TEST_F(MeshToolsTest, AnotherReaderLoadsTheExportedWorld) {
    // `MeshesToFile` is given a folder that already exists, so it is created first.
    ASSERT_TRUE(RuntimeObjExporter::CreateTargetFolder(Exports()));
    ASSERT_TRUE(RuntimeObjExporter::MeshesToFile({AddTriangle(), AddTriangle({5, 0, 0})}, Exports(), "Pair"));

    tinyobj::ObjReader reader;
    ASSERT_TRUE(reader.ParseFromFile(Exports() + "/Pair.obj")) << reader.Error();
    EXPECT_EQ(reader.Warning(), "");
    EXPECT_EQ(reader.GetMaterials().size(), 1u);
    // Two triangles with 3 vertices and 2 floats each: coordinates are written even though the
    // meshes have none.
    EXPECT_EQ(reader.GetAttrib().texcoords.size(), 12u);
    ASSERT_EQ(reader.GetShapes().size(), 2u);
    std::vector<Vector3> corners;
    for (const tinyobj::index_t corner : reader.GetShapes()[1].mesh.indices) {
        // The reader keeps positions in one flat array, three floats to a vertex.
        const float* position = &reader.GetAttrib().vertices.at(3 * corner.vertex_index);
        corners.push_back({position[0], position[1], position[2]});
    }
    // The export negates x, which mirrors the mesh and would turn its faces inside out. Swapping
    // the first two corners of each triangle restores the winding. The position of 5 is included
    // because the world transform is applied.
    EXPECT_THAT(corners, ElementsAre(Vector3{-5, 1, 0}, Vector3{-5, 0, 0}, Vector3{-6.5f, 0, 0}));
}

TEST_F(MeshToolsTest, ExportsAreNumberedAndAFailureIsNoSuccess) {
    const auto tree = AddTriangle();
    RuntimeObjExporter::Export(tree, Exports(), "Tree");
    RuntimeObjExporter::Export(tree, Exports(), "Tree");
    // A list gets one number for the whole export and a separate file for each part.
    RuntimeObjExporter::Export({tree, tree}, Exports(), "Wood");
    for (const char* file : {"/Tree0.obj", "/Tree1.mtl", "/Wood0_part00.obj", "/Wood0_part10.obj"}) {
        EXPECT_TRUE(std::filesystem::exists(Exports() + file)) << file;
    }

    // `Export` creates the target folder but not a folder inside the name, so opening the file
    // fails.
    EXPECT_FALSE(RuntimeObjExporter::Export(tree, Exports(), "missing/Tree"));
    // A path that leads through an existing file cannot become a folder, so this fails before any
    // writing.
    EXPECT_FALSE(RuntimeObjExporter::Export(tree, Exports() + "/Tree0.obj", "Tree"));
    EXPECT_EQ(Logged("Failed to write"), 1);
    EXPECT_EQ(Logged("Error! Failed to create target folder!"), 1);
    // Two single trees and two parts of the wood; neither failure adds a success message.
    EXPECT_EQ(Logged("successfully exported."), 4);
}

}  // namespace
}  // namespace test
