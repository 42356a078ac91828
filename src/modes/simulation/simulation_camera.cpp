/*
 * Glides the camera to a target pose in a routine that moves it a little further each frame. The
 * longer Transition first jumps to its initial pose and then hands over to the shorter one, which
 * stops what is running and starts TransitionCRT.
 */
#include "modes/simulation/simulation_camera.h"

#include "core/util/timed_loop.h"

namespace vantric {

using engine::Curve;
using engine::Quaternion;
using engine::Vector3;

ENGINE_DESCRIBE(SimulationCamera, Instance, _defaultCurve, Initialize,
                ENGINE_OVERLOAD(Transition, Vector3, Quaternion, float, Curve),
                ENGINE_OVERLOAD(Transition, Vector3, Quaternion, Vector3, Quaternion, float, Curve))

void SimulationCamera::Transition(Vector3 targetPosition, Quaternion targetRotation, float duration,
                                  const Curve& curve) {
    StopAllRoutines();
    StartRoutine(TransitionCRT(targetPosition, targetRotation, duration, curve.Keys().empty() ? _defaultCurve : curve));
}

void SimulationCamera::Transition(Vector3 initialPosition, Quaternion initialRotation, Vector3 targetPosition,
                                  Quaternion targetRotation, float duration, const Curve& curve) {
    // Must come before the call below, as the routine takes the camera's current pose as its
    // start.
    GetTransform().SetPositionAndRotation(initialPosition, initialRotation);
    Transition(targetPosition, targetRotation, duration, curve);
}

engine::Routine SimulationCamera::TransitionCRT(Vector3 targetPosition, Quaternion targetRotation, float duration,
                                                Curve curve) {
    // Read from the transform, so a transition that replaces another goes on from where the camera
    // had got to, without a jump.
    const Vector3 initialPosition = GetTransform().Position();
    const Quaternion initialRotation = GetTransform().Rotation();
    for (TimedLoop loop(duration); loop.Advance(); co_await engine::NextFrame()) {
        const float share = curve.Evaluate(loop.UnclampedProgress());
        GetTransform().SetPositionAndRotation(Lerp(initialPosition, targetPosition, share),
                                              Slerp(initialRotation, targetRotation, share));
    }
    // Lands exactly on the target even if the curve does not end at 1; one ending at 0.9 would
    // leave the camera a tenth of the way short.
    GetTransform().SetPositionAndRotation(targetPosition, targetRotation);
}

}  // namespace vantric
