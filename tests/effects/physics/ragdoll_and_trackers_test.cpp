/*
 * Checks how a character gives way to its ragdoll, how one ragdoll copies the pose of another, and
 * how trackers report on a body's speed. The ragdoll tests share one JSON character whose bones
 * stay inactive until Die activates them; copies are loaded beside it and paired through sync
 * controllers. The tracker tests build balls without gravity, so a speed stays as given until a
 * contact or the test changes it. Each Heard is created before the call whose events it has to
 * catch.
 */
#include "effects/physics/generic_ragdoll.h"
#include "effects/physics/generic_ragdoll_sync_controller.h"
#include "effects/physics/rigidbody_trackers.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
#include "support/scene_test.h"

namespace test {
namespace {

using namespace engine;
using namespace vantric;

/// A character with a body of its own and a two-bone ragdoll that waits inside it.
constexpr std::string_view Runner = R"({"name": "Runner", "position": [0, 1, 0], "components": [
      {"class": "Rigidbody", "IsKinematic": true, "FreezeRotation": {"X": true, "Z": true}},
      {"class": "CapsuleCollider"},
      {"class": "Animator", "Controller": {"Parameters": {"Speed": 1}, "Layers": [{"States": [{"Name": "Run"}]}]}},
      {"class": "SimpleAnimationController", "Animator": "."},
      {"class": "GenericRagdoll", "RagdollRootObject": "./Bones", "RagdollRigidbodies": ["./Bones/Hips",
        "./Bones/Hips/Leg"], "MyRigidbody": ".", "AC": ".", "MainCollider": ".", "ChangePhysicsLayerOnDie": true}],
     "children": [{"name": "Bones", "active": false, "children": [
       {"name": "Hips", "components": [{"class": "Rigidbody"}, {"class": "BoxCollider", "Size": [0.6, 0.4, 0.4]}],
        "children": [{"name": "Leg", "position": [0, -0.6, 0], "components": [{"class": "Rigidbody"},
          {"class": "BoxCollider", "Size": [0.2, 0.6, 0.2]},
          {"class": "CharacterJoint", "ConnectedBody": "..", "Anchor": [0, 0.3, 0]}]}]}]}]})";

/// The runner and its ragdoll, loaded for each test.
class Ragdolls : public SceneTest {
protected:
    Ragdolls() { Load(Runner); }

    static GenericRagdoll& Ragdoll() { return *Get<GenericRagdoll>("/Runner"); }
    static Ref<Rigidbody> Bone(std::string_view path) { return Get<Rigidbody>(Format("/Runner/Bones/{0}", path)); }
};

TEST_F(Ragdolls, DyingHandsTheCharacterToItsBonesOnce) {
    Step();
    const Heard died(Ragdoll().OnDiePosition);
    Ragdoll().Die();
    EXPECT_THAT(died.Values(), ElementsAre(Vector3{0, 1, 0}));
    // The bones, the layer, the collider and the animator are checked as soon as Die returns. The
    // character's own Rigidbody is checked only after the next step.
    EXPECT_TRUE(Get("/Runner/Bones")->IsActiveSelf());
    EXPECT_FALSE(Bone("Hips")->IsKinematic());
    EXPECT_EQ(Bone("Hips/Leg")->GetSceneObject().Layer(), Layers::Find("NonPlayer"));
    EXPECT_FALSE(Get<CapsuleCollider>("/Runner")->IsEnabled());
    EXPECT_FALSE(Get<Animator>("/Runner")->IsEnabled());
    // The Runner text gives Speed a value of 1, so 0 shows that Die has reset it.
    EXPECT_EQ(Get<Animator>("/Runner")->GetFloat("Speed"), 0);
    Step();
    EXPECT_FALSE(Get("/Runner")->GetComponent<Rigidbody>());

    // The bones fall together, held by their joint.
    StepSeconds(0.5f);
    // The hips start at y = 1. Half a second of free fall at 9.81 covers 0.5 * 9.81 * 0.25, about
    // 1.2 units, so 0.5 is a wide bound.
    EXPECT_LT(Bone("Hips")->Position().y, 0.5f);
    // The leg is loaded 0.6 below the hips, and the joint has to keep that distance, give or take
    // some slack in the solver.
    EXPECT_NEAR(Distance(Bone("Hips")->Position(), Bone("Hips/Leg")->Position()), 0.6f, 0.05f);

    // Putting the leg back on layer 0 makes a repeat visible: a second Die that did its work again
    // would move it to NonPlayer and raise the event once more.
    Bone("Hips/Leg")->GetSceneObject().SetLayer(0);
    Ragdoll().Die();
    EXPECT_EQ(died.Count(), 1);
    EXPECT_EQ(Bone("Hips/Leg")->GetSceneObject().Layer(), 0);
}

