/*
 * Switches an object on and off in an endless routine that begins with the on phase and runs until
 * it is stopped from outside.
 */
#include "effects/transform/repeatable_object_activation_tween.h"

namespace vantric {

ENGINE_DESCRIBE(RepeatableObjectActivationTween, ObjectToActivate, OnTime, OffTime, StartOnEnable, StartScaling,
                StopScaling)

void RepeatableObjectActivationTween::WhenEnabled() {
    if (StartOnEnable) StartScaling();
}

engine::Routine RepeatableObjectActivationTween::CRT(float onTime, float offTime) {
    while (true) {
        ObjectToActivate->SetActive(true);
        co_await engine::Seconds(onTime);
        ObjectToActivate->SetActive(false);
        co_await engine::Seconds(offTime);
    }
}

}  // namespace vantric
