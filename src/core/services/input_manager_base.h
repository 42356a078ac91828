#pragma once

#include "core/events/safe_event.h"
#include "core/flow/gameplay_behaviour_base.h"
#include "engine/input/input.h"

namespace vantric {

/// Turns each frame's input into one touch and hands it to a subclass, only while a level is being played.
class GameplayBehaviourInputManagerBase : public GameplayBehaviourBaseUpdateable {
public:
    /// Ignores the touch while the pointer is over the interface.
    bool CheckPointerOverObjects = true;
    /// A drag that moves onto the interface ends there, and stays ended until the next press.
    bool EndTouchOnPointerOverObjects = false;
    /// After a start from the menu, ignores input until a touch has ended: the first touch, if none is down.
    bool ShouldWaitForUpSetup = true;
    /// The same after a pause.
    bool ShouldWaitForUpResume = false;

    void Setup() override;
    void Pause() override;
    void Resume() override;
    void Stop() override;
    void Unsetup(bool isQuittingGameplay) override;
    void CustomUpdate() override;

    /// Takes the touch that is down as input again.
    void PreventWaitingForUp() { _isWaitingForUp = false; }

protected:
    // Positions are screen pixels, with z = 0.
    virtual void OnTouchBegan(engine::Vector3 /*screenSpacePosition*/) {}
    virtual void OnTouchMoved(engine::Vector3 /*screenSpacePosition*/) {}
    virtual void OnTouchEnded(engine::Vector3 /*screenSpacePosition*/) {}
    /// Last in every frame in which input is read.
    virtual void OnTrackInput(bool /*hasInput*/) {}

private:
    std::optional<engine::Touch> ReadTouch() const;
    void HandleTouch();
    void Dispatch();
    engine::Routine SetupCRT();

    bool _canTrackInput = false;
    bool _isWaitingForUp = false;
    bool _hasTouch = false;
    /// The last one that was read.
    engine::Touch _touch;

    ENGINE_CLASS(GameplayBehaviourInputManagerBase, GameplayBehaviourBaseUpdateable)
};

/// Reports each press.
class InputManagerPressDown : public GameplayBehaviourInputManagerBase {
public:
    SafeEvent<engine::Vector3> OnTouch;

protected:
    void OnTouchBegan(engine::Vector3 screenSpacePosition) override { OnTouch.Invoke(screenSpacePosition); }

    ENGINE_CLASS(InputManagerPressDown, GameplayBehaviourInputManagerBase)
};

}  // namespace vantric
