/*
 * Loads small scenes from JSON, sets off force, gravity and contact effects in them, and reads
 * back the velocities, angles and settings of the bodies. The fixture turns the world's gravity
 * off, so a velocity seen later comes from the effect under test, and a test that needs gravity
 * sets it itself before loading its scene. Pushes are followed by a step before they are compared,
 * while settings such as constraints are read back at once. The platform tests build on the same
 * fixture and add a kinematic platform whose tilt is read as a signed angle.
 */
#include "effects/physics/contact_pushers.h"
#include "effects/physics/explode_effect.h"
#include "effects/physics/explosion_force_effect.h"
#include "effects/physics/gravity_forces.h"
#include "effects/physics/rigidbody_effects.h"
#include "support/scene_test.h"

namespace test {
namespace {

using namespace engine;
using namespace vantric;

/// Bodies without gravity, so that only the effects move them.
class Forces : public SceneTest {
protected:
    Forces() { Physics::SetGravity({}); }

    static Ref<Rigidbody> Body(std::string_view path) { return Get<Rigidbody>(path); }
};

// Side lists no Rigidbody, so the body read from it later has to come from the effect. The
// engine's explosion and the random sign are switched off, which leaves the fixed pushes and one
// random sideways push to check.
TEST_F(Forces, AHitThrowsThePiecesEachTimeAndRemovesTheListedComponentsOnce) {
    Load(R"({"name": "Wall", "components": [{"class": "ExplosionForceEffect", "BodyObjects": ["/Above", "/Side"],
              "ComponentsToRemove": ["/Wall#BoxCollider"], "_useExplosionForce": false, "_randomHorizontalSign": false,
              "_randomForceHorizontal": [2, 3], "_forceInDirection": 10, "_forceUp": 4, "_forceForward": 1,
              "_changeLayerIndex": 8}, {"class": "BoxCollider"}]},
            {"name": "Above", "position": [0, 5, 0], "components": [{"class": "Rigidbody"}]},
            {"name": "Side", "position": [3, 1, 0]})");
    auto& effect = *Get<ExplosionForceEffect>("/Wall#ExplosionForceEffect");
    effect.Hit(Vector3::Zero);
    Step();
    EXPECT_FALSE(Get("/Wall")->GetComponent<BoxCollider>());
    EXPECT_TRUE(effect.ComponentsToRemove.empty());
    EXPECT_EQ(Get("/Side")->Layer(), 8);

    // Straight above the hit, the flattened direction is zero: only the fixed parts and the sideways push remain.
    const Vector3 above = Body("/Above")->Velocity();
    // WithX(0) blanks the random part, which leaves _forceUp 4 and _forceForward 1. The x then has
    // to lie within the random range of 2 to 3.
    EXPECT_THAT(above.WithX(0), IsNear({0, 4, 1}));
    EXPECT_GE(above.x, 2);
    EXPECT_LE(above.x, 3);
    const Vector3 side = Body("/Side")->Velocity();
    // Side lies along x from the hit, so it gets the full 10 of _forceInDirection plus a random
    // draw of its own. Two draws from 2 to 3 differ by at most 1, for example 12.9 against 10 +
    // 2.1, hence the tolerance of 1.01.
    EXPECT_NEAR(side.x, 10 + above.x, 1.01f);

    // The list is empty by now, so this hit has nothing to remove but still throws. Without
    // gravity the piece has kept its upward 4, and the new push adds to it: 4 + 4 = 8.
    effect.Hit(Vector3::Zero);
    Step();
    EXPECT_NEAR(Body("/Above")->Velocity().y, 8, 1e-3f);
}

// Near lies 2 units from the wall, inside the radius of 10, and is thrown outwards. Far lies at
// 20, outside it, and has to keep a velocity of exactly zero.
TEST_F(Forces, TheEnginesExplosionFadesWithDistance) {
    Load(R"({"name": "Wall", "components": [{"class": "ExplosionForceEffect", "BodyObjects": ["/Near", "/Far"],
              "_forceAmount": 10, "_forceUpwardsModifier": 0, "_explosionRadius": 10}]},
            {"name": "Near", "position": [2, 0, 0], "components": [{"class": "SphereCollider"}]},
            {"name": "Far", "position": [20, 0, 0], "components": [{"class": "SphereCollider"}]})");
    Get<ExplosionForceEffect>("/Wall")->Hit();
    Step();
    EXPECT_GT(Body("/Near")->Velocity().x, 0);
    EXPECT_EQ(Body("/Far")->Velocity(), Vector3::Zero);
}

