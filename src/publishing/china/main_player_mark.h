#pragma once

#include "core/services/singleton_mono.h"
#include "modes/paunchrally/paunchrally_character_controller.h"
#include "publishing/china/game_data_manager.h"

namespace vantric {

/// Marks the player's racer, and applies the items used during the race to it: a chicken fattens it, and a speed
/// item makes it faster for a while counted in real time.
class MainPlayerMark : public SingletonMono<MainPlayerMark> {
public:
    static constexpr float ChickenFat = 0.1f;
    static constexpr float StartFatAmount = 0.2f;
    /// Seconds that each speed item adds.
    static constexpr float SpeedItemSeconds = 15;
    static constexpr float BoostedAcceleration = 1.5f;
    static constexpr float BoostedSpeed = 7.5f;
    /// The speed that the boost leaves behind, whatever it was before.
    static constexpr float NormalSpeed = 5;

    engine::Ref<PaunchRallyCharacterController> charactorController;
    /// Seconds left.
    float speedBuffDuration = 0;

    /// A speed item, owned or not.
    void UseSpeedDaoJu();
    bool IsSpeedBuffRunning() const { return IsRoutineRunning("SpeedCRT"); }

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void BeforeFirstFrame() override;
    void HandleItemUsed(ItemAtbType item);
    engine::Routine SpeedCRT();

    ENGINE_CLASS(MainPlayerMark, engine::Component)
};

}  // namespace vantric
