/*
 * Checks which 2D contacts are reported, to whom and how often, and how bodies move as their
 * colliders change. Each test loads objects from JSON, steps the simulation and then compares
 * positions or the entries that a diary component gathered. A diary is not cleared during a test,
 * so its entries tell the whole story in order, and a contact reported twice fails the comparison.
 * Contacts come about only while stepping, so changes to the scene are followed by a step before
 * anything is read.
 */
#include "engine/physics2d/collision_2d.h"
#include "support/scene_test.h"

namespace test {

/// Writes down the 2D contacts that its object hears of.
class ContactDiary2D : public engine::Component {
public:
    std::vector<std::string> Entries;
    // Holds the collision that was heard while the diary was still empty. Later ones do not
    // replace it.
    engine::Collision2D FirstCollision;

    void WhenTriggerEntered2D(engine::Collider2D& other) override { Write("enter ", other); }
    void WhenTriggerExited2D(engine::Collider2D& other) override { Write("exit ", other); }
    void WhenCollisionEntered2D(const engine::Collision2D& collision) override {
        // This must come before Write, which adds an entry and so ends the emptiness tested here.
        if (Entries.empty()) FirstCollision = collision;
        Write("hit ", *collision.Other);
    }
    void WhenCollisionExited2D(const engine::Collision2D& collision) override { Write("part ", *collision.Other); }

private:
    // The verbs bring their own trailing space, so "hit " and an object named Ball give "hit
    // Ball".
    void Write(const char* verb, engine::Collider2D& other) { Entries.push_back(verb + other.GetSceneObject().Name()); }

    ENGINE_CLASS(ContactDiary2D, engine::Component)
};

ENGINE_DESCRIBE(ContactDiary2D)

namespace {

using namespace engine;

/// Reads the contact diary of an object.
class Contacts2D : public SceneTest {
protected:
    // The result is dereferenced at once, so the path must lead to an object that has a diary.
    static ContactDiary2D& Diary(std::string_view path) { return *Get<ContactDiary2D>(path); }
};

TEST_F(Contacts2D, ADynamicBallLandsOnTheGroundAndBothSidesHearOfIt) {
    Load(
        R"({"name": "Ground", "components": [{"class": "BoxCollider2D", "Size": [10, 1]}, {"class": "ContactDiary2D"}]},
            {"name": "Ball", "position": [0, 2, 0], "components": [{"class": "Rigidbody2D", "BodyType": "Dynamic"},
              {"class": "CircleCollider2D", "Radius": 0.5}, {"class": "ContactDiary2D"}]})");
    StepSeconds(1.5f);
    // The ground is 1 high around y 0, so its top is at 0.5. The ball's radius of 0.5 puts its
    // centre at 1.
    EXPECT_NEAR(Get<Transform>("/Ball")->Position().y, 1, 0.05f);
    EXPECT_THAT(Diary("/Ground").Entries, ElementsAre("hit Ball"));
    EXPECT_THAT(Diary("/Ball").Entries, ElementsAre("hit Ground"));
    // The normal points towards the one who hears of the collision: up for the ball, down for the
    // ground.
    EXPECT_THAT(Diary("/Ball").FirstCollision.Normal, IsNear2({0, 1}));
    EXPECT_THAT(Diary("/Ground").FirstCollision.Normal, IsNear2({0, -1}));
    // The ground has a collider but no Rigidbody2D, so there is no other body to name.
    EXPECT_EQ(Diary("/Ball").FirstCollision.OtherBody, nullptr);

    // Switched off, it leaves without an exit, and comes back with an entry.
    Get<CircleCollider2D>("/Ball")->SetEnabled(false);
    Step(2);
    Get<CircleCollider2D>("/Ball")->SetEnabled(true);
    Step(2);
    // This time the collider stays on while the ball is lifted clear of the ground, so the parting
    // is reported.
    Get<Transform>("/Ball")->SetPosition({0, 5, 0});
    Step(2);
    EXPECT_THAT(Diary("/Ball").Entries, ElementsAre("hit Ground", "hit Ground", "part Ground"));
}

TEST_F(Contacts2D, ATriggerOfAConcaveOutlineSeesABodyPassOnceThroughItsPieces) {
    // The outline has a notch whose tip is at (0, 0). The puck slides along y 0 and is 0.2 high,
    // so its lower half stays inside even there. However many pieces the outline is made of, one
    // entry and one exit are due.
    Load(R"({"name": "Zone", "components": [{"class": "PolygonCollider2D", "IsTrigger": true,
               "Paths": [[[-2, -1], [2, -1], [2, 1], [0, 0], [-2, 1]]]}, {"class": "ContactDiary2D"}]},
            {"name": "Puck", "position": [-5, 0, 0], "components": [{"class": "Rigidbody2D", "BodyType": "Dynamic",
              "GravityScale": 0, "Velocity": [10, 0]}, {"class": "BoxCollider2D", "Size": [0.2, 0.2]}]})");
    StepSeconds(1);
    EXPECT_THAT(Diary("/Zone").Entries, ElementsAre("enter Puck", "exit Puck"));
    // At 10 a second from x -5 the puck would be near 5 after one second, so passing 4 shows that
    // the trigger did not slow it.
    EXPECT_GT(Get<Transform>("/Puck")->Position().x, 4);
}