TEST_F(Ragdolls, ACharacterWithoutABodyDiesWhereItStandsAndEnablingMakesTheBonesKinematicAgain) {
    // With no body to ask, the reported position has to come from the transform, which is why the
    // runner is moved to (3, 0, 0) first. A null AC must not stop Die either.
    Ragdoll().MyRigidbody = nullptr;
    Ragdoll().AC = nullptr;
    Ragdoll().ChangeLayerOfAllSubobjects = true;
    Get<Transform>("/Runner")->SetPosition({3, 0, 0});
    const Heard died(Ragdoll().OnDiePosition);
    Ragdoll().Die();
    EXPECT_THAT(died.Values(), ElementsAre(Vector3{3, 0, 0}));
    // With ChangeLayerOfAllSubobjects the new layer reaches the character's own object and not
    // just the listed bones.
    EXPECT_EQ(Get("/Runner")->Layer(), Layers::Find("NonPlayer"));
    // Die has set the bones free. Enabling the component again has to hold them still, so that the
    // ragdoll can wait for another death.
    Ragdoll().SetEnabled(false);
    Ragdoll().SetEnabled(true);
    EXPECT_TRUE(Bone("Hips")->IsKinematic());
}

// The doll turns SetToKinematicOnEnable off, so that finding its leg kinematic later shows the
// work of the syncing. It stands below Mirror, the transform that the controller flips.
TEST_F(Ragdolls, AMirroredCopyFollowsEveryStepAndPairsTwiceWhenToldTwice) {
    Load(R"({"name": "Copy", "position": [5, 0, 0], "components": [{"class": "GenericRagdollSyncController",
              "ScaleTransform": "./Mirror"}], "children": [{"name": "Mirror", "children": [{"name": "Doll",
              "components": [{"class": "GenericRagdoll", "RagdollRootObject": "./Bones",
              "RagdollRigidbodies": ["./Bones/Hips", "./Bones/Hips/Leg"], "SetToKinematicOnEnable": false}],
              "children": [{"name": "Bones", "children": [{"name": "Hips", "components": [{"class": "Rigidbody",
              "UseGravity": false}, {"class": "BoxCollider"}], "children": [{"name": "Leg", "components": [
              {"class": "Rigidbody", "UseGravity": false}]}]}]}]}]}]},
            {"name": "Original", "components": [{"class": "GenericRagdollSyncController",
              "OtherSync": "/Copy"}]})");
    auto& sync = *Get<GenericRagdollSyncController>("/Original");
    sync.MyRagdoll = Ragdoll();
    // The scene text gives the copy no MyRagdoll, so its controller has to find the one among its
    // descendants.
    EXPECT_EQ(Get<GenericRagdollSyncController>("/Copy")->MyRagdoll, Get<GenericRagdoll>("/Copy/Mirror/Doll"));
    // Each call pairs the two bones and appends the pairs to what is already listed, so two calls
    // leave 2 * 2 = 4 entries.
    sync.SetIsSyncing(true);
    sync.SetIsSyncing(true);
    EXPECT_EQ(sync.MyTransformsList.size(), 4u);
    Ragdoll().Die();
    // The leg is moved sideways by 0.5, so that a copy which merely kept its loaded pose would
    // fail.
    Bone("Hips/Leg")->GetTransform().SetLocalPosition({0.5f, -0.6f, 0});
    StepSeconds(0.1f);
    const auto copiedLeg = Get<Rigidbody>("/Copy/Mirror/Doll/Bones/Hips/Leg");
    // Kinematic bodies without colliders cannot be pushed out of the pose that is copied onto
    // them.
    EXPECT_TRUE(copiedLeg->IsKinematic());
    EXPECT_FALSE(Get<BoxCollider>("/Copy/Mirror/Doll/Bones/Hips")->IsEnabled());
    EXPECT_EQ(Get<Transform>("/Copy/Mirror")->LocalScale(), (Vector3{-1, 1, 1}));
    // The copy stands elsewhere and is mirrored, so world positions would differ; the local ones
    // have to agree.
    EXPECT_THAT(copiedLeg->GetTransform().LocalPosition(), IsNear(Bone("Hips/Leg")->GetTransform().LocalPosition()));
}

TEST_F(Ragdolls, ACopyWithFewerBonesIsAnError) {
    Load(R"({"name": "Copy", "components": [{"class": "GenericRagdoll", "RagdollRootObject": ".",
              "RagdollRigidbodies": ["."]}, {"class": "Rigidbody"}, {"class": "GenericRagdollSyncController"}]},
            {"name": "Original", "components": [{"class": "GenericRagdollSyncController",
              "OtherSync": "/Copy"}]})");
    // The runner lists two bones and the copy one. Index 0 is paired, index 1 is logged as
    // missing, and the pair made before the error stays in the list.
    auto& sync = *Get<GenericRagdollSyncController>("/Original");
    sync.MyRagdoll = Ragdoll();
    sync.SetIsSyncing(true);
    EXPECT_EQ(sync.MyTransformsList.size(), 1u);
    EXPECT_EQ(Logged("has no entry 1"), 1);
}

