#pragma once

#include "core/flow/gameplay_behaviour_base.h"
#include "core/services/joystick_controller.h"
#include "core/services/singleton_mono.h"

namespace vantric {

class PaunchRallyCameraController;
class PaunchRallyCharacterController;
class PaunchRallyLevel;

/// The race: it builds each level from its template, puts the player and one rival per further spawn point on it,
/// steers the player from the joystick, brings fallen racers back, and ends the level when a racer reaches the goal.
class PaunchRallyMainController : public SingletonMono<PaunchRallyMainController, GameplayBehaviourBaseUpdateable> {
public:
    /// How many inflation looks the levels go through; 0 hands each level its own index.
    int InflationVariationCount = 0;
    engine::Ref<JoystickController> Joystick;
    engine::Ref<PaunchRallyCameraController> CameraController;
    /// Without a rival's brain.
    engine::Ref<PaunchRallyCharacterController> PlayerPrefab;
    /// Team t races as entry t − 1.
    std::vector<engine::Ref<PaunchRallyCharacterController>> AiPrefabs;

    void Setup() override;
    void Unsetup(bool isQuittingGameplay) override;
    void CustomUpdate() override;

    /// Builds the level behind the menu when the game wants it there.
    void OnMenuEntered(bool shouldSetupGameplayInMenu);
    void CustomSetup();
    /// Puts the racers on the level.
    void CustomStart();
    /// Brings a team's racer back at its spawn point after so many seconds of game time.
    void RespawnAfter(int team, float time);

    void PlayerInstance_OnFatAmountChange(float fatValue);
    void GameOverListener(engine::Ref<PaunchRallyCharacterController> character);

    engine::Ref<PaunchRallyCharacterController> PlayerInstance() const { return _playerInstance; }
    engine::Ref<PaunchRallyLevel> LevelInstance() const { return _levelInstance; }

private:
    void WhenCreated() override;
    engine::Routine RespawnAfterInternal(int team, float time);
    void Spawn(int team);

    engine::Ref<PaunchRallyCharacterController> _playerInstance;
    engine::Ref<PaunchRallyLevel> _levelInstance;
    bool _isGameOver = false;

    ENGINE_CLASS(PaunchRallyMainController, GameplayBehaviourBaseUpdateable)
};

}  // namespace vantric
