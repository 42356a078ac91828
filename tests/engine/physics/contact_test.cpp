/*
 * Checks which contact events are delivered, to whom, in what order and with what data. Objects
 * from Put carry a diary that records enter, exit, hit and part, counts stays and can run a
 * reaction inside a trigger hook. Moving, scaling or disabling objects between calls of Simulate
 * makes pairs begin and end. The last two tests cover the reach of a capsule and the settings that
 * a scene can impose.
 */
#include "engine/physics/physics_settings.h"
#include "physics_test_support.h"

namespace test {

using namespace engine;

ENGINE_DESCRIBE(ContactDiary, Stays)

namespace {

using Contacts = PhysicsTest;

TEST_F(Contacts, ATriggerPairReportsToBothSidesWhenEitherHasABody) {
    const auto zone = Put("Zone", {}, {Zone});
    const auto bodiless = Put("Bodiless", {}, {Ball});
    const auto mover = Put("Mover", {5, 0, 0}, {Zone, Kinematic});
    Simulate();
    // Two half widths of 0.5 overlap at a distance of 0.9 and part at 1.1. Of the three steps, the
    // first enters and the other two count as stays.
    mover->SetPosition({0.9f, 0, 0});
    Simulate(3);
    mover->SetPosition({1.1f, 0, 0});
    Simulate();

    EXPECT_THAT(DiaryOf(zone).Entries, ElementsAre("enter Mover", "exit Mover"));
    EXPECT_EQ(DiaryOf(zone).Stays, 2);
    // The zone and the bodiless ball overlap all along but never name each other, since neither
    // has a body.
    EXPECT_THAT(DiaryOf(mover).Entries, ElementsAre("enter Zone", "enter Bodiless", "exit Zone", "exit Bodiless"));
    EXPECT_THAT(DiaryOf(bodiless).Entries, ElementsAre("enter Mover", "exit Mover"));
}

TEST_F(Contacts, GrowingEntersOnceAndNeitherMoreGrowthNorANewParentEntersAgain) {
    const auto boss = Put("Boss", {0, 0, 3}, {Zone});
    const auto monster = Put("Monster", {}, {Floating});
    const auto belly = Put("Belly", {}, {Capsule});
    belly->SetParent(monster);
    // The capsule's radius is half the size and the zone begins at z = 2.5, so they meet at about
    // size 5 and the later sizes only deepen the overlap.
    for (float size = 1; size < 8; ++size) {
        monster->SetLocalScale(Vector3::One * size);
        Simulate();
    }
    // The new parent and the switch to kinematic leave the overlap in place, so they must cause
    // neither an exit nor a second enter.
    monster->SetParent(Put("Level", {1, 2, 3}, {}));
    BodyOf(monster).SetIsKinematic(true);
    Simulate(2);

    EXPECT_THAT(DiaryOf(boss).Entries, ElementsAre("enter Belly"));
    EXPECT_THAT(DiaryOf(belly).Entries, ElementsAre("enter Boss"));
    // An event reaches the object of the collider and also the object of its body, while the boss
    // is told of the collider's object.
    EXPECT_THAT(DiaryOf(monster).Entries, ElementsAre("enter Boss"));
}

TEST_F(Contacts, AColliderThatAHandlerRemovesFinishesItsPairAndMeetsNobodyElse) {
    const auto first = Put("First", {}, {Zone});
    const auto second = Put("Second", {}, {Zone});
    const auto prey = Put("Prey", {}, {Ball, Kinematic});
    // The prey is disabled while the first zone is being told. The prey must still hear of that
    // zone, but the pair with the second zone, due in the same step, has to be dropped.
    DiaryOf(first).Reaction = [](Collider& other) { other.SetEnabled(false); };
    Simulate(2);
    EXPECT_THAT(DiaryOf(prey).Entries, ElementsAre("enter First"));
    EXPECT_THAT(DiaryOf(second).Entries, IsEmpty());

    // This reaction destroys the collider it was handed and then asks for a step within the step.
    // The nested step is refused with a log entry, and only once, as the prey is gone afterwards.
    DiaryOf(first).Reaction = [](Collider& other) {
        DestroyImmediate(other.GetSceneObject());
        Simulate();
    };
    prey->GetComponent<Collider>()->SetEnabled(true);
    Simulate(2);
    EXPECT_THAT(DiaryOf(first).Entries, ElementsAre("enter Prey", "enter Prey"));
    EXPECT_EQ(Logged("inside a contact hook"), 1);
}

TEST_F(Contacts, ACollisionBeginsStaysAndEndsWithNormalsPointingAtEachReceiver) {
    const auto ground = PutGround();
    const auto ball = Put("Ball", {3, 1, 0}, {Ball, Falling});
    Simulate(25);
    BodyOf(ball).AddForce({0, 5, 0}, ForceMode::Impulse);
    Simulate(5);

    EXPECT_THAT(DiaryOf(ball).Entries, ElementsAre("hit Ground", "part Ground"));
    EXPECT_GT(DiaryOf(ball).Stays, 3);
    const Collision& felt = DiaryOf(ball).FirstCollision;
    // The normal points towards whoever receives the event, so the ball gets up and the ground
    // gets down for the same contact.
    EXPECT_THAT(felt.Normal, IsNear(Vector3::Up));
    EXPECT_THAT(felt.Point, IsNear({3, 0, 0}, 0.05f));
    EXPECT_GT(felt.RelativeVelocity.y, 2);
    // The ground has a collider but no Rigidbody, so there is no other body to report.
    EXPECT_FALSE(felt.OtherBody);
    EXPECT_THAT(DiaryOf(ground).FirstCollision.Normal, IsNear(Vector3::Down));
    EXPECT_EQ(DiaryOf(ground).FirstCollision.OtherBody, &BodyOf(ball));
}

TEST_F(Contacts, ACapsuleMeetsWhatItsMiddleOrAnEndReaches) {
    // An upright capsule of radius 0.5 whose core runs from y = -0.5 to 0.5, beside a flat box or a lying capsule.
    struct Case {
        const char* other;
        Vector3 position;
        Vector3 rotation;
        bool meets;
    };
    // The flat box is 0.2 high. At x = 0.9 its side reaches x = 0.4, where only the straight
    // middle is wide enough, because the round ends reach just 0.3 at that height. Two capsules
    // meet below a distance of 0.5 + 0.5 = 1.
    const Case cases[] = {
        {Zone, {0, 0.9f, 0}, {}, true},   // on an end
        {Zone, {0.9f, 0, 0}, {}, true},   // on the middle only
        {Zone, {1.1f, 0, 0}, {}, false},  //
        {R"({"class": "CapsuleCollider", "IsTrigger": true})", {0, 0, 0.9f}, {0, 0, 90}, true},
        {R"({"class": "CapsuleCollider", "IsTrigger": true})", {0, 0, 1.1f}, {0, 0, 90}, false},
    };
    for (const Case& each : cases) {
        const auto capsule = Put("Capsule", {}, {Capsule, Kinematic});
        const auto other = Put("Other", each.position, {each.other});
        other->SetLocalEuler(each.rotation);
        if (std::string_view(each.other) == Zone) other->SetLocalScale({1, 0.2f, 1});
        Simulate();
        EXPECT_EQ(DiaryOf(other).Entries.size(), each.meets ? 1u : 0u)
            << each.position.x << " " << each.position.z << " " << each.other;
        DestroyImmediate(capsule->GetSceneObject());
        DestroyImmediate(other->GetSceneObject());
    }
}

TEST_F(Contacts, SceneSettingsGiveGravityAndIgnoredLayersWhileTheyLast) {
    const auto settings = Add<PhysicsSettings>(
        R"("Gravity": [0, -20, 0], "IgnoredLayers": [{"Layers": ["Debris"], "Ignore": ["Default"]}])");
    PutGround();
    const auto crate = Put("Crate", {0, 0.5f, 0}, {Box, Falling});
    Simulate(60);
    ASSERT_TRUE(BodyOf(crate).IsSleeping());

    // The crate is asleep, so the layer change has to wake it. Five steps of free fall at 20 then
    // give 5 * 0.02 * 20 = 2.
    crate->GetSceneObject().SetLayer(Layers::Find("Debris"));
    Simulate(5);
    EXPECT_THAT(BodyOf(crate).Velocity(), IsNear({0, -2, 0}));

    // With the settings off, the layers collide again, and the crate, which has sunk into the
    // ground, must be pushed back out to its resting height.
    settings->SetEnabled(false);
    Simulate(100);
    EXPECT_NEAR(crate->Position().y, 0.5f, 0.02f);
    EXPECT_EQ(Physics::Gravity(), Physics::DefaultGravity);
}

}  // namespace
}  // namespace test
