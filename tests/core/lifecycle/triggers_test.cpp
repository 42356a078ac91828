/*
 * Checks the small components that react to enabling, destruction, tags, casts and contact. Each
 * test builds its scene from JSON, sets off the trigger and counts events or looks at the objects.
 * Some need a loaded game, since their answer depends on whether a level is in play.
 */
#include "core/lifecycle/health_entity_controller.h"
#include "core/lifecycle/lifecycle_triggers.h"
#include "core/sequence/custom_tags.h"
#include "support/game_test.h"

namespace test {
namespace {

using namespace engine;
using namespace vantric;

using Triggering = GameTest;

TEST_F(Triggering, RelaysCountEnablesAndDisablesAsTheirFlagsSay) {
    const auto relays = Load(R"({"name": "Relays", "components": [{"class": "EnableTrigger"},
        {"class": "DisableTrigger", "TriggerOnFirstDisable": true}, {"class": "InvokeTimedTrigger"}]})");
    // Listening starts after Load, so the first enabling is not counted and the three rounds below
    // give three.
    const Heard enabled(relays->GetComponent<EnableTrigger>()->OnEnableEvent);
    const Heard disabled(relays->GetComponent<DisableTrigger>()->OnDisableEvent);
    const Heard timed(relays->GetComponent<InvokeTimedTrigger>()->Event);
    for (int i = 0; i < 3; ++i) {
        relays->SetActive(false);
        relays->SetActive(true);
    }
    StepSeconds(2);
    EXPECT_EQ(enabled.Count(), 3);
    EXPECT_EQ(disabled.Count(), 1);
    // Three enablings in a row leave a single timed event, not one for each.
    EXPECT_EQ(timed.Count(), 1);
}

TEST_F(Triggering, DestructionIsAnnouncedOnlyInGameplayAndNeverAtQuit) {
    LoadGame();
    const auto inMenu = Add<DestroyTrigger>();
    // It is made in the menu but destroyed in play, which shows that the moment of destruction
    // decides.
    const auto inPlay = Add<DestroyTrigger>();
    const Heard fromMenu(inMenu->OnDestroyEvent);
    const Heard fromPlay(inPlay->OnDestroyEvent);
    // With the flag off the menu would not silence this one, so its silence comes from the quit in
    // Restart.
    const Heard fromQuit(Add<DestroyTrigger>(R"("_allowOnlyInGameplay": false)")->OnDestroyEvent);
    DestroyImmediate(inMenu);
    StartLevel();
    DestroyImmediate(inPlay);
    Restart();
    EXPECT_EQ(fromMenu.Count(), 0);
    EXPECT_EQ(fromPlay.Count(), 1);
    EXPECT_EQ(fromQuit.Count(), 0);
}

TEST_F(Triggering, AnyOneTagKeepsObjectsOnUntilItsSourceIsGone) {
    // Flakes starts inactive and lists two tags, of which the scene offers just "snow"; one match
    // is enough to turn it on.
    LoadGame(R"({"name": "Level", "components": [{"class": "CustomTagSource", "_customTag": "snow"}]},
        {"name": "Tags", "children": [{"name": "Flakes", "active": false}],
         "components": [{"class": "CustomTagObjectActiveController",
             "_tagObjectDataList": [{"TagsRequiredList": ["ice", "snow"], "ObjectList": ["./Flakes"]}]}]})");
    StartLevel();
    EXPECT_TRUE(Get("/Tags/Flakes")->IsActiveSelf());
    Destroy(Get("/Level"));
    CustomTagObjectActiveController::Instance()->Unsetup(false);
    // The steps let the destruction of the source take effect before the object is looked at.
    Step(2);
    EXPECT_FALSE(Get("/Tags/Flakes")->IsActiveSelf());
}

TEST_F(Triggering, ScatteringUsesEveryAnchorBeforeAnyAgain) {
    WriteContent("test/bush.json", R"({"name": "Bush"})");
    // Six objects on three anchors must give each anchor exactly two. A free random choice could
    // give 3, 2, 1. The order is left open, as it is random.
    Load(R"({"name": "A", "position": [1, 0, 0]}, {"name": "B", "position": [2, 0, 0]},
        {"name": "C", "position": [3, 0, 0]},
        {"name": "Field", "components": [{"class": "InstantiateAtRandomPositionsEffect", "_executeOnEnable": true,
            "_count": 6, "_transformList": ["/A", "/B", "/C"], "_templateList": ["@test/bush"]}]})");
    std::vector<float> places;
    for (const auto bush : Get<Transform>("/Field")->Children()) places.push_back(bush->Position().x);
    EXPECT_THAT(places, testing::UnorderedElementsAre(1, 1, 2, 2, 3, 3));
}

TEST_F(Triggering, ACastParentsToTheBodyThatItReaches) {
    // The collider is on Deck but the body is on Raft, and the crate must hang on Raft, the one
    // with the body.
    const auto raft = Load(R"({"name": "Raft", "components": [{"class": "Rigidbody"}],
        "children": [{"name": "Deck", "components": [{"class": "BoxCollider"}]}]})");
    const auto dropFrom = [this](int height) {
        // Doubled braces come out of Format as single ones; {0} is the height.
        return Load(Format(R"({{"name": "Crate", "position": [0, {0}, 0],
            "components": [{{"class": "CastAndParentEffect", "CastOnEnable": true}}]}})",
                           height));
    };
    EXPECT_TRUE(dropFrom(5)->GetTransform().Parent() == &raft->GetTransform());
    // From 15 the cast does not reach the raft, so the crate keeps no parent.
    EXPECT_FALSE(dropFrom(15)->GetTransform().Parent());
}

TEST_F(Triggering, ARepeatableTrapHurtsEachEntityOnce) {
    // Two colliders on one body both enter the trap, which may trigger again. Health of 8 and not
    // 6 shows that the entity is counted once.
    const auto hero = Load(R"({"name": "Hero", "components": [{"class": "SphereCollider"}, {"class": "BoxCollider"},
        {"class": "Rigidbody", "UseGravity": false}, {"class": "HealthEntityController", "_initialHealth": 10}]},
        {"name": "Trap", "components": [{"class": "BoxCollider", "IsTrigger": true},
            {"class": "TriggerChangeHealthEffect", "_healthChange": -2, "_canOnlyBeTriggeredOnce": false}]})");
    Step(5);
    EXPECT_EQ(hero->GetComponent<HealthEntityController>()->CurrentHealth(), 8);
}

}  // namespace
}  // namespace test
