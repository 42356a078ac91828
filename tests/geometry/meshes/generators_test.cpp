/*
 * Builds meshes with the generator components and checks their counts, winding, enclosed volume
 * and lifetime. A table runs generators that share no interface by sending each its operation by
 * name, and the later tests look closer at single ones. Results are read from the object's mesh
 * filter, and `ExpectSound` checks the basic validity of many of them. A positive `Volume` near
 * the expected one shows both the right size and faces that point outwards. Several tests generate
 * twice, as a generator may refill a mesh that others still refer to.
 */
#include "../geometry_test.h"
#include "geometry/meshes/arc_models.h"
#include "geometry/meshes/generate_cylinder_slice_mesh.h"
#include "geometry/meshes/horizontal_mesh_generators.h"
#include "geometry/meshes/perlin_one_directional_terrain.h"
#include "geometry/meshes/polygon_collider_to_mesh.h"
#include "geometry/meshes/tube_generators.h"

namespace test {
namespace {

using engine::Pi;
using testing::Each;
using GeneratorsTest = GeometryTest;

TEST_F(GeneratorsTest, EachBuildsASoundMeshOfItsSizeAndASolidFacesOutwards) {
    const struct {
        const char *Class, *Fields, *Operation;
        int Vertices, Indices;
        // Set for closed solids where size and facing are checked; open meshes enclose nothing to
        // measure.
        std::optional<float> Volume;
    } cases[] = {
        {"GenerateArcModel", "", "Generate", 136, 372, 1.25f * Pi / 6},
        {"GenerateArcModel", R"("StartAngle": 62, "EndAngle": 0, "GenerateCaps": false)", "Generate", 136, 384},
        {"GenerateArcModel2", "", "Generate", 128, 348, 1.25f * Pi / 6},
        {"GenerateRingModel", "", "Generate", 72, 210},
        {"GenerateCylinderSliceMesh", "", "TestGenerateMesh", 278, 804, Pi * 330 / 360},
        {"GenerateCylinderSliceMesh", R"("TestDegreesPerVertex": 99, "TestAngleSpan": 90)", "TestGenerateMesh", 18, 24,
         0.5f},
        {"GenerateFloorWithHoleMesh", "", "Generate", 8, 24},
        {"GenerateMeshFromPoints", R"("MeshFilter": ".", "PointList": [{}, {}, {}], "Indices": [0, 1, 2])", "Generate",
         3, 3},
        {"CylinderMeshGeneratorMono", "", "GenerateMesh", 4736, 27258, Pi / 4},
        {"CylinderMeshGeneratorMono", R"("RadialCount": 2, "YCount": 0, "Radius": 0)", "GenerateMesh", 14, 24},
        {"RectangleSpreadingMeshController", "", "GenerateMeshWithDefaultParameters", 65, 108},
        {"RectangleSpreadingMeshController", R"("DebugVerticesPerSide": 0)", "GenerateMeshWithDefaultParameters", 25,
         36},
        {"PerlinOneDirectionalTerrain", "", "GenerateTerrain", 604, 1788},
    };
    // The wedge shows how the numbers arise. A step of 99 degrees exceeds the span of 90, so one
    // flat slice remains: its base area is 0.5 * sin(90) = 0.5 at radius 1 and its height is 1.
    // The cylinder with `RadialCount` 2 and `YCount` 0 comes out with 3 sides and 1 segment: two
    // rings of 4 vertices, the seam being doubled, plus two caps of 3 make 14.
    for (const auto& example : cases) {
        SCOPED_TRACE(std::string(example.Class) + example.Fields);
        const auto object = AddGenerator(example.Class, example.Fields);
        object->SendMessage(example.Operation);
        const engine::Mesh& mesh = MeshOf(object);
        ExpectSound(mesh);
        EXPECT_EQ(mesh.VertexCount(), example.Vertices);
        EXPECT_EQ(std::ssize(mesh.Triangles()), example.Indices);
        if (example.Volume) {
            // The tolerance of one percent is for flat facets, which enclose slightly less than
            // the round shape whose formula is used.
            EXPECT_NEAR(Volume(mesh), *example.Volume, *example.Volume / 100);
        }
    }
}

// The step of 1e-20 and the `YCount` of 2147483647 ask for counts beyond what an int can hold, so
// the range has to be checked before any arithmetic or allocation relies on them.
TEST_F(GeneratorsTest, ImpossibleCountsLogAndBuildNothing) {
    const std::array<const char*, 3> cases[] = {
        {"GenerateArcModel", R"("EndAngle": 0)", "Generate"},
        {"GenerateArcModel", R"("AngleDegreesPerPoint": 1e-20)", "Generate"},
        {"GenerateArcModel2", R"("EndAngle": 3)", "Generate"},
        {"GenerateRingModel", R"("RadialCount": 1)", "Generate"},
        {"GenerateCylinderSliceMesh", R"("TestDegreesPerVertex": 0)", "TestGenerateMesh"},
        {"CylinderMeshGeneratorMono", R"("YCount": 2147483647)", "GenerateMesh"},
        {"PerlinOneDirectionalTerrain", R"("PointCount": 1)", "GenerateTerrain"},
    };
    for (const auto& [className, fields, operation] : cases) {
        const auto object = AddGenerator(className, fields);
        object->SendMessage(operation);
        // The filter starts without a mesh, so a null one shows that the generator gave up before
        // assigning anything.
        EXPECT_FALSE(object->GetComponent<engine::MeshFilter>()->SharedMesh()) << className;
    }
    // One message for each case.
    EXPECT_EQ(Logged("but must be from"), std::ssize(cases));
}

TEST_F(GeneratorsTest, OpenMeshesFaceTheWayTheyAreSeenFrom) {
    const auto floor = AddGenerator("GenerateFloorWithHoleMesh", "");
    floor->SendMessage("Generate");
    EXPECT_THAT(MeshOf(floor).Normals(), Each(IsNear(Vector3::Up)));

    const auto terrain = AddGenerator<PerlinOneDirectionalTerrain>(R"("OffsetAfterScaleCurve": 2)");
    terrain->GenerateTerrain();
    const std::vector<Vector3>& normals = MeshOf(terrain).Normals();
    // Tops, sides and underside have vertices of their own, which lets each keep its own normal.
    // Index 100 is on the top surface, 200 and 201 are on the two ends and 600 is on the
    // underside.
    EXPECT_GT(normals[100].y, 0.5f);
    EXPECT_THAT(normals[200], IsNear(Vector3::Left));
    EXPECT_THAT(normals[201], IsNear(Vector3::Right));
    EXPECT_THAT(normals[600], IsNear(Vector3::Down));
    EXPECT_THAT(terrain->Points.front(), IsNear({0, 2, 0}));
    EXPECT_GT(terrain->Points.back().y, 2);
}

TEST_F(GeneratorsTest, MeshesAreKeptReplacedAndReleasedButContentIsSpared) {
    const auto arc = AddGenerator<GenerateArcModel2>();
    const auto box = Get<engine::Mesh>("@common/meshes/box");
    arc->MeshFilter->SetSharedMesh(box);
    // The filter holds shared content here, which must survive this call and the later `Generate`;
    // the check of `box` at the end proves it.
    GenerateCylinderSliceMesh::DestroyOldMesh(*arc->MeshFilter);
    arc->MeshCollider = arc->AddComponent<engine::MeshCollider>();
    arc->Generate();
    const Ref<engine::Mesh> first = MeshOf(arc);
    arc->EndAngle = 20;
    arc->Generate();
    // A changed angle refills the same mesh object, so the collider and `first` still refer to the
    // current shape.
    EXPECT_EQ(arc->MeshCollider->SharedMesh(), first);
    ExpectSound(*first);

    arc->GenerateCaps = false;
    arc->Generate();
    const Ref<engine::Mesh> second = MeshOf(arc);
    // The copy is made while the original still lives. It must own its mesh, or destroying the
    // original would leave it with nothing to show.
    const auto twin = engine::Instantiate(arc);
    engine::Destroy(arc->GetSceneObject());
    // `Destroy` takes effect with the step; after it both references read as null.
    Step();
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
    EXPECT_TRUE(box);
    EXPECT_EQ(MeshOf(twin).VertexCount(), 40);
}

TEST_F(GeneratorsTest, TubesAndPipesEncloseTheirLine) {
    const auto tube = AddGenerator<CatmullRomSegmentMeshGenerator>();
    tube->Generate();
    EXPECT_EQ(Logged("Generating mesh requires at least 3 segment points"), 1);
    tube->SegmentPoints = Points({{0, 0, 0}, {0, 0, 4}, {0, 0, 10}});
    const auto pipe = AddGenerator<BezierSegmentPipeMeshGenerator>();
    pipe->BezierMeshGenerator = AddTrack({10});

    // Both generators are driven through their base class along the same straight line of length
    // 10, so they share the expected numbers.
    for (const Ref<TubeMeshGenerator> generator : std::array<Ref<TubeMeshGenerator>, 2>{tube, pipe}) {
        generator->GenerateCaps = true;
        generator->Generate();
        const engine::Mesh& mesh = MeshOf(generator);
        ExpectSound(mesh);
        // 100 samples of 6 vertices make 600, and two caps of 7 add 14.
        EXPECT_EQ(mesh.VertexCount(), 614);
        // The cross-section is a hexagon of six triangles, each 0.5 * r * r * sin(60), with r =
        // 0.2.
        EXPECT_NEAR(Volume(mesh), 10 * 3 * 0.2f * 0.2f * std::sin(Pi / 3), 0.01f);

        generator->SampleCount = 2;
        generator->RadialCount = 4;
        generator->OverrideUpVectors = true;
        generator->Generate();
        EXPECT_EQ(generator->SampleCount, 3);
        // Two samples are raised to three. With 4 vertices to a ring, vertex 9 is the second one
        // of the last ring, at the line's end.
        EXPECT_THAT(mesh.Vertices()[9], IsNear({0, -0.2f, 10}));

        const Ref<engine::Mesh> kept = generator->MyMesh();
        engine::DestroyImmediate(generator);
        Step();
        // The generator owns its mesh: destroying the component alone, not its object, releases
        // it.
        EXPECT_FALSE(kept);
    }
}

TEST_F(GeneratorsTest, AnOutlineHangsFromItsCurveAndShapesItsCollider) {
    const auto ground = AddGenerator<AnimationCurveHorizontalMeshGenerator>(R"("UsePolygonCollider": true)");
    ground->AnimationCurveSegment =
        Add<AnimationCurveSegment>(R"("Curve": [[0, 0.1], [1, 5]], "SampleCount": 2, "RightOffsetX": 1)");
    ground->MyPolygonCollider = ground->AddComponent<engine::PolygonCollider2D>();
    ground->Generate();
    EXPECT_THAT(MeshOf(ground).Triangles(), ElementsAre(0, 1, 2, 2, 1, 3));
    // The path runs along the top from left to right and returns along the bottom at -10, which
    // closes the outline without crossing itself.
    EXPECT_THAT(ground->MyPolygonCollider->GetPath(0),
                ElementsAre(Vector2{0, 1}, Vector2{1, 10}, Vector2{1, -10}, Vector2{0, -10}));

    ground->AnimationCurveSegment->SampleCount = 0;
    ground->Generate();
    EXPECT_EQ(Logged("The number of points is 0"), 1);
    // Without points the generator logs and returns, leaving the previous mesh of 4 vertices in
    // place.
    EXPECT_EQ(MeshOf(ground).VertexCount(), 4);
}

TEST_F(GeneratorsTest, APolygonBecomesAFillASolidAndAMiteredFrame) {
    const auto maker = AddGenerator<PolygonColliderToMesh>(R"("UseMeshColliderFill": true, "UseOutline": true)");
    maker->PolygonCollider = maker->AddComponent<engine::PolygonCollider2D>();
    maker->MeshColliderFill = maker->AddComponent<engine::MeshCollider>();
    maker->MeshFilterOutline = Add<engine::MeshFilter>();
    // The explicit return type hands back the mesh itself; a deduced one would drop the reference.
    const auto build = [&](std::vector<Vector2> path) -> const engine::Mesh& {
        maker->PolygonCollider->SetPath(0, std::move(path));
        maker->CreateMesh();
        ExpectSound(MeshOf(maker->MeshFilterOutline));
        return MeshOf(maker->MeshFilterOutline);
    };

    // The frame adds 0.5 on each side of the square, so 3 * 3 - 2 * 2 = 5 at a depth of 1.
    EXPECT_NEAR(Volume(build({{0, 0}, {2, 0}, {2, 2}, {0, 2}})), 3 * 3 - 2 * 2, 1e-3f);
    EXPECT_NEAR(Volume(*maker->MeshColliderFill->SharedMesh()), 2 * 2 * 2.5f, 1e-3f);
    EXPECT_THAT(MeshOf(maker).Normals(), Each(IsNear(Vector3::Back)));
    // The tip is so sharp that a full miter would reach about 0.5 / 0.05 = 10 units out. It is cut
    // off at 1.5, three times the frame's width.
    EXPECT_THAT(build({{0, 0}, {10, -0.5f}, {10, 0.5f}}).Vertices()[3], IsNear({-1.5f, 0, -0.5f}));
    build({{1, 1}, {1, 1}});
    EXPECT_THAT(MeshOf(maker).Triangles(), IsEmpty());
    EXPECT_EQ(build({}).VertexCount(), 0);
}

}  // namespace
}  // namespace test
