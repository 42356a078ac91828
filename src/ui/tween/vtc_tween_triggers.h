#pragma once

#include "engine/canvas/pointer_handlers.h"
#include "ui/tween/vtc_tween_controllers.h"

namespace vantric {

/// Plays a wrapper forward while all interface input is blocked.
class VtcTweenBlockController : public engine::Component {
public:
    engine::Ref<VtcTweenControllerBase> VtcTweenController;
    engine::SceneEvent<> OnComplete;

    void Execute();

private:
    void HandleComplete();

    ENGINE_CLASS(VtcTweenBlockController, engine::Component)
};

/// Plays a wrapper when its element is pressed. A stoppable one rewinds on a press during the run and never blocks
/// input, since it must stay clickable; any other blocks input for the whole run and ignores presses meanwhile.
class VtcTweenButtonDown : public engine::Component, public engine::PressHandler {
public:
    engine::SceneEvent<> OnPointerDownEventStarted;
    engine::SceneEvent<> OnPointerDownEventCompleted;
    engine::Ref<VtcTweenControllerBase> VtcTweenController;
    bool UseUIBlock = true;
    bool IsStoppableOnClickWhileProcessing = true;

    bool IsInProcessing() const { return _isInProcessing; }

private:
    void WhenPointerDown(const engine::PointerEvent&) override;
    /// A run cut off with the object gives back the block that it took.
    void WhenDisabled() override;
    bool BlocksInput() const { return UseUIBlock && !IsStoppableOnClickWhileProcessing; }
    void SetBlocking(bool isBlocking);
    engine::Routine CRT();

    bool _isInProcessing = false;
    bool _isBlocking = false;
    bool _didComplete = false;

    ENGINE_CLASS(VtcTweenButtonDown, engine::Component)
};

}  // namespace vantric
