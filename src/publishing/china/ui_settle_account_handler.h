#pragma once

#include "engine/canvas/controls.h"

namespace vantric {

/// Vorplunch's win or defeat panel. It offers the level's reward threefold for a video, and the win panel banks the
/// reward each time it is disabled. Where the buttons lead is wired in the scene.
class UISettleAccountHandler : public engine::Component {
public:
    bool isWinPanel = true;
    engine::Ref<engine::Button> threeTimesButton;
    // The ways out of the win panel and of the defeat panel. Each appears after three seconds.
    engine::Ref<engine::Button> goAdheadButton;
    engine::Ref<engine::Button> GiveUpButton;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;

    void HandleTriple();
    void HandleLeave();
    void SetTripleAvailable(bool isAvailable);
    engine::Routine RevealCRT(engine::Ref<engine::Button> button);

    ENGINE_CLASS(UISettleAccountHandler, engine::Component)
};

/// Logs a text when it is destroyed.
class DetrouToDebug : public engine::Component {
public:
    std::string content;

private:
    void WhenDestroyed() override { engine::Log::Info(content); }

    ENGINE_CLASS(DetrouToDebug, engine::Component)
};

}  // namespace vantric