// Lid is inactive and lists no body, while Plank has a kinematic one, so the effect has to
// activate and equip the first and free the second.
TEST_F(Forces, AScatterFreesItsPiecesThrowsThemAndRemovesThemLater) {
    Load(R"({"name": "Crate", "components": [{"class": "ExplodeEffect", "_objects": ["./Lid", "./Plank"],
              "_forceAmount": 6, "_delayBeforeDestroy": 1}],
             "children": [{"name": "Lid", "active": false}, {"name": "Plank", "components": [{"class": "Rigidbody",
              "IsKinematic": true}]}]})");
    auto& effect = *Get<ExplodeEffect>("/Crate");
    const Heard before(effect.OnBeforeExplode);
    effect.Execute();
    EXPECT_EQ(before.Count(), 1);
    Step(3);
    // The pieces are looked up at the root and no longer below Crate, so Execute has to have
    // detached them. Their speed is _forceAmount, 6; the direction is left open.
    for (const auto* path : {"/Lid", "/Plank"}) {
        const auto body = Body(path);
        EXPECT_TRUE(body->GetSceneObject().IsActiveInHierarchy());
        EXPECT_FALSE(body->IsKinematic());
        EXPECT_NEAR(body->Velocity().Length(), 6, 1e-3f);
        EXPECT_GT(body->AngularVelocity().Length(), 0);
    }
    StepSeconds(1.1f);
    EXPECT_FALSE(Get<Transform>("/Crate")->Find("Lid"));
    EXPECT_EQ(Get<Transform>("/Crate")->ChildCount(), 0);
}

// The box is turned by 90 degrees about y and scaled by 2, so that the body's space and the
// world's give different results. It starts kinematic, so the velocities expected after the step
// need a body that has been set free.
TEST_F(Forces, ForceSettersWorkInTheBodysSpaceOrTheWorlds) {
    Load(R"({"name": "Box", "rotation": [0, 90, 0], "scale": [2, 2, 2], "components": [
              {"class": "Rigidbody", "IsKinematic": true, "FreezeRotation": {"Y": true}},
              {"class": "RigidbodyAddForceEffect", "Force": [0, 0, 1], "IsForceLocal": true},
              {"class": "RigidbodyAddRotationTorqueEffect", "Force": [1, 0, 0], "ForceMode": "VelocityChange"},
              {"class": "SetRigidbodyVelocityEffect", "Rigidbody": ".", "CustomVelocity": [0, 3, 0]},
              {"class": "RigidbodySetCollisionDetectionModeEffect", "Mode": "ContinuousSpeculative"},
              {"class": "RigidbodySetConstraintsEffect"}]})");
    const auto body = Body("/Box");
    Get<RigidbodyAddForceEffect>("/Box")->Execute();
    Get<RigidbodyAddRotationTorqueEffect>("/Box")->Execute();
    Step();
    // The local force along z points along the world's x after the turn, and the scale doubles it:
    // (0, 0, 1) becomes (2, 0, 0). The torque about the local x turns into one about the world's
    // -z but keeps its size of 1, so the scale does not enter there.
    EXPECT_THAT(body->Velocity(), IsNear({2, 0, 0}));
    EXPECT_THAT(body->AngularVelocity(), IsNear({0, 0, -1}));

    Get<SetRigidbodyVelocityEffect>("/Box")->SetCustomVelocity();
    // The new velocity shows without a step and replaces the 2 along x instead of adding to it.
    EXPECT_THAT(body->Velocity(), IsNear({0, 3, 0}));
    Get<RigidbodySetCollisionDetectionModeEffect>("/Box")->Execute();
    EXPECT_EQ(body->CollisionDetection, CollisionDetectionMode::ContinuousSpeculative);

    auto& constraints = *Get<RigidbodySetConstraintsEffect>("/Box");
    // A toggle flips each axis by itself instead of making them alike. The loaded (false, true,
    // false) becomes (true, false, true), and a second toggle leads back.
    constraints.ToggleAllRotationConstraints();
    EXPECT_EQ(body->FreezeRotation(), (FrozenAxes{true, false, true}));
    constraints.ToggleAllRotationConstraints();
    EXPECT_EQ(body->FreezeRotation(), (FrozenAxes{false, true, false}));
    constraints.SetAllPositionConstraints(true);
    constraints.ToggleAllConstraints();
    EXPECT_EQ(body->FreezePosition(), FrozenAxes::All(false));
    EXPECT_EQ(body->FreezeRotation(), (FrozenAxes{true, false, true}));
    constraints.SetAllConstraints(false);
    EXPECT_EQ(body->FreezeRotation(), FrozenAxes::All(false));
}

