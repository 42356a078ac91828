/*
 * Plays short game situations and compares the haptics that the engine recorded, in order, with
 * those expected. Felt() reduces the recorded requests to their kinds, so strength and duration
 * are not compared.
 */
#include "core/flow/lives_controller.h"
#include "core/services/vibration_emit_controller.h"
#include "support/game_test.h"

namespace test {
namespace {

using namespace vantric;
using Vibration = GameTest;
using enum HapticKind;

std::vector<HapticKind> Felt() {
    std::vector<HapticKind> kinds;
    for (const auto& request : engine::Haptics::Recorded()) kinds.push_back(request.Kind);
    return kinds;
}

TEST_F(Vibration, TheLastLifeGivesOnlyTheGameOverHaptic) {
    LoadGame(R"({"components": [{"class": "LivesController", "InitialLives": 2}, {"class": "LivesBridge"},
        {"class": "VibrationManager"}, {"class": "VibrationBridge"}]})");
    StartLevel();
    LivesController::Instance()->LoseALife();
    LivesController::Instance()->LoseALife();
    // With two lives, the first loss gives Warning; the second gives Failure alone, without
    // another Warning before it.
    EXPECT_THAT(Felt(), ElementsAre(Warning, Failure));
}

TEST_F(Vibration, TheSwitchOutlastsTheRunAndDropsEverything) {
    Add<VibrationManager>()->SetCanUseVibration(false);
    Restart();
    // The manager made after the restart must take over the switch that the earlier one was given.
    const auto manager = Add<VibrationManager>();
    manager->Vibrate(Success);
    manager->VibrateContinuous(1, 1, 1, Success);
    manager->VibrateAdvancedHapticPattern("", {10}, {255}, Success);
    EXPECT_THAT(Felt(), IsEmpty());
}

TEST_F(Vibration, EvenAnUnknownIDUsesUpTheInterval) {
    Add<VibrationManager>();
    Add<VibrationEmitController>(R"("UseGlobalTimeLimitBetweenVibrations": true, "VibrationDataList": [{}])");
    VibrationEmitController::Vibrate("ID");
    StepSeconds(0.05f);
    // This comes 0.05 s after the unknown ID and is dropped; "id" comes at 0.15 s and is felt.
    VibrationEmitController::Vibrate(Success);
    StepSeconds(0.1f);
    VibrationEmitController::Vibrate("id");
    EXPECT_THAT(Felt(), ElementsAre(LightImpact));
}

}  // namespace
}  // namespace test
