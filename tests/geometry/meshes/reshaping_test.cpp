/*
 * Changes the vertices of generated meshes after they are built and checks where they end up, and
 * tests the noise that one of the components has a name in common with. The cylinder, dent and
 * slab tests generate first and then reshape, since the calls work on existing vertices. Several
 * tests also call too early, out of range or twice, to pin down that such calls change nothing.
 * The noise tests need no scene, so they use plain `TEST`.
 */
#include "../geometry_test.h"
#include "geometry/meshes/cylinder_mesh_generator_mono.h"
#include "geometry/meshes/deform_mesh_inside_sphere_controller.h"
#include "geometry/meshes/mesh_3d_noise.h"
#include "geometry/meshes/rectangle_spreading_mesh_controller.h"

namespace test {
namespace {

using ReshapingTest = GeometryTest;

TEST_F(ReshapingTest, ARingTakesItsCapAlongAndACurveReachesItsTarget) {
    for (const bool hasCaps : {true, false}) {
        const auto lathe = AddGenerator<CylinderMeshGeneratorMono>(R"("RadialCount": 4, "YCount": 2)");
        lathe->GenerateCaps = hasCaps;
        lathe->GenerateMesh();
        lathe->SetRingRadius(2, 3);
        // Two segments give rings 0 to 2, so ring 3 does not exist and must be ignored; no vertex
        // may reach radius 9.
        lathe->SetRingRadius(3, 9);
        lathe->UpdateMesh();
        // Only the top ring lies above y = 0. Cap vertices are separate from the ring's, so they
        // have to be moved along to reach radius 3 as well; the rest keep 0.5.
        for (const Vector3 v : MeshOf(lathe).Vertices()) EXPECT_NEAR(v.XZ().Length(), v.y > 0 ? 3 : 0.5f, 1e-4f);

        // Generating again discards the widened ring, so the distance to the target is measured
        // from the plain cylinder.
        lathe->GenerateMesh();
        lathe->TestCalculateTargetVertices();
        EXPECT_NEAR(lathe->GetCurrentTargetDistance(), 0.75f, 1e-4f);
        lathe->TestApplyCurve();
        EXPECT_NEAR(lathe->GetCurrentTargetDistance(), 0, 1e-4f);
    }
}

TEST_F(ReshapingTest, ACylinderSaysWhatIsNotThere) {
    const auto lathe = AddGenerator<CylinderMeshGeneratorMono>(R"("TestRingX": 1.5, "YCount": 4)");
    lathe->TestApplyCurve();
    lathe->TestRing();
    EXPECT_EQ(Logged("Mesh is null!"), 1);
    // The ring follows from the position along the cylinder, which starts at -0.5: (1.5 + 0.5) * 4
    // segments = 8.
    EXPECT_EQ(Logged("Ring index for x = 1.5 is equal to 8 which is outside of [0,4] range"), 1);
}

TEST_F(ReshapingTest, ADentPushesVerticesOutOfTheSphereUntilItIsReset) {
    const auto object = AddGenerator("CylinderMeshGeneratorMono", R"("YCount": 4)");
    object->SendMessage("GenerateMesh");
    object->GetTransform().SetPosition({10, 0, 0});
    const std::vector<Vector3> original = MeshOf(object).Vertices();
    const auto denter = object->AddComponent<DeformMeshInsideSphereController>();
    denter->MeshFilter = object->GetComponent<engine::MeshFilter>();

    denter->Deform({10.7f, 0, 0}, 0.3f);
    // A ring has 46 vertices, so this is the first one of the middle ring. The sphere is given in
    // world space; with the object at x = 10 its centre is at 0.7 locally, and the vertex at 0.5
    // was inside its radius of 0.3.
    EXPECT_THAT(MeshOf(object).Vertices()[2 * 46], IsNear({0.3f, 0, 0}));
    const uint32_t version = MeshOf(object).Version();
    denter->Deform({10.7f, 0, 0}, 0.3f);
    // After the first dent nothing is left inside the sphere, so the repeated call does not touch
    // the mesh and its version stays.
    EXPECT_EQ(MeshOf(object).Version(), version);
    denter->ResetDeform();
    EXPECT_EQ(MeshOf(object).Vertices(), original);
}

TEST_F(ReshapingTest, ASlabSpreadsToItsLimitsAndSaysSoOnce) {
    const auto slab = AddGenerator<RectangleSpreadingMeshController>();
    Heard filled(slab->OnAllVerticesMovedToLimit);
    slab->GenerateMesh({}, {1, 0, 1}, 4);
    const std::vector<Vector2> uvs = MeshOf(slab).Uvs();
    for (int stroke = 0; stroke < 5; ++stroke) {
        // The check comes before the update, so the event is raised by the third update and the
        // fourth does not repeat it.
        EXPECT_EQ(filled.Count(), stroke < 3 ? 0 : 1);
        slab->UpdateMesh({}, 10, 0.5f, engine::Curve::Constant(1));
    }
    // The limit of 4 is the full side length, reached equally on both sides of the centre.
    EXPECT_THAT(MeshOf(slab).Bounds().Size, IsNear({4, 0.1f, 4}));
    EXPECT_EQ(MeshOf(slab).Uvs(), uvs);
    EXPECT_THAT(MeshOf(slab).Normals().front(), IsNear(Vector3::Up));
    EXPECT_THAT(MeshOf(slab).Normals().back(), IsNear(Vector3::Left));
}

TEST_F(ReshapingTest, ADragSpreadsTheSideThatItPointsTo) {
    for (const std::string mode : {"0", "1", "2"}) {
        const auto slab = AddGenerator<RectangleSpreadingMeshController>(R"("CurrentJoystickType": )" + mode);
        // There is no mesh yet, so this call must do nothing.
        slab->UpdateMeshWithDefaultParameters(Vector3::Right, {});
        slab->GenerateMesh({}, {1, 0, 1}, 5);
        slab->UpdateMeshWithDefaultParameters(Vector3::Right, {});
        EXPECT_GT(MeshOf(slab).Bounds().Max().x, 1.05f) << mode;
        // The slab starts from -1 to 1. Only the side that the drag points to grows, and the
        // opposite edge must not move at all.
        EXPECT_FLOAT_EQ(MeshOf(slab).Bounds().Min().x, -1) << mode;
    }
}

TEST(NoiseTest, EverySeedGivesAPermutation) {
    Noise::Table sorted;
    // The table holds each value twice in a row once sorted: 0, 0, 1, 1 and so on. A lost or
    // repeated value would show up here for any seed.
    for (size_t i = 0; i < sorted.size(); ++i) sorted[i] = static_cast<int>(i / 2);
    for (const int seed : {0, 1, -1, 0x12345678}) {
        EXPECT_THAT(Noise(seed).Permutation(), testing::WhenSorted(testing::ElementsAreArray(sorted)));
    }
    EXPECT_EQ(Noise(1).Permutation(), Noise(256).Permutation());
    EXPECT_NE(Noise(1).Permutation(), Noise().Permutation());
}

TEST(NoiseTest, ItIsSmoothAndFillsItsRange) {
    const Noise noise;
    EXPECT_EQ(noise.Evaluate({}), 0);
    EXPECT_EQ(noise.Evaluate({1e30f, NAN, 0}), 0);
    // Whole negative numbers land one lower than a true floor.
    EXPECT_EQ(Noise::FastFloor(-1), -2);
    engine::RandomSource random(1);
    float largest = 0;
    for (int i = 0; i < 2000; ++i) {
        const Vector3 point = random.InsideUnitSphere() * 300;
        // A step of 0.01 may change the value by at most 0.08, which would expose a jump at the
        // border between cells.
        ASSERT_NEAR(noise.Evaluate(point), noise.Evaluate(point + random.OnUnitSphere() * 0.01f), 0.08f);
        largest = std::max(largest, std::abs(noise.Evaluate(point)));
    }
    EXPECT_NEAR(largest, 0.9f, 0.1f);
}

TEST_F(ReshapingTest, ABlobRipplesItsOwnCopyAsItMoves) {
    const auto blob = AddGenerator<Mesh3DNoise>();
    const auto sphere = Get<engine::Mesh>("@common/meshes/sphere");
    blob->MeshFilter->SetSharedMesh(sphere);
    Step();
    // Without depth the noise leaves the vertices where they are.
    EXPECT_EQ(MeshOf(blob).Vertices(), sphere->Vertices());
    blob->Depth = 1;
    Step();
    const std::vector<Vector3> swollen = MeshOf(blob).Vertices();
    EXPECT_NE(swollen, sphere->Vertices());
    Step();
    // The ripple depends on the position and not on time, so a step without movement gives the
    // same shape.
    EXPECT_EQ(MeshOf(blob).Vertices(), swollen);
    blob->Transform->SetPosition({0.3f, 0, 0});
    Step();
    EXPECT_NE(MeshOf(blob).Vertices(), swollen);
}

}  // namespace
}  // namespace test
