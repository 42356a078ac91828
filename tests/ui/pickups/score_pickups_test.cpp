/*
 * Follows points from a touched pickup, through floating texts, to the score. The fixture sets up
 * a collector, a display as the texts' destination and a separate reference point, and each test
 * drops pickups or hands one to the controller directly. The score grows when a text completes its
 * flight, not when the pickup is touched, so tests wait longer than the 0.2 s flight before they
 * read it. The controller's switches decide how many texts carry an amount and where they start.
 */
#include "ui/pickups/score_pickups.h"
#include "core/progression/score_manager.h"
#include "core/services/camera_manager.h"
#include "engine/physics/collider.h"
#include "support/scene_test.h"
#include "ui/floatingtext/floating_text.h"

namespace test {
namespace {

using namespace engine;
using namespace vantric;

/// A collector at the origin seen by a camera at (0, 0, -10), and a score display that texts reach in 0.2 s.
class ScorePickups : public SceneTest {
protected:
    ScorePickups() {
        // The text is destroyed by its own completion event, so an empty Texts() means that all of
        // them have arrived or were removed.
        WriteContent("test/point.json", R"({"name": "Point", "components": [{"class": "RectTransform"},
            {"class": "Text"}, {"class": "DestroyEffect"},
            {"class": "FloatingText", "enabled": false, "Duration": 0.2, "Text": ".",
             "OnCompleted": [{"target": ".#DestroyEffect", "call": "DestroyThisObject"}]}]})");
        Load(
            R"({"name": "Camera", "position": [0, 0, -10], "components": [{"class": "Camera"}, {"class": "CameraManager"}]},
            {"name": "Score", "components": [{"class": "ScoreManager"}, {"class": "TransformCacheController"},
              {"class": "FloatingTextUI", "FloatingTextWordPrefab": "@test/point", "FloatingTextScreenMiddleRoot": "/UI"}]},
            {"name": "UI", "components": [{"class": "RectTransform"}, {"class": "Canvas"}], "children": [
              {"name": "Display", "components": [{"class": "RectTransform", "AnchorMin": [0, 1], "AnchorMax": [0, 1],
                "AnchoredPosition": [60, -40]}, {"class": "TransformCacheElement", "ID": "ScoreFloatingTextRoot"}]}]},
            {"name": "Reference", "position": [2, 0, 0]},
            {"name": "Player", "components": [{"class": "SphereCollider"}, {"class": "Rigidbody", "UseGravity": false},
              {"class": "PickupScoreController", "UseOnTriggerEnter": true, "SpawnReferenceTransform": "/Reference"}]})");
    }

    static PickupScoreController& Controller() { return *Get<PickupScoreController>("/Player#PickupScoreController"); }
    static int Score() { return ScoreManager::Instance()->CurrentScore; }
    // The whole canvas is searched, so texts left over from an earlier step or case are included.
    static std::vector<Ref<FloatingText>> Texts() {
        return Get<RectTransform>("/UI")->GetSceneObject().GetComponentsInChildren<FloatingText>();
    }

    // The amount is argument {0} and the position takes {1} to {3}. The default position puts the
    // pickup right on the collector.
    Ref<SceneObject> Drop(int amount, Vector3 position = {}) {
        return Load(Format(R"({{"name": "Pickup", "position": [{1}, {2}, {3}], "components": [
            {{"class": "SphereCollider", "IsTrigger": true}}, {{"class": "PickupScoreComponent", "ScoreAmount": {0}}}]}})",
                           amount, position.x, position.y, position.z));
    }
};

// Two pickups overlap the collector and are worth 10 + 4 = 14 together. The score is sampled after
// each of 60 frames, which shows that it climbs without ever falling back, and not only that it
// ends right.
TEST_F(ScorePickups, PointsClimbOneByOneAsTheirTextsArrive) {
    Step();
    Drop(10);
    Drop(4, {0.2f, 0, 0});
    Step();
    std::vector<int> scores;
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        scores.push_back(Score());
    }
    EXPECT_EQ(Score(), 14);
    EXPECT_EQ(ScoreManager::Instance()->DisplayScore, 14);
    EXPECT_TRUE(std::is_sorted(scores.begin(), scores.end()));
    // Ten texts spread over half a second: the score is far from done when the first ones arrive.
    EXPECT_LT(scores[15], 10);
    // By the sixteenth sample some points have to be in already, so payment may not wait for the
    // last text either.
    EXPECT_GT(scores[15], 2);
    EXPECT_THAT(Texts(), IsEmpty());
}

// With the switch off, 7 points travel as one text reading "7" and are paid together after 0.2 s.
TEST_F(ScorePickups, OneTextCanCarryTheWholeAmountAndALostTextPaysNothing) {
    Controller().UseSingleScorePickup = false;
    Step();
    Drop(7);
    Step(2);
    ASSERT_EQ(Texts().size(), 1u);
    EXPECT_EQ(Texts()[0]->Text->GetText(), "7");
    StepSeconds(0.3f);
    EXPECT_EQ(Score(), 7);
    Drop(5, {0, 0, 0});
    Step(2);
    // The text is removed in mid-flight, so its completion does not happen and its 5 points are
    // lost: the score stays at 7.
    DestroyImmediate(Texts().at(0)->GetSceneObject());
    StepSeconds(0.3f);
    EXPECT_EQ(Score(), 7);
}

TEST_F(ScorePickups, TextsStartFromThePickupOrFromTheReference) {
    // The pickup lies at (0, 1, 0) and the reference at (2, 0, 0), so their screen points differ
    // and a wrong choice of start shows up.
    const Vector3 fromPickup = CameraManager::Instance()->Camera->WorldToScreenPoint({0, 1, 0});
    const Vector3 fromReference = CameraManager::Instance()->Camera->WorldToScreenPoint({2, 0, 0});
    struct Case {
        bool UseCollision;
        bool IsScreenPoint;
        Vector2 Start;
    };
    // In the last case the reference's position is taken as pixels without going through the
    // camera, so the text starts at (2, 0).
    for (const auto& [useCollision, isScreenPoint, start] :
         {Case{true, false, fromPickup.XY()}, {false, false, fromReference.XY()}, {false, true, {2, 0}}}) {
        Controller().UseCollisionScreenPoint = useCollision;
        Controller().IsSpawnReferenceTransformScreenPoint = isScreenPoint;
        Controller().UseSingleScorePickup = false;
        const auto pickup = Drop(1, {0, 1, 0});
        // The collider is handed over directly and no frame passes, so the new text is still at
        // its start. Texts of earlier cases are still there too, hence the look at the last one.
        Controller().ProcessCollider(*pickup->GetComponent<Collider>());
        // Calling back() on an empty vector is undefined, so the test stops here if no text was
        // made.
        ASSERT_FALSE(Texts().empty());
        EXPECT_THAT(Texts().back()->GetTransform().Position().XY(), IsNear2(start)) << useCollision << isScreenPoint;
        DestroyImmediate(pickup);
    }
}

TEST_F(ScorePickups, WithoutTriggerUseOnlyWiringCollects) {
    Controller().UseOnTriggerEnter = false;
    Step();
    Drop(3);
    // A whole second is far longer than contact and a 0.2 s flight need, so a score of 0 means
    // that the touch was ignored.
    StepSeconds(1);
    EXPECT_EQ(Score(), 0);
}

}  // namespace
}  // namespace test
