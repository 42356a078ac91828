/*
 * Drops balls onto floors and through triggers, and checks which relays, dispatchers and
 * destroyers react to them. The small components declared first only count what reaches them, so a
 * test can tell one call from several. Most of the results come from real physics steps, which
 * makes the heights and timings in the scenes matter. Listeners have to be attached before the
 * drop, since a contact that has passed is not reported to them later.
 */
#include "effects/physics/contact_relays.h"
#include "core/lifecycle/custom_destroy.h"
#include "support/game_test.h"

namespace test {

/// Destroys itself its own way, and counts how often it was asked to.
class SelfDestroyer : public engine::Component, public vantric::ICustomDestroy {
public:
    // Counts requests without destroying anything, so the object can still be looked up
    // afterwards.
    int Requests = 0;

    void CustomDestroy(bool isSilentDestroy) override {
        // The callers in these tests are expected to ask for an ordinary, not a silent,
        // destruction.
        EXPECT_FALSE(isSilentDestroy);
        ++Requests;
    }

    ENGINE_CLASS(SelfDestroyer, engine::Component)
};

/// Keeps the contacts and trigger entries that its children hand it.
class ContactInbox : public engine::Component,
                     public vantric::ICollisionDispatchReceiver,
                     public vantric::ITriggerEnterDispatchReceiver {
public:
    int Collisions = 0;
    int Entries = 0;

    void ProcessCollision(const engine::Collision&) override { ++Collisions; }
    void ProcessTriggerEnter(engine::Collider&) override { ++Entries; }

    ENGINE_CLASS(ContactInbox, engine::Component)
};

// The scenes below create both components by these class names.
ENGINE_DESCRIBE(SelfDestroyer)
ENGINE_DESCRIBE(ContactInbox)

namespace {

using namespace engine;
using namespace vantric;

/// Balls that fall on a floor one after another.
class ContactRelays : public GameTest {
protected:
    // Drops one ball and waits until it has landed. The extra text is spliced in after the
    // collider, so it has to begin with a comma if it is not empty.
    void DropBall(std::string_view name, std::string_view extra = {}, std::string_view layer = "Default") {
        Load(Format(R"({{"name": "{0}", "layer": "{1}", "position": [{3}, 1.5, 0], "components": [
                        {{"class": "Rigidbody"}}, {{"class": "SphereCollider", "Radius": 0.2}}{2}]}})",
                    name, layer, extra, _nextX));
        // Each beside the one before, so that it lands on the floor.
        _nextX += 0.5f;
        // From height 1.5 a ball of radius 0.2 falls 0.8 to a floor whose top is at 0.5. That
        // takes about 0.4 seconds under normal gravity, which leaves some time lying on the floor.
        StepSeconds(0.6f);
    }

private:
    // Grows by 0.5 with each drop, more than the 0.4 a ball measures across, so neighbours do not
    // touch.
    float _nextX = 0;
};

TEST_F(ContactRelays, TheFirstPassingContactRaisesBothKindsAndLaterOnesOnlyTheEveryContactEvents) {
    Load(R"({"name": "Floor", "components": [{"class": "BoxCollider", "Size": [20, 1, 20]},
              {"class": "CollisionEnterEventRelay", "UseCustomIDFilter": true, "CustomIDList": ["Gem"]}]})");
    auto& relay = *Get<CollisionEnterEventRelay>("/Floor");
    std::vector<std::string> heard;
    relay.OnFirstCollisionEnterEvent.AddListener(&relay, [&] { heard.push_back("first"); });
    relay.OnFirstCollisionEnterPositionEvent.AddListener(
        &relay, [&](Vector3 at) { heard.push_back(Format("first at {0}", RoundToInt(at.y * 10))); });
    relay.OnCollisionEnterEvent.AddListener(&relay, [&] { heard.push_back("every"); });
    const Heard contacts(relay.OnCollisionEnterEventCollision);

    DropBall("Stone");
    // The ID filter tells upper from lower case: "gem" is not "Gem". The Stone before it carries
    // no ID at all, and neither raises an event.
    DropBall("Pebble", R"(, {"class": "CustomID", "ID": "gem"})");
    EXPECT_THAT(heard, IsEmpty());
    DropBall("Gem", R"(, {"class": "CustomID", "ID": "Gem"})");
    // Switching the relay off and on does not make the next contact a first one again, so "Second"
    // adds only an "every".
    relay.SetEnabled(false);
    relay.SetEnabled(true);
    DropBall("Second", R"(, {"class": "CustomID", "ID": "Gem"})");
    // The order matters as well: for the first contact the plain event comes before the one with
    // the position, and both come before the event for every contact.
    EXPECT_THAT(heard, ElementsAre("first", "first at 5", "every", "every"));
    EXPECT_EQ(contacts.Count(), 2);
}