TEST_F(Contacts2D, AKinematicBodyMovedByCodePushesADynamicOne) {
    Load(R"({"name": "Pusher", "position": [-1, 0, 0], "components": [{"class": "Rigidbody2D"},
               {"class": "BoxCollider2D"}, {"class": "ContactDiary2D"}]},
            {"name": "Crate", "position": [0.5, 0, 0], "components": [{"class": "Rigidbody2D", "BodyType": "Dynamic",
              "GravityScale": 0}, {"class": "BoxCollider2D"}]})");
    for (int i = 0; i < 30; ++i) {
        // The last target is -1 + 29 * 0.05 = 0.45. With boxes 1 wide, the crate's centre must
        // then be about 1 further on, at 1.45 or more.
        Get<Rigidbody2D>("/Pusher")->MovePosition({-1 + i * 0.05f, 0});
        Step();
    }
    EXPECT_GT(Get<Transform>("/Crate")->Position().x, 1.4f);
    // Only the first entry is compared, since the two may part and meet again while the crate is
    // pushed.
    EXPECT_EQ(Diary("/Pusher").Entries.front(), "hit Crate");
}

TEST_F(Contacts2D, OnlyWhatHasADynamicBodyOnOneSideMeets) {
    // First and Second are component lists in JSON. Heard holds the verbs that the first object's
    // diary must contain, and an empty list means that it must hear nothing.
    struct Case {
        const char* Name;
        std::string First;
        std::string Second;
        std::vector<std::string> Heard;
    };
    // Without gravity the dynamic bodies stay in their rows and do not fall into another case.
    constexpr auto Dynamic = R"({"class": "Rigidbody2D", "BodyType": "Dynamic", "GravityScale": 0})";
    constexpr auto Kinematic = R"({"class": "Rigidbody2D"})";
    constexpr auto Still = R"({"class": "Rigidbody2D", "BodyType": "Static"})";
    constexpr auto Box = R"({"class": "BoxCollider2D"})";
    constexpr auto Trigger = R"({"class": "BoxCollider2D", "IsTrigger": true})";
    const auto with = [](std::initializer_list<const char*> components) {
        std::string joined;
        // The separator is left out while nothing has been joined yet, so the list has no leading
        // comma, which JSON would not accept.
        for (const char* component : components) joined += std::string(joined.empty() ? "" : ", ") + component;
        return joined;
    };
    const std::vector<Case> cases = {
        {"a trigger without a body and a dynamic body", with({Trigger}), with({Dynamic, Box}), {"enter"}},
        {"a trigger on a dynamic body and a box without one", with({Dynamic, Trigger}), with({Box}), {"enter"}},
        {"two dynamic bodies", with({Dynamic, Box}), with({Dynamic, Box}), {"hit"}},
        {"a trigger on a kinematic body and a dynamic one",
         with({Kinematic, Trigger}),
         with({Dynamic, Box}),
         {"enter"}},
        {"a trigger without a body and a kinematic body", with({Trigger}), with({Kinematic, Box}), {}},
        {"two boxes without bodies", with({Box}), with({Box}), {}},
        {"two triggers without bodies", with({Trigger}), with({Trigger}), {}},
        {"a static body and a box without one", with({Still, Box}), with({Box}), {}},
        {"a kinematic body and a static one", with({Kinematic, Box}), with({Still, Trigger}), {}},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        // Rows are 10 apart, so the objects of one case cannot touch those of another and all
        // cases can share one simulation.
        const float y = 10.0f * static_cast<float>(i);
        // Doubled braces come out of Format as single ones. The two objects are only 0.5 apart, so
        // their boxes overlap from the start and need no movement to meet.
        Load(Format(
            R"({{"name": "First{0}", "position": [0, {1}, 0], "components": [{2}, {{"class": "ContactDiary2D"}}]}},
                      {{"name": "Second{0}", "position": [0.5, {1}, 0], "components": [{3}]}})",
            i, y, cases[i].First, cases[i].Second));
    }
    // One body of two overlapping boxes, on its object and on a child, hears of nothing.
    Load(R"({"name": "Pair", "position": [50, 0, 0], "components": [{"class": "Rigidbody2D", "BodyType": "Dynamic",
               "GravityScale": 0}, {"class": "BoxCollider2D"}, {"class": "ContactDiary2D"}],
             "children": [{"name": "Half", "position": [0.5, 0, 0], "components": [{"class": "BoxCollider2D"}]}]})");
    Step(2);
    for (size_t i = 0; i < cases.size(); ++i) {
        std::vector<std::string> heard;
        // For row 0, "enter" becomes "enter Second0". The number also proves that the contact came
        // from the object's own row.
        for (const std::string& verb : cases[i].Heard) heard.push_back(Format("{0} Second{1}", verb, i));
        EXPECT_THAT(Diary(Format("/First{0}", i)).Entries, testing::ElementsAreArray(heard)) << cases[i].Name;
    }
    EXPECT_THAT(Diary("/Pair").Entries, IsEmpty());
}

