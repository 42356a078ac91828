/*
 * Holds the blink to one routine, which is restarted and stopped by its name.
 */
#pragma once

#include "engine/engine.h"

namespace vantric {

/// Blinks an object. Stopping leaves it as it is.
class RepeatableObjectActivationTween : public engine::Component {
public:
    engine::Ref<engine::SceneObject> ObjectToActivate;
    float OnTime = 0.5f;
    float OffTime = 0.5f;
    bool StartOnEnable = false;

    // The times are passed by value, so a changed OnTime or OffTime counts only from the next
    // start.
    void StartScaling() { RestartRoutine("CRT", CRT(OnTime, OffTime)); }
    void StopScaling() { StopRoutine("CRT"); }

private:
    void WhenEnabled() override;
    engine::Routine CRT(float onTime, float offTime);

    ENGINE_CLASS(RepeatableObjectActivationTween, engine::Component)
};

}  // namespace vantric
