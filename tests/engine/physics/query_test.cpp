/*
 * Checks the physics queries (rays, sphere casts, overlaps and closest points) against distances
 * and names worked out by hand. Tests put objects in place through the fixture and query them
 * straight away. Only the mesh test also simulates, because it needs bodies to come to rest. The
 * hit and collider lists are handed in again from call to call, so the expected sizes also show
 * that a query replaces the old contents.
 */
#include "engine/render/mesh.h"
#include "physics_test_support.h"

namespace test {
namespace {

using namespace engine;
using Queries = PhysicsTest;

// A miss becomes the word "nothing", so a failed expectation prints a name and an empty hit is not
// dereferenced.
std::string NameOfHit(const std::optional<RaycastHit>& hit) {
    return hit ? hit->Collider->GetSceneObject().Name() : "nothing";
}

TEST_F(Queries, RaysAndSpheresMeetEachShapeOnItsScaledSurface) {
    for (const char* collider : {Box, Ball, Capsule}) {
        // Scaled by 2, each shape reaches 1 from its centre at z 10, so its near side lies at z 9.
        // The negative scale and the quarter turn must not change that.
        const auto target = Put("Target", {0, 0, 10}, {collider});
        target->SetLocalScale({2, -2, 2});
        target->SetEuler({0, 90, 0});
        for (const float radius : {0.0f, 0.25f}) {
            const auto hit = Physics::SphereCast({{}, Vector3::Forward}, radius);
            ASSERT_TRUE(hit) << collider;
            EXPECT_NEAR(hit->Distance, 9 - radius, 1e-3f);
            EXPECT_THAT(hit->Point, IsNear({0, 0, 9}));
            EXPECT_THAT(hit->Normal, IsNear(Vector3::Back));
        }
        // The ray ends 0.1 short of the surface. The next one passes 0.1 beside the shape, which a
        // sphere of radius 0.2 still touches.
        EXPECT_FALSE(Physics::Raycast({{}, Vector3::Forward}, 8.9f));
        EXPECT_FALSE(Physics::Raycast({{1.1f, 0, 0}, Vector3::Forward}));
        EXPECT_TRUE(Physics::SphereCast({{1.1f, 0, 0}, Vector3::Forward}, 0.2f));

        // Closest points are still answered for an inactive object, and a point inside the shape
        // comes back unchanged.
        target->GetSceneObject().SetActive(false);
        EXPECT_THAT(target->GetComponent<Collider>()->ClosestPoint({5, 0, 10}), IsNear({1, 0, 10}));
        EXPECT_THAT(target->GetComponent<Collider>()->ClosestPoint({0.2f, 0, 10}), IsNear({0.2f, 0, 10}));
    }
}

TEST_F(Queries, HitsAreSortedFilteredAndSeeChangesAtOnce) {
    const Ray ray({}, Vector3::Forward);
    const auto far = Put("Far", {0, 0, 9}, {Box});
    const auto zone = Put("Zone", {0, 0, 3}, {Zone});
    Put("Around", {}, {Ball});
    std::vector<RaycastHit> hits;
    Physics::RaycastAll(ray, Infinity, hits);
    // The ray starts inside the ball "Around" and does not report it, while the sphere cast below
    // lists it first.
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(NameOfHit(hits[0]), "Zone");
    Physics::SphereCastAll(ray, 0.2f, 5, hits);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(NameOfHit(hits[0]), "Around");
    EXPECT_EQ(NameOfHit(Physics::Raycast(ray, 20, {LayerMask::Everything, Triggers::Ignore})), "Far");

    far->GetSceneObject().SetLayer(4);
    EXPECT_EQ(NameOfHit(Physics::Raycast(ray, 20, LayerMask::Only(4))), "Far");
    zone->GetComponent<Collider>()->SetEnabled(false);
    far->SetPosition({7, 0, 9});
    EXPECT_EQ(NameOfHit(Physics::Raycast(ray)), "nothing");
}

TEST_F(Queries, OverlapsTestTheTrueShapes) {
    // The crate's nearest corner is (1.5, 1.5), about 2.12 away, so a sphere of radius 2 misses it
    // although their bounding boxes overlap.
    const auto crate = Put("Crate", {2, 0, 2}, {Box})->GetComponent<Collider>();
    const auto pole = Put("Pole", {1, 0, 1}, {Capsule})->GetComponent<Collider>();
    std::vector<Ref<Collider>> found;
    Physics::OverlapSphere({}, 2, found);
    EXPECT_THAT(found, ElementsAre(pole));
    Physics::OverlapBox({}, {0.1f, 0.1f, 4}, Quaternion::Euler(0, 45, 0), found);
    EXPECT_THAT(found, ElementsAre(pole, crate));
    Physics::OverlapBox({}, {0.1f, 0.1f, 4}, Quaternion::Euler(0, -45, 0), found);
    EXPECT_THAT(found, IsEmpty());
}

TEST_F(Queries, AMeshGivesTextureCoordinatesBearsBodiesAndIsRebuiltWhenAssigned) {
    const auto mesh = CreateAsset<Mesh>();
    mesh->SetVertices({{-4, 0, -4}, {-4, 0, 4}, {4, 0, 4}, {4, 0, -4}});
    mesh->SetUvs({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    const auto floor = Put("Floor", {}, {R"({"class": "MeshCollider"})"})->GetComponent<MeshCollider>();
    floor->SetSharedMesh(mesh);
    floor->GetTransform().SetLocalScale({-1, 1, 1});

    const auto hit = Physics::Raycast({{2, 5, 1}, Vector3::Down});
    ASSERT_TRUE(hit);
    // Mirrored in x, world (2, 0, 1) is local (-2, 0, 1): u is (-2 + 4) / 8 = 0.25 and v is (1 +
    // 4) / 8 = 0.625.
    EXPECT_THAT(hit->UV, IsNear2({0.25f, 0.625f}));
    EXPECT_FALSE(Physics::Raycast({{2, -5, 1}, Vector3::Up}));
    EXPECT_NEAR(Physics::SphereCast({{2, 5, 1}, Vector3::Down}, 1).value().Distance, 4, 0.01f);

    const auto wedge = CreateAsset<Mesh>();
    wedge->SetVertices({{-1, 0, -1}, {-1, 0, 1}, {1, 0, 0}, {0, 1, 0}});
    const auto rock = Put("Rock", {-2, 1, 0}, {R"({"class": "MeshCollider"})", Falling});
    rock->GetComponent<MeshCollider>()->SetSharedMesh(wedge);
    const auto crate = Put("Crate", {2, 2, 0}, {Box, Falling});
    Simulate(150);
    EXPECT_NEAR(crate->Position().y, 0.5f, 0.03f);
    EXPECT_NEAR(rock->Position().y, 0, 0.03f);

    // The same mesh object is assigned again and must still count as a change. The resting crate
    // then follows the floor 2 down, from 0.5 to -1.5.
    mesh->SetVertices({{-4, -2, -4}, {-4, -2, 4}, {4, -2, 4}, {4, -2, -4}});
    floor->SetSharedMesh(mesh);
    Simulate(150);
    EXPECT_NEAR(crate->Position().y, -1.5f, 0.03f);
}

}  // namespace
}  // namespace test
