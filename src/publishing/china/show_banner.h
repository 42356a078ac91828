#pragma once

#include "engine/engine.h"

namespace vantric {

/// Asks for a fresh banner at intervals, while it is enabled.
class ShowBanner : public engine::Component {
public:
    /// Real seconds.
    float timeUntilNext = 10;

private:
    void EachFrame() override;
    void WhenDisabled() override;
    engine::Routine RefreshCRT();

    engine::RoutineHandle _refresh;

    ENGINE_CLASS(ShowBanner, engine::Component)
};

}  // namespace vantric
