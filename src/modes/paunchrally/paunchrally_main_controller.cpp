/*
 * Runs a race from level creation through respawns to the result. CustomSetup builds the level,
 * either early from the menu or from Setup, and CustomStart then spawns the racers into it, so
 * that order must hold. During play CustomUpdate feeds the joystick to the player's racer, and
 * RespawnAfter brings fallen teams back. The goal's event ends in GameOverListener, which reports
 * a win or a loss.
 */
#include "modes/paunchrally/paunchrally_main_controller.h"

#include "core/flow/gameplay_manager.h"
#include "core/flow/level_manager.h"
#include "modes/paunchrally/paunchrally_ai_controller.h"
#include "modes/paunchrally/paunchrally_camera_controller.h"
#include "modes/paunchrally/paunchrally_character_controller.h"
#include "modes/paunchrally/paunchrally_character_view_controller.h"
#include "modes/paunchrally/paunchrally_level.h"

namespace vantric {

using engine::Quaternion;
using engine::Vector3;

namespace {

constexpr std::string_view RespawnRoutine = "RespawnAfterInternal";

}  // namespace

ENGINE_DESCRIBE(PaunchRallyMainController, Instance, InflationVariationCount, Joystick, CameraController, PlayerPrefab,
                AiPrefabs, OnMenuEntered, CustomSetup, CustomStart, RespawnAfter, PlayerInstance_OnFatAmountChange,
                GameOverListener, PlayerInstance, LevelInstance)

void PaunchRallyMainController::WhenCreated() {
    BecomeInstance();
    GameplayManager::Instance()->OnMenuEntered.AddListener(this, &PaunchRallyMainController::OnMenuEntered);
}

void PaunchRallyMainController::Setup() {
    // The menu may have built the level already; a second CustomSetup would make another.
    if (!GameplayManager::Instance()->DidCallSetupFromMenu()) CustomSetup();
    CustomStart();
}

void PaunchRallyMainController::Unsetup(bool isQuittingGameplay) {
    BaseClass::Unsetup(isQuittingGameplay);
    // A racer that fell just before the end would otherwise come back into the next level.
    StopRoutine(RespawnRoutine);
    // Racers are spawned as children of the level, so they go with it.
    if (_levelInstance) engine::DestroyImmediate(_levelInstance->GetSceneObject());
}

void PaunchRallyMainController::CustomUpdate() {
    if (_isGameOver || !_playerInstance) return;
    const engine::Vector2 offset = Joystick->DeltaOffset;
    const auto& frame = CameraController->CameraFollowRoot;
    // The stick is read in the camera rig's frame, so the same push means another direction in the
    // world once the rig has turned.
    _playerInstance->SetTargetDirection(frame->TransformDirection({-offset.x, 0, offset.y}));
}

void PaunchRallyMainController::OnMenuEntered(bool shouldSetupGameplayInMenu) {
    if (shouldSetupGameplayInMenu) CustomSetup();
}

void PaunchRallyMainController::CustomSetup() {
    BaseClass::Setup();
    const int levelIndex = LevelManager::Instance()->CurrentLevelIndex();
    // Set before racers spawn, as each view reads it when created. With 3 variations level index 7
    // gives 1; 0 variations pass the index on unreduced.
    PaunchRallyCharacterViewController::InflationEffectIndex =
        InflationVariationCount == 0 ? levelIndex : levelIndex % InflationVariationCount;
    _isGameOver = false;
    const auto level = LevelManager::Instance()->CurrentLevelDataAs<LevelDataTemplateSerializable>();
    _levelInstance = engine::Instantiate(level->Template, GetTransform())->GetComponent<PaunchRallyLevel>();
    _levelInstance->OnGameOver.Add({this, &PaunchRallyMainController::GameOverListener});
}

void PaunchRallyMainController::CustomStart() {
    Spawn(0);
    for (int team = 1; team < std::ssize(_levelInstance->PlayerSpawnPoints); ++team) Spawn(team);
}

void PaunchRallyMainController::RespawnAfter(int team, float time) {
    StartRoutine(RespawnRoutine, RespawnAfterInternal(team, time));
}

engine::Routine PaunchRallyMainController::RespawnAfterInternal(int team, float time) {
    co_await engine::Seconds(time);
    Spawn(team);
}

void PaunchRallyMainController::Spawn(int team) {
    const auto& level = *_levelInstance;
    const engine::Ref<engine::Transform> parent = level.GetTransform();
    if (team < 1) {
        const Vector3 at = level.PlayerSpawnPoints.at(0)->Position();
        // A respawned racer is a new object, so its listener and the camera's target are set again
        // here.
        _playerInstance = engine::Instantiate(PlayerPrefab, at, Quaternion::Identity, parent);
        _playerInstance->Team = 0;
        _playerInstance->OnFatAmountChange.Add({this, &PaunchRallyMainController::PlayerInstance_OnFatAmountChange});
        CameraController->Target = _playerInstance->GetTransform();
        return;
    }
    const Vector3 at = level.PlayerSpawnPoints.at(team)->Position();
    // The prefabs are listed without the player: team 1 takes entry 0, yet spawn point 1.
    // AiPrefabs needs an entry for each rival spawn point.
    const auto rival = engine::Instantiate(AiPrefabs.at(team - 1), at, Quaternion::Identity, parent);
    rival->Team = team;
    rival->GetComponent<PaunchRallyAiController>()->CurrentLevel = _levelInstance;
}

void PaunchRallyMainController::PlayerInstance_OnFatAmountChange(float fatValue) {
    // Fat serves as zoom unscaled: fat 1 puts the camera at CameraZoomMax, fat 2 as far again
    // beyond it.
    CameraController->SetZoomFactor(fatValue);
}

void PaunchRallyMainController::GameOverListener(engine::Ref<PaunchRallyCharacterController> character) {
    if (_playerInstance) {
        // From here CustomUpdate no longer steers, so the zero direction below stays.
        _isGameOver = true;
        _playerInstance->SetTargetDirection(Vector3::Zero);
    }
    CameraController->Target = character->GetTransform();
    // Aligns the rig with the heading the winner arrived with; the turn made below is then
    // followed at the rig's normal speed.
    CameraController->Snap();
    character->ViewController->Win();

    const auto& goal = _levelInstance->Goal->GetTransform();
    const Quaternion facingBack = goal.Rotation() * Quaternion::AngleAxis(180, Vector3::Up);
    character->GetTransform().SetPositionAndRotation(goal.Position(), facingBack);

    // A winner with an AI controller is a rival, so the player has lost.
    if (character->GetComponent<PaunchRallyAiController>()) return GameplayManager::Instance()->GameOver();
    GameplayManager::Instance()->GameWon();
}

}  // namespace vantric
