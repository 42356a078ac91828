/*
 * Gates the drag input by the state of the game and turns the ring by the drag. Setup schedules
 * the opening, while Resume opens at once; closing also cancels an opening still waiting. The ring
 * controller reads the drag's value after the frame, whether or not input is open.
 */
#include "modes/shardvolley/shardvolley_input_manager.h"

namespace vantric {

ENGINE_DESCRIBE(ShardVolleyInputManager, Instance, DelayOnSetupBeforeCanUseInput, HorizontalPositionInput,
                ENGINE_PROPERTY("CanUseInput", CanUseInput, SetCanUseInput), DelaySetUseInput)
ENGINE_DESCRIBE(ShardVolleyRingController, Input, LastValue, TransformToRotate)

namespace {

constexpr std::string_view DelayedOpeningName = "DelaySetUseInput";

}  // namespace

void ShardVolleyInputManager::Setup() {
    CallLater(DelayedOpeningName, DelayOnSetupBeforeCanUseInput, &ShardVolleyInputManager::DelaySetUseInput);
}

void ShardVolleyInputManager::Resume() {
    SetCanUseInput(true);
    CancelCalls(DelayedOpeningName);
}

void ShardVolleyInputManager::CloseInput() {
    SetCanUseInput(false);
    // Without this, a pause during the set-up delay would be undone when the delayed call opens
    // the input.
    CancelCalls(DelayedOpeningName);
}

void ShardVolleyRingController::AfterFrame() {
    const float value = Input->CurrentValue;
    if (value == LastValue) return;
    // Applies just the difference, so a value going from 30 to 45 turns the ring by 15 degrees and
    // keeps the rotation it already had.
    const engine::Quaternion turn = engine::Quaternion::AngleAxis(value - LastValue, engine::Vector3::Up);
    TransformToRotate->SetRotation(TransformToRotate->Rotation() * turn);
    LastValue = value;
}

}  // namespace vantric