TEST_F(ContactRelays, TriggersAndLastingContactsPassOnlyTheirLayers) {
    Load(R"({"name": "Zone", "position": [0, 1.2, 0], "components": [{"class": "BoxCollider", "IsTrigger": true,
              "Size": [1, 0.5, 1]},
              {"class": "TriggerEnterEventRelay", "UseLayerMaskFilter": true, "LayerMaskFilter": ["Player"]},
              {"class": "TriggerExitEventRelay"}, {"class": "TriggerEnterExitController"}]},
            {"name": "Floor", "components": [{"class": "BoxCollider", "Size": [20, 1, 20]},
              {"class": "OnCollisionStayEffect", "UseLayerMaskFilter": true, "LayerMaskFilter": ["Player"]},
              {"class": "RigidbodyCollisionTriggerController", "UseLayerMask": true, "Mask": ["Enemy"]}]})");
    // The zone spans heights 0.95 to 1.45. A ball starts with its underside at 1.3, so it overlaps
    // at once, and comes to rest with its top at 0.9, so it has left again.
    const Heard entered(Get<TriggerEnterEventRelay>("/Zone")->OnTriggerEnterColliderEvent);
    const Heard exited(Get<TriggerExitEventRelay>("/Zone")->OnTriggerExitColliderEvent);
    const Heard both(Get<TriggerEnterExitController>("/Zone")->OnTriggerEnterEvent);
    const Heard stays(Get<OnCollisionStayEffect>("/Floor")->OnCollisionStayEventCollision);
    const Heard hits(Get<RigidbodyCollisionTriggerController>("/Floor")->OnCollisionEnterEvent);

    DropBall("Hero", {}, "Player");
    // At x 0.5 this ball still reaches into the zone, which ends there. The unfiltered components
    // therefore count two, while the filtered relay hears only the Hero.
    DropBall("Foe", {}, "Enemy");
    EXPECT_THAT(entered.Values(), ElementsAre(Get<Collider>("/Hero")));
    EXPECT_EQ(both.Count(), 2);
    EXPECT_EQ(exited.Count(), 2);
    // The number of stay calls depends on the steps run, so only their presence is checked, and
    // then that none came from the Foe lying on the same floor.
    EXPECT_GT(stays.Count(), 0);
    for (const Collision& stay : stays.Values()) EXPECT_EQ(stay.Other, Get<Collider>("/Hero"));
    ASSERT_EQ(hits.Count(), 1);
    EXPECT_EQ(hits.Values()[0].Other, Get<Collider>("/Foe"));
}

TEST_F(ContactRelays, DispatchersHandContactsUpOrSwitchThemselvesOff) {
    Load(R"({"name": "Crate", "components": [{"class": "ContactInbox"}], "children": [
              {"name": "Lid", "components": [{"class": "BoxCollider", "Size": [20, 1, 20]},
                {"class": "OnCollisionEnterStayDispatch", "InvokeStay": false}]},
              {"name": "Slot", "position": [0, 0.7, 0], "components": [{"class": "BoxCollider", "IsTrigger": true},
                {"class": "OnTriggerEnterDispatch"}]}]},
            {"name": "Orphan", "position": [50, 0, 0], "components": [{"class": "BoxCollider"},
              {"class": "OnTriggerEnterDispatch"}]})");
    // No parent of the Orphan can receive its entries, so the dispatcher disables itself. The one
    // on the Slot finds the inbox on the Crate above it.
    EXPECT_FALSE(Get<OnTriggerEnterDispatch>("/Orphan")->IsEnabled());
    EXPECT_EQ(Get<OnTriggerEnterDispatch>("/Crate/Slot")->Receiver, Get<Component>("/Crate#ContactInbox"));
    DropBall("Ball");
    const auto& inbox = *Get<ContactInbox>("/Crate");
    // The ball keeps lying on the lid, but with InvokeStay off only its landing is passed up, so
    // the count stops at 1.
    EXPECT_EQ(inbox.Collisions, 1);
    EXPECT_EQ(inbox.Entries, 1);
}

