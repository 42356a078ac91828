/*
 * Checks how a scene singleton is looked up: a failed lookup must not be remembered, and a
 * destroyed instance must not be returned again. Each test compares what Instance() returns with
 * the Keeper that it has just added.
 */
#include "core/services/singleton_mono.h"
#include "support/scene_test.h"

namespace test {
namespace {

using namespace engine;

/// A scene singleton of the test's own.
class Keeper : public vantric::SingletonMono<Keeper> {
    ENGINE_CLASS(Keeper, engine::Component)
};

}  // namespace

ENGINE_DESCRIBE(Keeper, Instance)

namespace {

using SingletonLookUp = SceneTest;

TEST_F(SingletonLookUp, AMissIsNotKeptSoThatAnInstanceMadeLaterIsFound) {
    WriteContent("t/keeper.json", R"({"name": "Kept", "components": [{"class": "Keeper"}]})");
    Content::Load<Keeper>("t/keeper");
    // Neither a Keeper loaded as content nor one on an inactive object counts as the instance.
    Load(R"({"name": "Off", "active": false, "components": [{"class": "Keeper"}]})");
    EXPECT_FALSE(Keeper::Instance());
    EXPECT_FALSE(Keeper::IsIntialized());

    const auto made = Add<Keeper>();
    EXPECT_EQ(Keeper::Instance(), made);
    EXPECT_TRUE(Keeper::IsIntialized());
}

TEST_F(SingletonLookUp, ADestroyedInstanceGivesWayToTheNextOne) {
    const auto first = Add<Keeper>();
    EXPECT_EQ(Keeper::Instance(), first);
    Destroy(first->GetSceneObject());
    Step();
    EXPECT_FALSE(Keeper::Instance());

    const auto second = Add<Keeper>();
    EXPECT_EQ(Keeper::Instance(), second);
}

}  // namespace
}  // namespace test
