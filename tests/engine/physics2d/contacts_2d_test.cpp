#include "engine/physics2d/collision_2d.h"
#include "support/scene_test.h"

namespace test {

/// Writes down the 2D contacts that its object hears of.
class ContactDiary2D : public engine::Component {
public:
    std::vector<std::string> Entries;
    engine::Collision2D FirstCollision;

    void WhenTriggerEntered2D(engine::Collider2D& other) override { Write("enter ", other); }
    void WhenTriggerExited2D(engine::Collider2D& other) override { Write("exit ", other); }
    void WhenCollisionEntered2D(const engine::Collision2D& collision) override {
        if (Entries.empty()) FirstCollision = collision;
        Write("hit ", *collision.Other);
    }
    void WhenCollisionExited2D(const engine::Collision2D& collision) override { Write("part ", *collision.Other); }

private:
    void Write(const char* verb, engine::Collider2D& other) { Entries.push_back(verb + other.GetSceneObject().Name()); }

    ENGINE_CLASS(ContactDiary2D, engine::Component)
};

ENGINE_DESCRIBE(ContactDiary2D)

namespace {

using namespace engine;

/// Reads the contact diary of an object.
class Contacts2D : public SceneTest {
protected:
    static ContactDiary2D& Diary(std::string_view path) { return *Get<ContactDiary2D>(path); }
};

TEST_F(Contacts2D, ADynamicBallLandsOnTheGroundAndBothSidesHearOfIt) {
    Load(
        R"({"name": "Ground", "components": [{"class": "BoxCollider2D", "Size": [10, 1]}, {"class": "ContactDiary2D"}]},
            {"name": "Ball", "position": [0, 2, 0], "components": [{"class": "Rigidbody2D", "BodyType": "Dynamic"},
              {"class": "CircleCollider2D", "Radius": 0.5}, {"class": "ContactDiary2D"}]})");
    StepSeconds(1.5f);
    EXPECT_NEAR(Get<Transform>("/Ball")->Position().y, 1, 0.05f);
    EXPECT_THAT(Diary("/Ground").Entries, ElementsAre("hit Ball"));
    EXPECT_THAT(Diary("/Ball").Entries, ElementsAre("hit Ground"));
    EXPECT_THAT(Diary("/Ball").FirstCollision.Normal, IsNear2({0, 1}));
    EXPECT_THAT(Diary("/Ground").FirstCollision.Normal, IsNear2({0, -1}));
    EXPECT_EQ(Diary("/Ball").FirstCollision.OtherBody, nullptr);

    // Switched off, it leaves without an exit, and comes back with an entry.
    Get<CircleCollider2D>("/Ball")->SetEnabled(false);
    Step(2);
    Get<CircleCollider2D>("/Ball")->SetEnabled(true);
    Step(2);
    Get<Transform>("/Ball")->SetPosition({0, 5, 0});
    Step(2);
    EXPECT_THAT(Diary("/Ball").Entries, ElementsAre("hit Ground", "hit Ground", "part Ground"));
}

TEST_F(Contacts2D, ATriggerOfAConcaveOutlineSeesABodyPassOnceThroughItsPieces) {
    Load(R"({"name": "Zone", "components": [{"class": "PolygonCollider2D", "IsTrigger": true,
               "Paths": [[[-2, -1], [2, -1], [2, 1], [0, 0], [-2, 1]]]}, {"class": "ContactDiary2D"}]},
            {"name": "Puck", "position": [-5, 0, 0], "components": [{"class": "Rigidbody2D", "BodyType": "Dynamic",
              "GravityScale": 0, "Velocity": [10, 0]}, {"class": "BoxCollider2D", "Size": [0.2, 0.2]}]})");
    StepSeconds(1);
    EXPECT_THAT(Diary("/Zone").Entries, ElementsAre("enter Puck", "exit Puck"));
    EXPECT_GT(Get<Transform>("/Puck")->Position().x, 4);
}

TEST_F(Contacts2D, AKinematicBodyMovedByCodePushesADynamicOne) {
    Load(R"({"name": "Pusher", "position": [-1, 0, 0], "components": [{"class": "Rigidbody2D"},
               {"class": "BoxCollider2D"}, {"class": "ContactDiary2D"}]},
            {"name": "Crate", "position": [0.5, 0, 0], "components": [{"class": "Rigidbody2D", "BodyType": "Dynamic",
              "GravityScale": 0}, {"class": "BoxCollider2D"}]})");
    for (int i = 0; i < 30; ++i) {
        Get<Rigidbody2D>("/Pusher")->MovePosition({-1 + i * 0.05f, 0});
        Step();
    }
    EXPECT_GT(Get<Transform>("/Crate")->Position().x, 1.4f);
    EXPECT_EQ(Diary("/Pusher").Entries.front(), "hit Crate");
}

}  // namespace
}  // namespace test
