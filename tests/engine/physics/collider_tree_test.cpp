/*
 * Checks which colliders the physics world's tree offers each other as possible partners, and that
 * contact events agree with it. FixtureOf finds a collider's entry in the tree, PartnersOf asks
 * the tree what lies near that entry, and the diaries tell what the steps reported. A pair that
 * cannot produce an event should not be offered at all, which keeps crowds of such colliders
 * cheap. The tests cover fixed setups, changes made during a collider's life, and large numbers.
 */
#include "engine/physics/internal/physics_world.h"
#include "physics_test_support.h"

namespace test {
namespace {

using namespace engine;

using Names = std::vector<std::string>;

constexpr int Near = 8;
constexpr int Far = 9;

/// Reads the world's tree, where the pairs of a step are looked for.
class ColliderTrees : public PhysicsTest {
protected:
    // Expects a collider on the object itself and uses the one that GetComponent returns, even if
    // the object has several.
    static const Fixture& FixtureOf(Ref<Transform> at) {
        const Collider* collider = at->GetComponent<Collider>().Get();
        const Fixture* found = nullptr;
        // Changes made since the last step may not have reached the tree yet, so it is brought up
        // to date before it is searched.
        World().CatchUp();
        // A box of infinite extent takes in every fixture, so the search does not depend on where
        // the collider is filed.
        World().Tree().InBox(btDbvtVolume::FromCR({0, 0, 0}, Infinity), [&](const Fixture& fixture) {
            if (fixture.Owner == collider) found = &fixture;
        });
        EXPECT_TRUE(found) << at->GetSceneObject().Name();
        return *found;
    }

    /// The names of the objects whose colliders the tree offers as partners of the one at `at`.
    static Names PartnersOf(Ref<Transform> at) {
        Names names;
        // The same name appears once for each collider offered, so an object with 200 colliders
        // can be listed 200 times.
        World().Tree().Near(FixtureOf(at), World().Layers(),
                            [&](const Fixture& other) { names.push_back(other.Owner->GetSceneObject().Name()); });
        return names;
    }

