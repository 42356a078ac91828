/*
 * Tests floating texts that are taken from a pool, moved by a GenericPositioningController and put
 * back when their run ends. The fixture writes two half-second templates and wires the controller
 * to a start point and a parent before a test spawns. The tests then step time past the half
 * second, or clear the texts early, and compare positions, events and pool state. The last one
 * goes through the proxy, without and then with a FloatingTextUI.
 */
#include "core/services/pool.h"
#include "support/canvas_test.h"
#include "ui/floatingtext/floating_text.h"
#include "ui/floatingtext/floating_text_proxy.h"

namespace test {
namespace {

using namespace vantric;
using engine::Vector3;

/// A pooled floating-text controller on a canvas, with half-second templates for the screen and the world.
class PooledFloatingTexts : public CanvasTest {
protected:
    PooledFloatingTexts() {
        // A curve key reads as time, value and two slopes, so this curve climbs evenly from 0 to
        // 1. The mover is disabled in the template, and is expected to be disabled again after a
        // run.
        WriteContent("test/pop.json", R"({"name": "Pop", "components": [
            {"class": "RectTransform", "SizeDelta": [100, 40]}, {"class": "Text"}, {"class": "TextDisplayProviderLegacy"},
            {"class": "GenericPositioningController", "enabled": false, "Duration": 0.5,
             "PositionLerpCurve": [[0, 0, 1, 1], [1, 1, 1, 1]]}]})");
        WriteContent("test/world_pop.json", R"({"name": "WorldPop", "components": [
            {"class": "MeshText"}, {"class": "TextDisplayProviderMesh"},
            {"class": "GenericPositioningController", "enabled": false, "IsScreenSpace": false, "Duration": 0.5}]})");
        AddElement("Start", R"("AnchoredPosition": [0, -200])");
        AddElement("Texts", "");
        Controller = Add<FloatingTextController>(R"("DefaultScreenSpaceFloatingTextPrefab": "@test/pop",
            "DefaultWorldSpaceFloatingTextPrefab": "@test/world_pop")");
        Controller->ScreenSpaceCanvasRectTransform = Get<engine::RectTransform>("/UI");
        Controller->DefaultScreenSpaceParentRectTransform = Get<engine::RectTransform>("/UI/Texts");
        Controller->DefaultScreenSpaceStartRectTransform = Get<engine::RectTransform>("/UI/Start");
    }

    // Reads the transform at the time of the call, so a test that moves Start must take the point
    // before the move.
    static Vector3 StartPoint() { return Get<engine::Transform>("/UI/Start")->Position(); }

    engine::Ref<FloatingTextController> Controller;
};

TEST_F(PooledFloatingTexts, ATextRisesFromTheDefaultStartAndGoesBackToThePool) {
    // The listeners come before the spawn, because the start is announced inside the spawn call:
    // its count is 1 before any step.
    Heard started(Controller->OnFloatingTextStarted);
    Heard completed(Controller->OnFloatingTextCompleted);
    const auto mover = Controller->SpawnScreenSpaceFloatingText("+5");
    ASSERT_TRUE(mover);
    EXPECT_EQ(mover->GetComponent<engine::Text>()->GetText(), "+5");
    EXPECT_THAT(mover->GetTransform().Position(), IsNear(StartPoint()));
    EXPECT_EQ(mover->GetTransform().Parent(), Get<engine::Transform>("/UI/Texts"));
    EXPECT_EQ(started.Count(), 1);

    StepSeconds(0.6f);
    EXPECT_THAT(completed.Values(), ElementsAre(mover));
    EXPECT_FALSE(mover->GetSceneObject().IsActiveSelf());
    EXPECT_FALSE(mover->IsEnabled());
    EXPECT_EQ(mover->GetTransform().Parent(), Pool::Instance()->MyTransform());
    // The text keeps its world position under the pool, 240 above the start, so the next spawn has
    // to put it back.
    EXPECT_THAT(mover->GetTransform().Position(), IsNear(StartPoint() + Vector3{0, 240, 0}));

    const auto again = Controller->SpawnScreenSpaceFloatingText("+6");
    EXPECT_EQ(again, mover);
    EXPECT_THAT(again->GetTransform().Position(), IsNear(StartPoint()));
    StepSeconds(0.25f);
    // Half of the 0.5 seconds gives half of the travel, 240 / 2 = 120; the tolerance allows for
    // time passing in whole frames.
    EXPECT_NEAR(again->GetTransform().Position().y, StartPoint().y + 120, 6);
    EXPECT_EQ(started.Count(), 2);
}