// One factor t gives (2t, 4t, 8t), such as (0.5, 1, 2) for t = 0.25, so y is twice x and z four
// times x. A separate draw for each axis would break these ratios.
TEST_F(Forces, ARandomForceBlendsItsTwoEndsByOneFactor) {
    const auto effect =
        Add<RigidbodyAddForceEffect>(R"("Force": [0, 0, 0], "Force2": [2, 4, 8], "UseRandomForce": true)");
    for (int i = 0; i < 20; ++i) {
        const Vector3 force = effect->FinalForce();
        EXPECT_NEAR(force.y, 2 * force.x, 1e-4f);
        EXPECT_NEAR(force.z, 4 * force.x, 1e-4f);
    }
}

TEST_F(Forces, AForceAtAPointAlsoTurnsTheBody) {
    Load(R"({"name": "Bar", "components": [{"class": "Rigidbody", "IsKinematic": true}, {"class": "BoxCollider",
              "Size": [4, 0.2, 0.2]}, {"class": "RigidbodyAddForceEffect", "Force": [0, 1, 0]}]},
            {"name": "End", "position": [2, 0, 0]})");
    // End sits at the bar's right tip, since a box 4 wide reaches to x = 2. The cross product of
    // the lever (2, 0, 0) and the force (0, 1, 0) points along +z, hence the sign expected below.
    Get<RigidbodyAddForceEffect>("/Bar")->Execute(Get<Transform>("/End"));
    Step();
    EXPECT_GT(Body("/Bar")->AngularVelocity().z, 0);
}

TEST_F(Forces, GravityOfItsOwnIgnoresMassAndSkipsKinematicBodies) {
    Physics::SetGravity({0, -10, 0});
    Load(R"({"name": "Heavy", "components": [{"class": "Rigidbody", "Mass": 5, "UseGravity": false},
              {"class": "ConstantGravityForce", "GravityScale": 0.5}]},
            {"name": "Held", "components": [{"class": "Rigidbody", "IsKinematic": true},
              {"class": "ConstantGravityForce", "UsePhysicsGravity": false}]},
            {"name": "Loose", "components": [{"class": "ConstantGravityForce"}]})");
    StepSeconds(1);
    // Half of the world's -10 gives -5 after one second. If the mass of 5 divided the pull, only
    // about -1 would be reached.
    EXPECT_NEAR(Body("/Heavy")->Velocity().y, -5, 0.2f);
    EXPECT_THAT(Get<Transform>("/Held")->Position(), IsNear({}));
    // With UsePhysicsGravity off, the component keeps a gravity of its own and does not take over
    // the -10 set above.
    EXPECT_THAT(Get<ConstantGravityForce>("/Held")->Gravity, IsNear({0, -9.81f, 0}));
}

TEST_F(Forces, TheGravityManagerSetsTheScenesGravityWhenCreated) {
    const auto manager = Add<GravityRuntimeManager>(R"("GravityScale": -2)");
    EXPECT_THAT(Physics::Gravity(), IsNear({0, -2, 0}));
    // The scale of -2 turns a vector pointing right into gravity pointing left. The new vector is
    // applied by the call to SetGravity.
    manager->GravityVector = Vector3::Right;
    manager->SetGravity();
    EXPECT_THAT(Physics::Gravity(), IsNear({-2, 0, 0}));
}