/// Balls without gravity, each with a tracker, sent off at given velocities.
class Trackers : public SceneTest {
protected:
    Trackers() { Physics::SetGravity({}); }

    /// A body with a tracker of the given class.
    template <class Tracker>
    Ref<Tracker> Ball(std::string_view name, Vector3 velocity) {
        // The class name in the JSON comes from the template argument, so the component loaded and
        // the type looked up agree. The name also serves as the path, so each ball in a test needs
        // its own.
        Load(Format(R"({{"name": "{0}", "components": [{{"class": "Rigidbody", "Velocity": [{1}, {2}, {3}]}},
                       {{"class": "{4}"}}]}})",
                    name, velocity.x, velocity.y, velocity.z, Tracker::StaticClass().Name()));
        return Get<Tracker>(Format("/{0}", name));
    }
};

TEST_F(Trackers, TheManagerSaysAtOnceWhenTheFirstBodyWakesAndWhenTheLastOneStops) {
    const auto manager = Add<RigidbodySleepTrackerManager>();
    const Heard changes(manager->OnAllSleepChanged);
    // A manager without trackers counts as all asleep, and since it starts out that way, no change
    // is reported.
    Step();
    EXPECT_TRUE(manager->AllSleep);
    EXPECT_EQ(changes.Count(), 0);

    // At exactly the threshold a body counts as resting.
    Ball<RigidbodySleepTracker>("Resting", {0.1f, 0, 0});
    EXPECT_EQ(manager->TrackerList.size(), 1u);
    EXPECT_EQ(changes.Count(), 0);

    const auto moving = Ball<RigidbodySleepTracker>("Moving", {1, 0, 0});
    // No step runs between loading the ball and this check, so the manager has to answer as soon
    // as a tracker joins. Destroying just that tracker leaves the resting one, and the answer
    // turns back at once.
    EXPECT_THAT(changes.Values(), ElementsAre(false));
    DestroyImmediate(moving);
    EXPECT_THAT(changes.Values(), ElementsAre(false, true));
}

TEST_F(Trackers, TheSpeedWatchFlipsOnceAtEachCrossing) {
    const auto watch = Ball<RigidbodyVelocityTracker>("Ball", {0.1f, 0, 0});
    const auto ball = watch->MyRigidbody;
    const Heard higher(watch->OnHigherVelocityAchieved);
    const Heard lower(watch->OnLowerVelocityAchieved);
    StepSeconds(0.1f);
    // A speed of 0.1 counts as higher here, while the sleep tracker takes the same speed as rest.
    // The ball keeps it for the whole tenth of a second, yet the event comes once, because the
    // crossing is reported and not the state.
    EXPECT_EQ(higher.Count(), 1);
    EXPECT_FALSE(watch->IsLower);
    ball->SetVelocity({0.05f, 0, 0});
    StepSeconds(0.1f);
    EXPECT_EQ(lower.Count(), 1);
    EXPECT_EQ(higher.Count(), 1);
}

TEST_F(Trackers, OnlyAContactAtSpeedIsReported) {
    Load(R"({"name": "Wall", "position": [2, 0, 0], "components": [{"class": "BoxCollider", "Bounciness": 1}]},
            {"name": "Fast", "components": [{"class": "Rigidbody", "Velocity": [5, 0, 0]}, {"class": "SphereCollider",
              "Radius": 0.2}, {"class": "RigidbodyCollisionTracker"}]},
            {"name": "Slow", "position": [0, 0, 3], "components": [{"class": "Rigidbody"}, {"class": "SphereCollider",
              "Radius": 0.2}, {"class": "RigidbodyCollisionTracker", "VelocityThreshold": 100,
              "AngularVelocityThreshold": 100}]},
            {"name": "Floor", "position": [0, 0, 3], "components": [{"class": "BoxCollider", "Size": [1, 0.1, 1]}]})");
    const Heard fast(Get<RigidbodyCollisionTracker>("/Fast")->OnCollisionAboveThreshold);
    const Heard slow(Get<RigidbodyCollisionTracker>("/Slow")->OnCollisionAboveThreshold);
    // Fast needs at most 2 / 5 = 0.4 seconds to meet the wall, which throws it back, so it has a
    // single contact in this time. Slow overlaps Floor from the start and has a contact too, but
    // its thresholds of 100 are out of its reach.
    StepSeconds(0.5f);
    EXPECT_EQ(fast.Count(), 1);
    EXPECT_EQ(slow.Count(), 0);
}

}  // namespace
}  // namespace test
