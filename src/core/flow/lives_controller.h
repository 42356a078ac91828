#pragma once

#include "core/events/safe_event.h"
#include "core/services/singleton_mono.h"

namespace vantric {

/// Counts the player's lives in a level.
class LivesController : public SingletonMono<LivesController> {
public:
    int InitialLives = 3;
    bool CanLoseLives = true;
    int CurrentLives = 0;
    /// (previous, new), at every set.
    SafeEvent<int, int> OnLivesChanged;
    /// The lives left, when a set lowered them.
    SafeEvent<int> OnLifeLost;

    bool HasAllLives() const { return CurrentLives == InitialLives; }
    void SetNewLives(int value);
    void LoseALife();
    void ResetLives() { SetNewLives(InitialLives); }

    ENGINE_CLASS(LivesController, engine::Component)
};

/// Refills the lives when a level starts, and loses the game when they run out.
class LivesBridge : public engine::Component {
    void BeforeFirstFrame() override;
    void HandleLifeLost(int livesLeft);

    ENGINE_CLASS(LivesBridge, engine::Component)
};

}  // namespace vantric