TEST_F(ContactRelays, AnObjectThatIsHitGoesAFrameLaterAndAsksOthersToDestroyThemselves) {
    Load(R"({"name": "Floor", "components": [{"class": "BoxCollider", "Size": [20, 1, 20]},
              {"class": "OnCollisionDestroy"}]},
            {"name": "Shredder", "position": [0, 0.7, 0], "components": [{"class": "BoxCollider", "IsTrigger": true},
              {"class": "OnTrigger3DCustomDestroy"}]},
            {"name": "Panel", "components": [{"class": "ChangeColliderActiveInChildren"}],
             "children": [{"name": "A", "components": [{"class": "BoxCollider"}]},
                          {"name": "B", "components": [{"class": "SphereCollider"}]}]})");
    auto& panel = *Get<ChangeColliderActiveInChildren>("/Panel");
    // The two children carry different kinds of collider, and one is checked after each call, so
    // both kinds have to be covered.
    panel.DisableAllColliders();
    EXPECT_FALSE(Get<Collider>("/Panel/B")->IsEnabled());
    panel.EnableAllColliders();
    EXPECT_TRUE(Get<Collider>("/Panel/A")->IsEnabled());

    const Heard before(Get<OnCollisionDestroy>("/Floor")->OnBeforeDestroy);
    // Kept from before the hit, since a lookup by path would no longer find the floor. The
    // reference becomes empty once the object is destroyed.
    const Ref<SceneObject> floor = Get("/Floor");
    // The collider sits on the child and the SelfDestroyer on its parent, so the request has to
    // travel up from what was touched. The ball starts inside the Shredder with its underside at
    // the floor's top, so both reactions begin right away.
    Load(R"({"name": "Toy", "position": [0, 0.7, 0], "components": [{"class": "SelfDestroyer"}],
             "children": [{"name": "Ball", "components": [{"class": "Rigidbody"},
               {"class": "SphereCollider", "Radius": 0.2}]}]})");
    StepSeconds(0.5f);
    EXPECT_EQ(Get<SelfDestroyer>("/Toy")->Requests, 1);
    EXPECT_EQ(before.Count(), 1);
    EXPECT_FALSE(floor);
}

TEST_F(ContactRelays, TwoDimensionalTouchesLoseTheLevelOnlyInPlayAndAskEnterersToGo) {
    LoadGame(R"({"name": "Spikes", "components": [{"class": "BoxCollider2D", "Size": [10, 1]},
                  {"class": "OnCollision2DGameOver"}]},
                {"name": "Gate", "position": [20, 0, 0], "components": [{"class": "BoxCollider2D", "IsTrigger": true},
                  {"class": "OnTrigger2DCustomDestroy"}]})");
    // Drops a fresh 2D faller and waits out its fall. The name is the same for each drop, so the
    // fallers are told apart by place and not by path.
    const auto drop = [this](Vector3 at) {
        Load(Format(R"({{"name": "Faller", "position": [{0}, {1}, 0], "components": [{{"class": "SelfDestroyer"}},
                       {{"class": "Rigidbody2D", "BodyType": "Dynamic"}}, {{"class": "CircleCollider2D",
                       "Radius": 0.2}}]}})",
                    at.x, at.y));
        StepSeconds(0.6f);
    };
    Step();
    const Heard lost(Manager().OnGameOver);
    // This faller lands on the spikes before the level has started, so the touch costs nothing.
    drop({0, 1.5f, 0});
    EXPECT_EQ(lost.Count(), 0);
    StartLevel();
    // Placed 0.5 to the side, clear of the first faller, so that it reaches the spikes themselves
    // and makes a new touch during play.
    drop({0.5f, 1.5f, 0});
    EXPECT_EQ(lost.Count(), 1);
    drop({20, 1, 0});
    EXPECT_EQ(Get<SelfDestroyer>("/Faller")->Requests, 0);
}

}  // namespace
}  // namespace test
