#pragma once

#include "engine/scene/scenes.h"
#include "modes/paunchrally/paunchrally_ai_controller.h"
#include "modes/paunchrally/paunchrally_level.h"
#include "modes/paunchrally/paunchrally_main_controller.h"
#include "support/game_test.h"
#include "support/test_channel.h"

namespace test {

/// The race's own scene, past its health notice, on the test channel.
class PaunchRallyTest : public GameTest {
protected:
    using Racer = vantric::PaunchRallyCharacterController;

    PaunchRallyTest() {
        engine::Scenes::Load("paunchrally");
        Step();
        Get("/HealthNotice")->SetActive(false);
    }

    /// Starts a race on the level, with the tutorial hand out of the way.
    void Race(int levelIndex = 0) {
        Levels().SetCurrentLevelIndex(levelIndex);
        Get("/Hud/Tutorial")->SetActive(false);
        Manager().GoToSetup();
        Step();
    }

    static vantric::PaunchRallyMainController& Controller() { return *vantric::PaunchRallyMainController::Instance(); }
    static vantric::PaunchRallyLevel& Level() { return *Controller().LevelInstance(); }
    static engine::Ref<Racer> Player() { return Controller().PlayerInstance(); }
    /// The racer of a team, if it stands.
    static engine::Ref<Racer> RacerOf(int team) {
        for (const auto& racer : engine::FindAll<Racer>()) {
            if (racer->Team == team) return racer;
        }
        return nullptr;
    }

    /// Waits for the video that the last click asked for, and watches it to the end.
    void FinishVideo() {
        Channel->PostResult(vantric::FromAndroid::onResult, vantric::VideoWatchedCode);
        Step();
    }

    std::shared_ptr<TestChannel> Channel = TestChannel::Install();
};

}  // namespace test
