#pragma once

#include "engine/math/vector.h"

namespace vantric {

/// What follows a pass: a jump back to its start, or a pass the other way.
enum class PassRepeat { Restart, Mirror };

constexpr PassRepeat MirroredIf(bool isMirrored) {
    return isMirrored ? PassRepeat::Mirror : PassRepeat::Restart;
}

/// Where `time` falls among passes that follow each other without end, in 0..1; 0 for a duration of 0 or less.
inline float RepeatedProgress(float time, float passDuration, PassRepeat repeat) {
    if (!(passDuration > 0)) return 0;
    const float passes = time / passDuration;
    return repeat == PassRepeat::Mirror ? engine::PingPong(passes, 1) : engine::Repeat(passes, 1);
}

/// A sine in 0..1 that starts at 0.5 and rises.
inline float UnitSine(float cycles) {
    return std::sin(2 * engine::Pi * cycles) * 0.5f + 0.5f;
}

/// A phase that grows with the distance from the origin along the weighted axes, so that a row of copies makes a wave.
inline float PhaseAt(engine::Vector3 position, engine::Vector3 axisWeights) {
    return engine::Scale(position, axisWeights).Length();
}

}  // namespace vantric
