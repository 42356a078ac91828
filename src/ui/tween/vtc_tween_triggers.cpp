/*
 * Starts a wrapper's forward run from a call or a press, and ties the shared input block to it.
 * Both components register a one-time completion callback before they play, and release the block
 * before they raise their completion event. The press version also tracks its run in a routine, so
 * that it can be stopped by a second press or cut off when its object is disabled.
 */
#include "ui/tween/vtc_tween_triggers.h"

#include "ui/tween/ui_block_manager.h"

namespace vantric {

ENGINE_DESCRIBE(VtcTweenBlockController, ENGINE_OWN(VtcTweenController), OnComplete, Execute)
ENGINE_DESCRIBE(VtcTweenButtonDown, OnPointerDownEventStarted, OnPointerDownEventCompleted, VtcTweenController,
                UseUIBlock, IsStoppableOnClickWhileProcessing, ENGINE_FIELD("_isInProcessing", _isInProcessing),
                IsInProcessing)

void VtcTweenBlockController::Execute() {
    if (!VtcTweenController) return;
    UIBlockManager::Instance()->SetIsActive(true);
    VtcTweenController->SetOnComplete({this, &VtcTweenBlockController::HandleComplete});
    VtcTweenController->PlayForward();
}

void VtcTweenBlockController::HandleComplete() {
    // The block goes first, so that a listener of OnComplete may turn it on again for a following
    // step.
    UIBlockManager::Instance()->SetIsActive(false);
    OnComplete.Invoke();
}

void VtcTweenButtonDown::WhenPointerDown(const engine::PointerEvent&) {
    if (!VtcTweenController) return;
    if (_isInProcessing) {
        if (!IsStoppableOnClickWhileProcessing) return;
        StopRoutine("CRT");
        VtcTweenController->SetToStart();
        if (UseUIBlock) UIBlockManager::Instance()->SetIsActive(false);
        _isBlocking = false;
        _isInProcessing = false;
        return;
    }
    _isInProcessing = true;
    if (BlocksInput()) SetBlocking(true);
    OnPointerDownEventStarted.Invoke();
    StartRoutine("CRT", CRT());
}

void VtcTweenButtonDown::WhenDisabled() {
    // If the object is still active, as when only this component is switched off, the run and its
    // block are left alone.
    if (GetSceneObject().IsActiveInHierarchy() || !_isInProcessing) return;
    _isInProcessing = false;
    SetBlocking(false);
}

void VtcTweenButtonDown::SetBlocking(bool isBlocking) {
    // Acts only on a change, so a run that took no block does not release one that somebody else
    // holds.
    if (std::exchange(_isBlocking, isBlocking) == isBlocking) return;
    UIBlockManager::Instance()->SetIsActive(isBlocking);
}

engine::Routine VtcTweenButtonDown::CRT() {
    _didComplete = false;
    VtcTweenController->SetOnComplete({this, [this] { _didComplete = true; }});
    VtcTweenController->PlayForward();
    // A wrapper that goes away mid-run never completes; the run ends with it, and gives its block back.
    const auto hasEnded = [this] { return _didComplete || !VtcTweenController; };
    co_await engine::Until(hasEnded);
    // The run is closed before the event, so that a listener already sees it as ended.
    _isInProcessing = false;
    SetBlocking(false);
    if (_didComplete) OnPointerDownEventCompleted.Invoke();
}

}  // namespace vantric
