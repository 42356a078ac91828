/*
 * Levels are built and cleared here, and the camera is shaken in between. Setup instantiates the
 * level at once or, after a win, leaves that to a routine that waits for CanSetUp. Unsetup undoes
 * either and puts the camera back in the pose it had at the start.
 */
#include "modes/vorplunch/vorplunch_core.h"

#include "core/flow/level_manager.h"
#include "core/services/common_tool.h"
#include "engine/tween/tween.h"
#include "modes/vorplunch/vorplunch_game_data_manager.h"

namespace vantric {

namespace {

using GameData = VorplunchGameDataManager;

constexpr float SecondsPerJolt = 0.02f;

bool FollowsWin() {
    return GameData::GameIsWin() && !GameData::Instance()->isReTry;
}

}  // namespace

ENGINE_DESCRIBE(Vorplunch_Core, Instance, Camera, Player, menuObject, newMenuPanel, CameraShake)

void Vorplunch_Core::Setup() {
    const int builds = GameData::InitLevelObjTimesValue();
    if (FollowsWin() && builds > 0) {
        // An earlier release is dropped, so that only one given from now on builds the level.
        // isReTry needs no clearing in this branch, as FollowsWin has just found it false.
        GameData::SetCanSetUp(false);
        RestartRoutine("WaitToSetUp", WaitToSetUp());
    } else {
        BuildLevel();
        GameData::Instance()->isReTry = false;
    }
    GameData::SetInitLevelObjTimesValue(engine::SaturatingAdd(builds, 1));
}

void Vorplunch_Core::Unsetup(bool) {
    // A level still waiting for CanSetUp must not be built after it has been cleared away.
    StopRoutine("WaitToSetUp");
    engine::Destroy(_lvlPrefab);

    // Whatever still moves the camera would carry it off again.
    _cameraShakeCRT.Stop();
    engine::Tweens::KillAllOf(_cameraTrans);
    _cameraTrans->SetPositionAndRotation(_cameraPos, engine::Quaternion::Euler(_cameraRot));

    if (!FollowsWin()) return;
    CommonTool::SetActive(menuObject, true);
    CommonTool::SetActive(newMenuPanel, true);
}

void Vorplunch_Core::CameraShake(float duration, float magnitude) {
    _duration = duration;
    _magnitude = magnitude;
    _cameraShakeCRT.Stop();
    _cameraShakeCRT = StartRoutine(CameraShakeCRT());
}

void Vorplunch_Core::BeforeFirstFrame() {
    _cameraTrans = Camera->GetTransform();
    _cameraPos = _cameraTrans->Position();
    _cameraRot = _cameraTrans->Euler();
}

void Vorplunch_Core::BuildLevel() {
    const auto level = LevelManager::Instance()->CurrentLevelDataAs<LevelDataTemplateSerializable>();
    _lvlPrefab = engine::Instantiate(level->Template, GetTransform());
    _cameraShakeCRT.Stop();
}

engine::Routine Vorplunch_Core::WaitToSetUp() {
    co_await engine::Until(&GameData::CanSetUp);
    GameData::SetCanSetUp(false);
    BuildLevel();
}

engine::Routine Vorplunch_Core::CameraShakeCRT() {
    // Only the 0.02 seconds per jolt are counted, not the frame awaited before it, so the duration
    // fixes the number of jolts: 0.4 gives about 20, each of up to _magnitude along x and y.
    for (float elapsed = 0; elapsed < _duration; elapsed += SecondsPerJolt) {
        co_await engine::NextFrame();
        const engine::Vector3 jolt{engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-1.0f, 1.0f), 0};
        _cameraTrans->SetLocalPosition(_cameraTrans->LocalPosition() + jolt * _magnitude);
        co_await engine::Seconds(SecondsPerJolt);
    }
}

}  // namespace vantric
