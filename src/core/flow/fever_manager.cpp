/*
 * Runs the fever as a named routine that waits out the duration and then stops it; losing or
 * winning the level stops it early.
 */
#include "core/flow/fever_manager.h"

#include "core/flow/gameplay_manager.h"

namespace vantric {

ENGINE_DESCRIBE(FeverManager, Instance, FeverDuration, IsInFever, StartFever, StopFever)

void FeverManager::BeforeFirstFrame() {
    GameplayManager::Instance()->OnGameOver.AddListener(this, &FeverManager::HandleLevelEnded);
    GameplayManager::Instance()->OnGameWon.AddListener(this, &FeverManager::HandleLevelEnded);
}

void FeverManager::StartFever() {
    IsInFever = true;
    OnIsInFeverChanged.Invoke(true, true);
    StartRoutine("FeverCRT", FeverCRT());
}

void FeverManager::StopFever(bool internalTimeout) {
    // On a timeout the caller is the routine itself, which is about to end and needs no stopping.
    if (!internalTimeout) StopRoutine("FeverCRT");
    IsInFever = false;
    OnIsInFeverChanged.Invoke(false, internalTimeout);
}

engine::Routine FeverManager::FeverCRT() {
    co_await engine::Seconds(FeverDuration);
    StopFever(true);
}

}  // namespace vantric
