#pragma once

#include "core/flow/gameplay_behaviour_base.h"
#include "core/services/horizontal_position_input.h"
#include "core/services/singleton_mono.h"

namespace vantric {

/// Opens the sideways drag for input a moment after set-up, and closes it on pause and stop.
class ShardVolleyInputManager : public SingletonMono<ShardVolleyInputManager, GameplayBehaviourBase> {
public:
    /// Seconds.
    float DelayOnSetupBeforeCanUseInput = 0.25f;
    engine::Ref<vantric::HorizontalPositionInput> HorizontalPositionInput;

    bool CanUseInput() const { return HorizontalPositionInput->CanUseInput; }
    void SetCanUseInput(bool value) { HorizontalPositionInput->CanUseInput = value; }

    void Setup() override;
    void Pause() override { CloseInput(); }
    void Resume() override;
    void Stop() override { CloseInput(); }
    void Unsetup(bool /*isQuittingGameplay*/) override { CloseInput(); }
    void DelaySetUseInput() { SetCanUseInput(true); }

private:
    void CloseInput();

    ENGINE_CLASS(ShardVolleyInputManager, GameplayBehaviourBase)
};

/// Turns the turntable by as many degrees as the drag's value changed.
class ShardVolleyRingController : public engine::Component {
public:
    engine::Ref<HorizontalPositionInput> Input;
    /// The value already applied.
    float LastValue = 0;
    engine::Ref<engine::Transform> TransformToRotate;

private:
    void AfterFrame() override;

    ENGINE_CLASS(ShardVolleyRingController, engine::Component)
};

}  // namespace vantric
