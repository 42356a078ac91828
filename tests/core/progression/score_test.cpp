/*
 * Feeds points, positions and level results into scoring components and checks what they count,
 * show and store. Some tests start a level, because the win bonus and the display step depend on
 * it; others add a component to a plain scene. The score that counts and the score on display are
 * separate values, and the second catches up in steps.
 */
#include "core/flow/level_manager.h"
#include "core/progression/manual_score_track.h"
#include "core/progression/progress_controller.h"
#include "core/progression/score_bridge.h"
#include "core/progression/score_manager.h"
#include "core/progression/scoring_texture_controller.h"
#include "engine/device/store.h"
#include "support/game_test.h"

namespace test {
namespace {

using namespace vantric;
using Score = GameTest;

TEST_F(Score, AWinPaysForLivesAndAFreshRunKeepsOnlyTheBest) {
    LoadGame(
        R"({"components": [{"class": "ScoreManager"}, {"class": "ScoreBridge"}, {"class": "LivesController"}, {"class": "LivesBridge"}]})");
    StartLevel();
    const auto score = ScoreManager::Instance();
    score->AddToCurrentScore(10);
    // Destroying the object disables its component, which moves the display score on by one step,
    // here 1 of the 10.
    engine::DestroyImmediate(Load(R"({"components": [{"class": "OnDisableRefreshScore"}]})"));
    EXPECT_EQ(score->DisplayScore, 1);
    Manager().GameWon();
    LeaveResult();
    // The total is the 10 points added above plus 300 that the win pays.
    EXPECT_EQ(score->DisplayScore, 310);
    Manager().GameOver();
    LeaveResult();
    EXPECT_EQ(score->CurrentScore, 0);
    Restart();
    EXPECT_EQ(Add<ScoreManager>()->MaxScore, 310);
}

TEST_F(Score, AStoredBestBelowNothingCountsAsNothing) {
    for (const int stored : {std::numeric_limits<int>::min(), -5, -1}) {
        engine::Store::SetInt(ScoreManager::PPKey_MaxScore, stored);
        const auto score = Add<ScoreManager>();
        EXPECT_EQ(score->MaxScore, 0) << stored;
        const Heard records(score->OnCurrentScoreChangedNewRecordReached);
        // With a best of 0 a score of 0 is no record; a stored -5 taken as it is would have made
        // it one.
        score->SetCurrentScore(0);
        EXPECT_THAT(records.Values(), ElementsAre(false)) << stored;
        engine::DestroyImmediate(score->GetSceneObject());
    }
}

TEST_F(Score, OnlyAdditionsAtAPositionAreGatedAndAnEqualScoreIsNoRecord) {
    const auto score = Add<ScoreManager>(R"("IsScoringAllowed": false)");
    Heard records(score->OnCurrentScoreChangedNewRecordReached);
    // The position argument makes this addition subject to the gate, so 7 is lost; 5 passes and
    // sets a record, and setting 5 again is announced as none.
    score->AddToCurrentScore(7, {});
    score->AddToCurrentScore(5);
    score->SetCurrentScore(5);
    EXPECT_THAT(records.Values(), ElementsAre(true, false));
}

TEST_F(Score, TheDisplayScoreStepsByTheLevelsFactorUpToTheScore) {
    LoadGame(R"({"components": [{"class": "ScoreManager"}, {"class": "ScoreBridge", "ScoreDelayedValue": 2}]})");
    StartLevel();
    LevelManager::Instance()->UseBonusLevels = true;
    LevelManager::Instance()->BonusLevelMod = 1;
    const auto score = ScoreManager::Instance();
    score->AddToCurrentScore(25);
    std::vector<int> shown;
    for (int step = 0; step < 4; ++step) {
        ScoreBridge::Instance()->AddDelayedValueToScore();
        shown.push_back(score->DisplayScore);
    }
    // Each step adds 2 times the level's factor of 5. A whole step from 20 would overshoot, so the
    // display stops at 25.
    EXPECT_THAT(shown, ElementsAre(10, 20, 25, 25));
    score->SetDisplayScore(99);
    EXPECT_EQ(score->DisplayScore, 25);
}

TEST_F(Score, ProgressPointsAreReportedOnceWhenExceeded) {
    const auto progress = Add<ProgressController>(R"("ProgressPointValues": [1, 2], "ProgressPointsPassed": [false])");
    Heard passed(progress->OnReportProgressPointPassed);
    Heard values(progress->OnProgressValueChanged);
    // Reaching 1 exactly does not pass the first point, 3 does, and falling back to 2 is ignored.
    for (const float value : {1.f, 3.f, 2.f, 4.f}) progress->SetProgress(value);
    EXPECT_THAT(values.Values(), ElementsAre(1, 3, 4));
    EXPECT_EQ(passed.Count(), 1);
}

TEST_F(Score, BandsRepeatAndOwnTheirFarEdge) {
    const auto bands = Add<ScoringTextureController>(
        R"("ScoringTextureDataList": [{"Value": 1}, {"Value": 2}], "EmptyDataList": [{"Value": -3}])");
    // Bands are 10 long and include their far end: 10 still pays 1, 10.1 pays 2. From 40 to 50 the
    // first band comes round again, and -1, before the start, counts as empty.
    for (const auto& [position, value] : {std::pair{10.f, 1}, {10.1f, 2}, {20, 2}, {21, -3}, {45, 1}, {-1, -3}}) {
        EXPECT_EQ(bands->GetValueForPosition(position), value) << position;
    }
    EXPECT_THAT(bands->GetScoringSectionDataForPosition(45).Limits, IsNear2({40, 50}));
    bands->EmptyDataList.clear();
    bands->GetScoringSectionDataForPosition(25);
    EXPECT_EQ(Logged("EmptyDataList is empty"), 1);
}

TEST_F(Score, ChunksFollowEachOtherAtTheirScaledSizes) {
    const auto track = Load(R"({"position": [0, 0, 10], "scale": [1, 1, 5], "components": [
        {"class": "ManualScoreTrackChunk", "StartTransform": ".", "Value": 1},
        {"class": "ManualScoreTrackChunk", "StartTransform": ".", "Value": 2, "Size": 2}]})");
    const auto controller = Add<ManualScoreTrackController>();
    controller->TrackChunkTransformList = track->GetComponents<ManualScoreTrackChunk>();
    // Scale 5 puts the far edges at 10 + 1 * 5 = 15 and 15 + 2 * 5 = 25. Position 0, before the
    // track, still scores as the first chunk, and one past the end gives -1.
    for (const auto& [z, value] : {std::pair{0.f, 1}, {15, 1}, {15.1f, 2}, {25.1f, -1}}) {
        EXPECT_EQ(controller->GetScoreForPosition({0, 0, z}), value) << z;
    }
}

}  // namespace
}  // namespace test