TEST_F(Contacts2D, ABodyWeighsTheSameHoweverItsCollidersCameToBe) {
    // An L of a square and a bar, struck off its centre by a puck: where it goes and how it turns follow its mass,
    // its centre of mass and its inertia.
    constexpr auto Square = R"({"class": "BoxCollider2D"})";
    constexpr auto Bar = R"({"class": "BoxCollider2D", "Size": [2, 0.4], "Offset": [1.5, -0.3]})";
    // Makes one row: the body at height 10 * row and a puck 3 below it at x 2, under the bar. Rows
    // differ only in body type and colliders, so their results can be compared once the row's
    // height is taken off.
    const auto body = [](int row, const char* type, const std::string& colliders) {
        return Format(R"({{"name": "L{0}", "position": [0, {1}, 0], "components": [{{"class": "Rigidbody2D",
                           "BodyType": "{2}", "Mass": 2, "GravityScale": 0}}, {3}]}},
                         {{"name": "Puck{0}", "position": [2, {4}, 0], "components": [{{"class": "Rigidbody2D",
                           "BodyType": "Dynamic", "GravityScale": 0}}, {{"class": "CircleCollider2D",
                           "Radius": 0.2}}]}})",
                      row, 10 * row, type, colliders, 10 * row - 3);
    };
    Load(body(0, "Dynamic", Format("{0}, {1}", Square, Bar)));
    Load(body(1, "Dynamic", Square));
    Load(body(2, "Dynamic", Format(R"({0}, {1}, {{"class": "CircleCollider2D", "Offset": [-1, 0]}})", Square, Bar)));
    Load(body(3, "Kinematic", Format("{0}, {1}", Square, Bar)));
    Load(body(4, "Dynamic",
              Format(R"({0}, {{"class": "BoxCollider2D", "Size": [5, 5], "Offset": [1.5, -0.3]}})", Square)));
    Load(body(5, "Dynamic", Square));
    // The bodies have to exist in the simulation before they are altered. Without this step the
    // changes below would merely be part of their first making.
    Step();
    // Each but the first comes to the same L in its own way: a piece added, one taken off, a body made dynamic, a
    // piece resized, a piece on a child object.
    Get<SceneObject>("/L1")->AddComponent<BoxCollider2D>([](BoxCollider2D& bar) {
        bar.SetSize({2, 0.4f});
        bar.SetOffset({1.5f, -0.3f});
    });
    DestroyImmediate(Get<CircleCollider2D>("/L2"));
    Get<Rigidbody2D>("/L3")->SetBodyType(RigidbodyType2D::Dynamic);
    // The last box is the 5 by 5 one. The square comes first and stays as it is.
    Get<SceneObject>("/L4")->GetComponents<BoxCollider2D>().back()->SetSize({2, 0.4f});
    const auto child = SceneObject::Create("Bar", Get<Transform>("/L5"));
    // Here the bar's place comes from the child's position, with the same numbers that the other
    // rows give as an offset.
    child->GetTransform().SetLocalPosition({1.5f, -0.3f, 0});
    child->AddComponent<BoxCollider2D>()->SetSize({2, 0.4f});
    // Lets the changes take effect before any puck moves, so that all rows start the collision
    // alike.
    Step();
    // The bar's underside is 0.5 below the body's origin and the puck's radius is 0.2, so at 6 a
    // second the puck strikes after 2.3 / 6, or about 0.38 seconds.
    for (int row = 0; row < 6; ++row) Get<Rigidbody2D>(Format("/Puck{0}", row))->SetVelocity({0, 6});
    StepSeconds(1);

    const Transform& reference = *Get<Transform>("/L0");
    // The reference must really have been pushed and turned. If nothing had moved, the comparisons
    // below would pass without proving anything.
    EXPECT_GT(reference.Position().y, 0.02f);
    EXPECT_GT(std::abs(std::remainder(reference.Euler().z, 360.0f)), 1) << reference.Euler().z;
    for (int row = 1; row < 6; ++row) {
        const Transform& other = *Get<Transform>(Format("/L{0}", row));
        EXPECT_THAT((other.Position() - Vector3{0, 10.0f * row, 0}).XY(), IsNear2(reference.Position().XY(), 1e-3f))
            << row;
        // The remainder brings the difference into -180 to 180 degrees, so angles of 359.99 and
        // 0.01 count as 0.02 apart and not as nearly a full turn.
        EXPECT_NEAR(std::remainder(other.Euler().z - reference.Euler().z, 360.0f), 0, 0.05f) << row;
    }
}

