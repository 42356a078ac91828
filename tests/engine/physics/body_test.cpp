/*
 * Checks how rigid bodies answer forces, transform writes, kinematic moves, fast motion and
 * extreme input. Most tests place objects with Put, change them through BodyOf and advance physics
 * alone with Simulate, at 0.02 seconds a step. Those that use Step or StepSeconds run the whole
 * scene, which stacking, tweening and interpolation are tested with. Expected values follow from
 * unit-sized colliders and a mass of 1 unless a test sets otherwise.
 */
#include "physics_test_support.h"

namespace test {
namespace {

using namespace engine;
using Bodies = PhysicsTest;

TEST_F(Bodies, AStackComesToRestAndFallsWhenItsGroundGoes) {
    const auto ground = PutGround();
    std::vector<Ref<Transform>> stack;
    // The crates start 0.1 apart and settle into contact, so the fourth centre comes to rest at
    // 0.5 + 3 = 3.5.
    for (const float height : {0.6f, 1.7f, 2.8f, 3.9f}) stack.push_back(Put("Crate", {0, height, 0}, {Box, Falling}));
    StepSeconds(4);
    EXPECT_THAT(stack.back()->Position(), IsNear({0, 3.5f, 0}, 0.05f));
    for (const auto crate : stack) EXPECT_TRUE(BodyOf(crate).IsSleeping());

    // The crates are asleep by now, so removing the ground has to wake them or they would hang in
    // the air.
    Destroy(ground->GetSceneObject());
    StepSeconds(1.2f);
    EXPECT_LT(stack.back()->Position().y, -1);
}

TEST_F(Bodies, EachForceModeWorksOnABodyMadeDynamicInTheSameCall) {
    // With mass 2 and a step of 0.02, a push of 10 gives 10 / 2 * 0.02 = 0.1 as a force, 10 * 0.02
    // = 0.2 as an acceleration, 10 / 2 = 5 as an impulse and 10 as a velocity change.
    const std::pair<ForceMode, float> cases[] = {{ForceMode::Force, 0.1f},
                                                 {ForceMode::Acceleration, 0.2f},
                                                 {ForceMode::Impulse, 5},
                                                 {ForceMode::VelocityChange, 10}};
    for (const auto& [mode, speed] : cases) {
        // Spacing the crates by speed * 100 keeps those of earlier cases from touching this one.
        Rigidbody& body = BodyOf(Put("Crate", {0, 0, speed * 100}, {Box, Kinematic}));
        body.SetMass(2);
        body.SetUseGravity(false);
        body.SetIsKinematic(false);
        body.AddForce({10, 0, 0}, mode);
        // The second step shows that a force lasts for one step only; if it were kept, the first
        // case would reach 0.2.
        Simulate(2);
        EXPECT_THAT(body.Velocity(), IsNear({speed, 0, 0})) << NameOf(mode);
    }
}

TEST_F(Bodies, LeversAndExplosionsActOnTheMassOfAllColliders) {
    const auto crate = Put("Crate", {}, {Box, Floating});
    BodyOf(crate).AddForceAtPosition({0, 0, 1}, {0.5f, 0, 0}, ForceMode::Impulse);
    // The lever of 0.5 gives a torque of -0.5 about y, and a unit cube of mass 1 has an inertia of
    // 1/6, hence -3.
    EXPECT_THAT(BodyOf(crate).AngularVelocity(), IsNear({0, -3, 0}));
    Put("Annex", {2, 0, 0}, {Box})->SetParent(crate);
    // The annex has no body of its own, so it joins the crate's, and two equal boxes at 0 and 2
    // balance at 1.
    EXPECT_THAT(BodyOf(crate).WorldCenterOfMass(), IsNear({1, 0, 0}));

    Rigidbody& ball = BodyOf(Put("Ball", {0, 0, 20}, {Ball, Floating}));
    ball.AddExplosionForce(8, {0, 0, 0}, 10, 0, ForceMode::Impulse);
    EXPECT_EQ(ball.Velocity(), Vector3::Zero);
    // Distance is measured to the ball's near side at 19.5, so 5 of the radius of 10 leaves half
    // of 8, which is 4. The lift lowers the centre by 5.5 for the direction only, which makes it
    // equal parts up and forward.
    ball.AddExplosionForce(8, {0, 0, 14.5f}, 10, 5.5f, ForceMode::Impulse);
    EXPECT_THAT(ball.Velocity(), IsNear(Vector3{0, 1, 1}.Normalized() * 4));
}

TEST_F(Bodies, FrozenAxesHoldAndFastSpinsAreKept) {
    const auto top = Put("Top", {}, {Box, R"({"class": "Rigidbody", "AngularDrag": 0, "AngularVelocity": [9, 150, 9],
        "Velocity": [1, 1, 0], "FreezePosition": {"Y": true}, "FreezeRotation": {"X": true, "Z": true}})"});
    // One step turns the top by 150 * 0.02 = 3 radians, so a lower cap on spin would show. The
    // frozen y axis also withstands gravity, which is on here.
    Simulate();
    EXPECT_THAT(top->Position(), IsNear({0.02f, 0, 0}));
    EXPECT_THAT(top->Rotation(), IsTurned({0, 3 * RadiansToDegrees, 0}, 0.1f));
}

TEST_F(Bodies, TransformWritesAndParentsMoveABodyAndKeepItsVelocity) {
    const auto table = Put("Table", {}, {});
    const auto ball = Put("Ball", {}, {Ball, Floating});
    BodyOf(ball).SetVelocity({0, 1, 0});
    ball->SetPosition({0, 0, 5});
    ball->SetParent(table);
    // Turning the parent carries the ball from z = 5 to x = 5, and the body must report that
    // before any step has run.
    table->SetEuler({0, 90, 0});
    EXPECT_THAT(BodyOf(ball).Position(), IsNear({5, 0, 0}));
    Simulate(50);
    EXPECT_THAT(ball->Position(), IsNear({5, 1, 0}));

    // A simulated parent does not drag a simulated child along.
    const auto child = Put("Child", {9, 9, 9}, {Ball, Floating});
    child->SetParent(ball);
    Simulate(50);
    EXPECT_THAT(child->Position(), IsNear({9, 9, 9}));
}

TEST_F(Bodies, AKinematicBodyComposesItsMovesAndCarriesItsLoad) {
    const auto tray = Put("Tray", {0, -0.5f, 0}, {Box, Kinematic});
    const auto crate = Put("Crate", {0, 0.5f, 0}, {Box, Falling});
    Simulate(60);
    for (int i = 0; i < 200; ++i) {
        // Two moves are made for each step, and Position has to include the pending one for them
        // to add up. If it did not, the tray would cover 1 unit instead of 2.
        BodyOf(tray).MovePosition(BodyOf(tray).Position() + Vector3{0.01f, 0, 0});
        if (i % 2) Simulate();
    }
    EXPECT_THAT(tray->Position(), IsNear({2, -0.5f, 0}));
    EXPECT_THAT(crate->Position(), IsNear({2, 0.5f, 0}, 0.2f));

    // The tray's top rises from 0 to 1, so the crate riding on it should end with its centre at
    // 1.5.
    BodyOf(tray).TweenPosition({2, 0.5f, 0}, 1);
    StepSeconds(2);
    EXPECT_NEAR(crate->Position().y, 1.5f, 0.05f);
}

TEST_F(Bodies, AFastBallBouncesOffAThinWallOnlyWithContinuousDetection) {
    Put("Wall", {0, 0, 5.5f}, {R"({"class": "BoxCollider", "Size": [20, 20, 0.05], "Bounciness": 1})"});
    for (const auto mode : {CollisionDetectionMode::Discrete, CollisionDetectionMode::Continuous}) {
        const auto ball = Put("Ball", {}, {R"({"class": "SphereCollider", "Radius": 0.1})", Floating});
        BodyOf(ball).CollisionDetection = mode;
        // At 50 the ball covers 1 unit a step and is tested at z = 5 and z = 6. With a radius of
        // 0.1 it touches the wall at 5.5 from neither place, so only a swept test can find the
        // hit.
        BodyOf(ball).SetVelocity({0, 0, 50});
        Simulate(10);
        EXPECT_NEAR(BodyOf(ball).Velocity().z, mode == CollisionDetectionMode::Discrete ? 50 : -50, 1);
    }
}

TEST_F(Bodies, AnInterpolatedBodyMovesEvenlyAndLosesNoGroundToSteering) {
    const auto runner = Put("Runner", {}, {Ball, Floating});
    BodyOf(runner).Interpolation = BodyInterpolation::Interpolate;
    BodyOf(runner).SetVelocity({0, 0, 6});
    // These frames let the interpolation get going before single frames are compared.
    Step(6);
    for (int frame = 0; frame < 54; ++frame) {
        const Vector3 before = runner->Position();
        // Writing the shown position back with a new x must not reset the physics to that
        // interpolated z, or the runner would fall behind a little in each frame.
        runner->SetPositionAndRotation(before.WithX(before.x + 1), Quaternion::Euler(0, 10, 0));
        Step();
        EXPECT_THAT(runner->Position() - before, IsNear({1, 0, 0.1f}));
    }
    // At speed 6 and 0.1 a frame, the 60 frames add up to 6 units.
    EXPECT_NEAR(BodyOf(runner).Position().z, 6, 0.13f);
}

TEST_F(Bodies, NonNumbersAreRefusedAndAbsurdMeasuresAreSurvived) {
    PutGround();
    Rigidbody& body = BodyOf(Put("Crate", {0, 0.5f, 0}, {Box, Falling}));
    EXPECT_THROW(body.AddForce({NAN, 0, 0}), Error);
    EXPECT_THROW(body.SetVelocity({0, Infinity, 0}), Error);
    EXPECT_THROW(body.MovePosition({0, 0, NAN}), Error);
    EXPECT_THROW(Physics::CheckSphere({NAN, 0, 0}, 1), Error);

    std::vector<Ref<Transform>> oddities;
    // The scales cover zero size, a mirrored and flattened shape, and a size whose square
    // overflows a float. Each meets every collider kind on a body with a mass of 0.
    for (const Vector3 scale : {Vector3{}, Vector3{-1, 0, 2}, Vector3{1e30f, 1, 1}}) {
        for (const char* collider : {Box, Ball, Capsule, R"({"class": "MeshCollider"})"}) {
            oddities.push_back(Put("Oddity", {}, {collider, R"({"class": "Rigidbody", "Mass": 0})"}));
            oddities.back()->SetLocalScale(scale);
        }
    }
    // The force fits into a float, but its torque with a lever of 9 does not, so the overflow must
    // be caught before it reaches the position.
    BodyOf(oddities[0]).AddForceAtPosition({3e38f, 0, 0}, {0, 9, 0});
    Simulate(20);
    for (const auto oddity : oddities) EXPECT_TRUE(BodyOf(oddity).Position().IsFinite());
}

}  // namespace
}  // namespace test
