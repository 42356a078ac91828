/*
 * Checks that objects below a PhysicsScene live in a world of their own, which advances only when
 * its Step is called. The game's steps and queries do not touch them, but the global gravity does
 * apply.
 */
#include "engine/physics/physics_scene.h"

#include "engine/physics/physics.h"
#include "support/scene_test.h"

namespace test {
namespace {

using PhysicsSceneTest = SceneTest;

TEST_F(PhysicsSceneTest, ItMovesOnlyByHandAndApartFromTheGame) {
    const auto scene = Load(R"({"name": "Side", "components": [{"class": "PhysicsScene"}], "children": [
                                   {"name": "Ball", "components": [{"class": "Rigidbody"}, {"class": "SphereCollider"}]}]},
                               {"name": "Wall", "position": [2, 0, 0], "components": [{"class": "BoxCollider"}]})")
                           ->GetComponent<engine::PhysicsScene>();
    engine::Transform& ball = Get("/Side/Ball")->GetTransform();
    engine::Physics::SetGravity({10, 0, 0});
    Step(10);
    EXPECT_THAT(ball.Position(), IsNear({}));
    EXPECT_FALSE(engine::Physics::CheckSphere({}, 0.1f));

    // Fifty steps make one second, and gravity of 10 along x gives 10 / 2 = 5 units. The ball
    // passes the wall at x = 2, which belongs to the game's world.
    for (int i = 0; i < 50; ++i) scene->Step(0.02f);
    EXPECT_THAT(ball.Position(), IsNear({5, 0, 0}, 0.15f));

    // A member that outlasts its scene joins the game when it is next enabled.
    engine::Destroy(scene);
    Step(2);
    ball.SetPosition({});
    ball.GetSceneObject().SetActive(false);
    ball.GetSceneObject().SetActive(true);
    EXPECT_TRUE(engine::Physics::CheckSphere({}, 0.1f));
}

}  // namespace
}  // namespace test