    static PhysicsWorld& World() { return GetSystem<PhysicsWorld>(); }
};

/// Two overlapping colliders, "First" and "Second", and how they are set up.
struct Pairing {
    const char* Case;
    std::vector<const char*> First;
    std::vector<const char*> Second;
    /// Both below one body's object instead.
    bool ShareABody = false;
    bool AreOnLayersThatIgnoreEachOther = false;
    bool AreMovedTogetherByTransform = false;
    /// What the first hears in two steps, and so whether the tree offers the second to it.
    std::vector<std::string> Heard;
};

TEST_F(ColliderTrees, ThePairingSkipsWhatCannotMeetAndFindsWhatCan) {
    const char* Zone = PhysicsTest::Zone;
    // A trigger needs a kinematic or dynamic body on at least one side. Two solids need a dynamic
    // body on one side, so two kinematic solids, or a kinematic and a bodiless one, stay silent. A
    // shared body or layers that ignore each other rule a pair out in any case.
    const Pairing pairings[] = {
        {.Case = "a trigger and a solid of one body", .First = {Zone}, .Second = {Box}, .ShareABody = true},
        {.Case = "two triggers without a body", .First = {Zone}, .Second = {Zone}},
        {.Case = "a trigger and a solid without a body", .First = {Zone}, .Second = {Box}},
        {.Case = "a solid without a body and a kinematic solid", .First = {Box}, .Second = {Box, Kinematic}},
        {.Case = "two kinematic solids", .First = {Box, Kinematic}, .Second = {Box, Kinematic}},
        {.Case = "layers that ignore each other",
         .First = {Zone, Kinematic},
         .Second = {Box, Falling},
         .AreOnLayersThatIgnoreEachOther = true},
        {.Case = "a trigger without a body and a kinematic solid",
         .First = {Zone},
         .Second = {Box, Kinematic},
         .Heard = {"enter Second"}},
        {.Case = "a solid without a body and a kinematic trigger",
         .First = {Box},
         .Second = {Zone, Kinematic},
         .Heard = {"enter Second"}},
        {.Case = "two kinematic triggers",
         .First = {Zone, Kinematic},
         .Second = {Zone, Kinematic},
         .Heard = {"enter Second"}},
        {.Case = "a solid without a body and a dynamic solid",
         .First = {Box},
         .Second = {Box, Floating},
         .Heard = {"hit Second"}},
        {.Case = "a trigger and a kinematic body moved there by transform",
         .First = {Zone},
         .Second = {Ball, Kinematic},
         .AreMovedTogetherByTransform = true,
         .Heard = {"enter Second"}},
    };
    Physics::IgnoreLayers(LayerMask::Only(Near), LayerMask::Only(Far), true);
    for (const Pairing& pairing : pairings) {
        // Pairs that are moved together start 40 units apart, so the first step finds nothing and
        // the contact must come from the transform writes.
        const Vector3 start = pairing.AreMovedTogetherByTransform ? Vector3{20, 0, 0} : Vector3{};
        const auto first = Put("First", start, pairing.First);
        const auto second = Put("Second", -start, pairing.Second);
        if (pairing.ShareABody) {
            // The body sits on a parent, which makes both colliders parts of it although neither
            // object has a Rigidbody.
            const auto body = Put("Body", {}, {Kinematic});
            first->SetParent(body);
            second->SetParent(body);
        }
        if (pairing.AreOnLayersThatIgnoreEachOther) {
            first->GetSceneObject().SetLayer(Near);
            second->GetSceneObject().SetLayer(Far);
        }
        Simulate();
        // For the other pairings this writes the position they already have, which must not
        // produce a second event.
        first->SetPosition({});
        second->SetPosition({});
        Simulate();

        const bool meets = !pairing.Heard.empty();
        EXPECT_THAT(DiaryOf(first).Entries, testing::ElementsAreArray(pairing.Heard)) << pairing.Case;
        // The tree is asked from both sides, because a pair filed so that only one side finds the
        // other would depend on which one moves.
        EXPECT_EQ(PartnersOf(first), meets ? Names{"Second"} : Names{}) << pairing.Case;
        EXPECT_EQ(PartnersOf(second), meets ? Names{"First"} : Names{}) << pairing.Case;
        // Removing both at once keeps them from meeting the next pairing at the same place.
        DestroyImmediate(first->GetSceneObject());
        DestroyImmediate(second->GetSceneObject());
    }
}

TEST_F(ColliderTrees, AColliderIsFiledAnewWhenItsBodyLayerOrKindChanges) {
    Physics::IgnoreLayers(LayerMask::Only(Near), LayerMask::Only(Far), true);
    const auto zone = Put("Zone", {}, {Zone});
    const auto wall = Put("Wall", {}, {Box});
    wall->GetSceneObject().SetLayer(Far);
    Ref<Rigidbody> body;
    // Each change builds on the state left by those before it and is listed with the partners the
    // wall should then have. For example, making the zone solid silences it because its body is
    // still kinematic, and making that body dynamic brings the pair back.
    const std::pair<std::function<void()>, Names> changes[] = {
        {[] {}, {}},
        {[&] { body = zone->GetSceneObject().AddComponent<Rigidbody>([](Rigidbody& it) { it.SetIsKinematic(true); }); },
         {"Zone"}},
        {[&] { zone->GetSceneObject().SetLayer(Near); }, {}},
        {[&] { zone->GetSceneObject().SetLayer(0); }, {"Zone"}},
        {[&] { zone->GetComponent<Collider>()->SetIsTrigger(false); }, {}},
        {[&] { body->SetIsKinematic(false); }, {"Zone"}},
        {[&] { body->SetEnabled(false); }, {}},
    };
    for (const auto& [change, partners] : changes) {
        change();
        Simulate();
        // The wall has stood still, so it looks for the zone where the zone is filed now.
        EXPECT_EQ(PartnersOf(wall), partners);
    }
    // The two lone triggers of the first entry add nothing. After that each change adds one line,
    // and the last pair is a collision, since the zone is solid by then.
    EXPECT_THAT(DiaryOf(wall).Entries,
                ElementsAre("enter Zone", "exit Zone", "enter Zone", "exit Zone", "hit Zone", "part Zone"));
}

TEST_F(ColliderTrees, ManyCollidersOfOneBodyOrWithoutOneOfferEachOtherNothing) {
    const auto heap = Put("Heap", {}, {Floating});
    constexpr int count = 200;
    // All these boxes lie on top of each other within one body, so offering them to each other
    // would mean thousands of useless pairs.
    for (int i = 0; i < count; ++i) heap->GetSceneObject().AddComponent<BoxCollider>();
    std::vector<Ref<Transform>> zones;
    for (int i = 0; i < count; ++i) zones.push_back(Put("Zone", {0, 5, 0}, {Zone}));
    Simulate();

    // The heap and the zones are 5 units apart here, so any partner found would come from within
    // the same group.
    EXPECT_THAT(PartnersOf(heap), IsEmpty());
    EXPECT_THAT(PartnersOf(zones.front()), IsEmpty());
    heap->SetPosition({0, 5, 0});
    Simulate();
    EXPECT_EQ(PartnersOf(zones.front()), Names(count, "Heap"));
    // Every box of the heap enters every zone, and the heap's diary hears each pair: 200 * 200 =
    // 40000 entries.
    EXPECT_EQ(std::ranges::count(DiaryOf(heap).Entries, "enter Zone"), count * count);
}

}  // namespace
}  // namespace test