TEST_F(PooledFloatingTexts, ATravelIsMeasuredFromTheOffsetStart) {
    Controller->DefaultScreenSpaceStartPositionOffsetNormalized = {0.1f, 0, 0};
    const auto mover = Controller->SpawnScreenSpaceFloatingText("x", Vector3{100, 100, 0}, Vector3{200, 300, 0});
    // The offset is a share of the canvas width: 0.1 * 540 = 54, so x starts at 100 + 54.
    EXPECT_THAT(mover->GetTransform().Position(), IsNear({154, 100, 0}));
    StepSeconds(0.6f);
    // The travel stays end minus start, (100, 200, 0), and is added to the shifted start: 154 +
    // 100 = 254, not the given 200.
    EXPECT_THAT(mover->GetTransform().Position(), IsNear({254, 300, 0}));
}

TEST_F(PooledFloatingTexts, AStartTransformIsFollowedAndAStartPositionIsNot) {
    const auto start = Get<engine::RectTransform>("/UI/Start");
    AddElement("End", R"("AnchoredPosition": [0, 300])");
    const auto end = Get<engine::RectTransform>("/UI/End");
    const auto followed = Controller->SpawnScreenSpaceFloatingText("a", start, end);
    const auto fixed = Controller->SpawnScreenSpaceFloatingText("b", StartPoint(), end);
    Step(5);
    start->SetAnchoredPosition({-100, -200});
    Step();
    // Start's x went from 270 to 170 while the end stays at 270, so the followed text is at 170 +
    // 100 * t, below 200 until t reaches 0.3.
    EXPECT_LT(followed->GetTransform().Position().x, 200);
    EXPECT_NEAR(fixed->GetTransform().Position().x, 270, 1e-3f);
    StepSeconds(0.5f);
    EXPECT_THAT(fixed->GetTransform().Position(), IsNear(end->Position()));
}

TEST_F(PooledFloatingTexts, ClearingEndsEveryRunAtItsEnd) {
    Heard completed(Controller->OnFloatingTextCompleted);
    std::vector<engine::Ref<GenericPositioningController>> movers;
    for (int i = 0; i < 3; ++i) {
        movers.push_back(Controller->SpawnScreenSpaceFloatingText("+1", Vector3{100.0f * i, 0, 0}));
        Step(3);
    }
    Controller->ClearAllTexts();
    EXPECT_EQ(completed.Count(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(movers[i]->GetSceneObject().IsActiveSelf());
        EXPECT_THAT(movers[i]->GetTransform().Position(), IsNear({100.0f * i, 240, 0}));
    }
    // Waiting past the duration shows that a cleared run does not complete a second time.
    StepSeconds(1);
    EXPECT_EQ(completed.Count(), 3);
}

TEST_F(PooledFloatingTexts, WorldTextsRiseByWorldUnits) {
    const auto mover = Controller->SpawnWorldSpaceFloatingText("9", Vector3{1, 2, 3});
    StepSeconds(0.6f);
    EXPECT_THAT(mover->GetTransform().Position(), IsNear({1, 3, 3}));
    EXPECT_EQ(mover->GetComponent<engine::MeshText>()->GetText(), "9");
}

TEST_F(PooledFloatingTexts, ATemplateWithoutAMoverSpawnsNothing) {
    WriteContent("test/plain.json", R"({"name": "Plain", "components": [{"class": "RectTransform"},
        {"class": "Text"}, {"class": "TextDisplayProviderLegacy"}]})");
    // With nothing to move the text, the spawn gives an empty reference and logs one message.
    EXPECT_FALSE(Controller->SpawnScreenSpaceFloatingText("?", Get("@test/plain")));
    EXPECT_EQ(Logged("needs a template with a GenericPositioningController"), 1);
}

TEST_F(PooledFloatingTexts, TheProxyPrefersTheFloatingTextUI) {
    const auto proxy = FloatingTextProxy::Instance();
    EXPECT_EQ(proxy->GetSceneObject().Name(), "FloatingTextProxy");
    const auto pooled = proxy->SpawnScreenSpaceFloatingText("+2");
    // The text stands at the origin and not at the fixture's Start, so the defaults set on
    // Controller do not place it.
    EXPECT_THAT(pooled->GetTransform().Position(), IsNear({0, 0, 0}));
    EXPECT_TRUE(pooled->GetComponent<GenericPositioningController>());

    Restart();
    WriteContent("test/word.json", R"({"name": "Word", "components": [{"class": "RectTransform"},
        {"class": "Text"}, {"class": "FloatingText", "enabled": false, "Text": "."}]})");
    Load(R"({"name": "Texts", "components": [{"class": "RectTransform"}, {"class": "Canvas"},
        {"class": "FloatingTextUI", "FloatingTextWordPrefab": "@test/word", "FloatingTextScreenMiddleRoot": "."}]})");
    const auto word = FloatingTextProxy::Instance()->SpawnScreenSpaceFloatingText("Nice!");
    EXPECT_EQ(word->GetComponent<engine::Text>()->GetText(), "Nice!");
    EXPECT_TRUE(word->GetComponent<FloatingText>()->IsEnabled());
}

}  // namespace
}  // namespace test
