#pragma once

#include "core/events/safe_event.h"
#include "core/services/singleton_mono.h"

namespace vantric {

/// A timed phase of play that other components can follow. The end of the level cuts it short.
class FeverManager : public SingletonMono<FeverManager> {
public:
    /// In scaled seconds.
    float FeverDuration = 5;
    bool IsInFever = false;
    /// (whether it is on, whether the change came from the fever's own course)
    SafeEvent<bool, bool> OnIsInFeverChanged;

    /// A second start does not put off the first one's timeout.
    void StartFever();
    void StopFever(bool internalTimeout);

private:
    void BeforeFirstFrame() override;
    void HandleLevelEnded() { StopFever(false); }
    engine::Routine FeverCRT();

    ENGINE_CLASS(FeverManager, engine::Component)
};

}  // namespace vantric