// Ball touches the bumper and sets off the push, which then reaches the bodies within
// CastSphereRadius and not just the one that touched. Pair lies 2 units away, without contact but
// inside the radius of 3.
TEST_F(Forces, AContactPushesTheBodiesAroundOnceForEachOfTheirColliders) {
    Load(R"({"name": "Bumper", "components": [{"class": "Rigidbody", "IsKinematic": true}, {"class": "SphereCollider"},
              {"class": "AddForceOnCollision", "MyRigidbody": ".", "ForceAmount": 1, "CastSphereRadius": 3}]},
            {"name": "Ball", "position": [0, 0.95, 0], "components": [{"class": "Rigidbody"},
              {"class": "SphereCollider", "Radius": 0.5}]},
            {"name": "Pair", "position": [-2, 0, 0], "components": [{"class": "Rigidbody", "Mass": 2},
              {"class": "SphereCollider", "Radius": 0.2}, {"class": "BoxCollider", "Size": [0.2, 0.2, 0.2]}]},
            {"name": "Faraway", "position": [9, 0, 0], "components": [{"class": "Rigidbody"},
              {"class": "SphereCollider"}]})");
    Step(2);
    EXPECT_GT(Body("/Ball")->Velocity().y, 0.5f);
    // Pair has two colliders and a mass of 2, so the push of 1 reaches it twice: 2 * 1 / 2 = 1,
    // directed away from the bumper.
    EXPECT_NEAR(Body("/Pair")->Velocity().x, -1, 1e-3f);
    EXPECT_EQ(Body("/Faraway")->Velocity(), Vector3::Zero);
    // The bumper lies in the middle of its own sphere but must not push itself.
    EXPECT_EQ(Body("/Bumper")->Velocity(), Vector3::Zero);
}

/// A kinematic platform that tilts under what stands on it.
class Platforms : public Forces {
protected:
    // Doubled braces come out of Format as single ones; only {0} and {1} are filled in. The
    // returned reference holds only as long as the platform exists.
    AngledPlatformController& MakePlatform(std::string_view curve, float tilt = 0) {
        Load(Format(R"({{"name": "Platform", "rotation": [0, 0, {0}], "components": [
                  {{"class": "Rigidbody", "IsKinematic": true}}, {{"class": "BoxCollider", "Size": [10, 1, 4]}},
                  {{"class": "AngledPlatformController", "MyRigidbody": ".", "AngleLimits": [-20, 20],
                    "RotationCurve": {1}}}]}})",
                    tilt, curve));
        return *Get<AngledPlatformController>("/Platform");
    }

    // The Euler angle is read as 0 to 360, so a platform tilted down to the right shows 340, which
    // becomes -20 and can be compared with AngleLimits.
    static float Tilt() {
        const float z = Get<Transform>("/Platform")->Euler().z;
        return z > 180 ? z - 360 : z;
    }
};

TEST_F(Platforms, ABodyOnTheRightTiltsThePlatformDownThatWayAndNeverPastItsLimit) {
    auto& platform = MakePlatform("[[0, 1], [1, 1]]");
    Load(R"({"name": "Weight", "position": [3, 0.95, 0], "components": [{"class": "Rigidbody", "Mass": 10,
              "UseGravity": false}, {"class": "BoxCollider", "Size": [1, 1, 1]}]})");
    Body("/Weight")->SetVelocity({0, -0.1f, 0});
    Step(3);
    ASSERT_EQ(platform.RigidbodyList.size(), 1u);
    EXPECT_LT(Tilt(), 0);
    StepSeconds(2);
    EXPECT_GE(Tilt(), -20.01f);
    // The list has to drop a body that is destroyed while it is still listed, not just one that
    // leaves the platform.
    DestroyImmediate(Get("/Weight"));
    Step();
    EXPECT_TRUE(platform.RigidbodyList.empty());
}

TEST_F(Platforms, TheDefaultCurveNeverStartsALevelPlatformAndATiltedOneIsReinedInOnlyUnderLoad) {
    auto& level = MakePlatform("[[0, 0, 0, 0], [1, 1, 0, 0]]");
    // The curve is 0 at its start, so a level platform gets no first turn even under load. The
    // body is listed by hand and placed at y = 5, clear of the platform, so no contact is
    // involved.
    level.RigidbodyList.push_back(Add<Rigidbody>(R"("IsKinematic": true)"));
    level.RigidbodyList.back()->GetTransform().SetPosition({3, 5, 0});
    Step(5);
    EXPECT_NEAR(Tilt(), 0, 1e-3f);

    // Both platforms use the same path, so the first has to go before the second is loaded. The
    // reference level must not be used from here on.
    DestroyImmediate(Get("/Platform"));
    auto& tilted = MakePlatform("[[0, 1], [1, 1]]", 40);
    Step(3);
    // An angle of 40 is beyond the limit of 20, but with an empty list the platform is left alone.
    // Once the body from the first half is listed, the angle comes back to the nearer limit within
    // two steps.
    EXPECT_NEAR(Tilt(), 40, 1e-3f);
    tilted.RigidbodyList.push_back(Get<Rigidbody>("/Rigidbody"));
    Step(2);
    EXPECT_NEAR(Tilt(), 20, 0.1f);
}

}  // namespace
}  // namespace test