TEST_F(Contacts2D, BodiesAndCollidersThatGoLeaveTheOthersFalling) {
    Load(R"({"name": "Ground", "components": [{"class": "BoxCollider2D", "Size": [40, 1]}]})");
    // The balls stand 2 apart, so they do not touch each other, and the ground's half width of 20
    // reaches beyond the last one at x 10.
    for (int i = 0; i < 6; ++i) {
        Load(Format(R"({{"name": "Ball{0}", "position": [{1}, 2, 0], "components": [{{"class": "Rigidbody2D",
                       "BodyType": "Dynamic"}}, {{"class": "CircleCollider2D"}}, {{"class": "ContactDiary2D"}}]}})",
                    i, 2 * i));
    }
    // Some go in the same frame, some a step later, so that the remaining ones have moved up in between.
    DestroyImmediate(Get<CircleCollider2D>("/Ball1"));
    DestroyImmediate(Get<Rigidbody2D>("/Ball2"));
    StepSeconds(0.1f);
    DestroyImmediate(Get<SceneObject>("/Ball3"));
    Get<Rigidbody2D>("/Ball4")->SetEnabled(false);
    // Read right after switching off and before the next step, so any later movement shows up as a
    // difference.
    const float stoppedAt = Get<Transform>("/Ball4")->Position().y;
    StepSeconds(1.5f);

    // The first and the last ball are left whole, with all the removals between them.
    for (const int kept : {0, 5}) {
        EXPECT_NEAR(Get<Transform>(Format("/Ball{0}", kept))->Position().y, 1, 0.05f) << kept;
        EXPECT_THAT(Diary(Format("/Ball{0}", kept)).Entries, ElementsAre("hit Ground")) << kept;
    }
    // Without their bodies the others stand still, and nothing touches them.
    EXPECT_EQ(Get<Transform>("/Ball2")->Position().y, 2);
    EXPECT_EQ(Get<Transform>("/Ball4")->Position().y, stoppedAt);
    // Ball1 kept its body but has no collider, so it falls past the ground unheard. Ball3 is not
    // asked, because its diary went with it.
    for (const int gone : {1, 2, 4}) EXPECT_THAT(Diary(Format("/Ball{0}", gone)).Entries, IsEmpty()) << gone;
}

}  // namespace
}  // namespace test
