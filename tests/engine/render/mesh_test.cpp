/*
 * Builds meshes from JSON part lists, or takes the built-in ones, and checks their volume, bounds,
 * colours and submeshes. Compose writes a numbered model file and loads it as content, so a later
 * model can use an earlier one by name. VolumeOf reduces a triangle list to one signed number,
 * which shows a wrong size as well as faces wound the wrong way.
 */
#include "engine/render/composed_mesh.h"
#include "support/scene_test.h"

namespace test {
namespace {

using namespace engine;

/// Composes meshes from parts, and measures what comes of it.
class MeshTest : public SceneTest {
protected:
    // GoogleTest makes a new fixture for each test, so the count restarts and a test's first model
    // is `test/model0`.
    Ref<Mesh> Compose(std::string_view parts) {
        const std::string name = Format("test/model{0}", _modelCount++);
        WriteContent(name + ".json", Format(R"({{"class": "ComposedMesh", "Parts": [{0}]}})", parts));
        return Content::Load<Mesh>(name);
    }

    /// Negative when the faces look inward. Also checks that the normals are on the side that the faces show.
    static float VolumeOf(const Mesh& mesh) {
        const std::vector<int> indices = mesh.Triangles();
        float volume = 0;
        for (size_t i = 0; i < indices.size(); i += 3) {
            const auto corner = [&](size_t n) { return mesh.Vertices()[indices[i + n]]; };
            const Vector3 face = Cross(corner(1) - corner(0), corner(2) - corner(0));
            EXPECT_GT(Dot(face, mesh.Normals()[indices[i]]), 0);
            // Signed volume of the tetrahedron from the origin to this face; over a closed mesh
            // the parts outside it cancel.
            volume += Dot(corner(0), face) / 6;
        }
        return volume;
    }

private:
    int _modelCount = 0;
};

TEST_F(MeshTest, BuiltInShapesAreClosedAndFaceOutward) {
    // The capsule, for one, is a sphere of Pi / 6 and a middle of height 1 with Pi / 4, together
    // Pi * 5 / 12.
    const std::tuple<Shape, Vector3, float> cases[] = {{Shape::Box, {1, 1, 1}, 1},
                                                       {Shape::Sphere, {1, 1, 1}, Pi / 6},
                                                       {Shape::Capsule, {1, 2, 1}, Pi * 5 / 12},
                                                       {Shape::Cylinder, {1, 2, 1}, Pi / 2},
                                                       {Shape::Cone, {1, 1, 1}, Pi / 12},
                                                       {Shape::Quad, {1, 1, 0}, 0},
                                                       {Shape::RoundedBox, {1, 1, 1}, 0.97f}};
    for (const auto& [shape, size, volume] : cases) {
        SCOPED_TRACE(NameOf(shape));
        EXPECT_THAT(BuiltInMesh(shape)->Bounds().Size, IsNear(size));
        EXPECT_NEAR(VolumeOf(*BuiltInMesh(shape)), volume, volume * 0.08f);
    }
}

TEST_F(MeshTest, PartsAreRepeatedMirroredNestedAndColoured) {
    // Three boxes up y, mirrored in x, make six of volume 1, the outermost reaching x = 2.5 and y
    // = 4.5.
    Compose(R"({"Position": [2, 0, 0], "Repeat": [1, 3, 1], "Step": [0, 2, 0], "Mirror": "X", "Color": "#FFFF00"})");
    const Ref<Mesh> model = Compose(R"({"Mesh": "@test/model0", "Scale": [1, 1, 2], "Color": "#00FFFF"},
                                       {"Parts": [{"Flat": true}], "Position": [0, 0, 4], "SubMesh": 1})");
    // Six boxes stretched to twice their depth, and the nested one at z = 4.
    EXPECT_NEAR(VolumeOf(*model), 6 * 2 + 1, 1e-3f);
    EXPECT_THAT(model->Bounds().Min(), IsNear({-2.5f, -0.5f, -1}));
    EXPECT_THAT(model->Bounds().Max(), IsNear({2.5f, 4.5f, 4.5f}));
    // Nested colours multiply: yellow times cyan leaves green.
    EXPECT_THAT(model->Colors().front(), IsColor(Color::Green));
    EXPECT_THAT(model->Colors().back(), IsColor(Color::White));
    EXPECT_EQ(model->SubMesh(1).size(), 36u);
}

TEST_F(MeshTest, ImpossiblePartsAreRefusedWithTheirPlace) {
    // The first part names the very model it is written to, `test/model0`, and so contains itself.
    for (const char* part : {R"({"Mesh": "@test/model0"})", R"({"Repeat": [0, 1, 1]})", R"({"Segments": 2})",
                             R"({"Repeat": [100000, 100000, 100000]})"}) {
        EXPECT_THAT([&] { Compose(part); }, testing::ThrowsMessage<ContentError>(HasSubstr(".json: Parts[0]")));
    }
}

TEST_F(MeshTest, NormalsAndTangentsFollowTheSurface) {
    Mesh quad = *BuiltInMesh(Shape::Quad);
    quad.RecalculateNormals();
    quad.RecalculateTangents();
    EXPECT_THAT(quad.Normals()[0], IsNear(Vector3::Back));
    EXPECT_THAT(quad.Tangents()[0].XYZ(), IsNear(Vector3::Right));
    // The quad has vertices 0 to 3.
    quad.SetTriangles({0, 1, 4});
    EXPECT_THROW(quad.RecalculateNormals(), Error);
}

}  // namespace
}  // namespace test
