/*
 * Draws booleans, signs and angles from the engine's random generator, and whole numbers through
 * VectorUtilityHyp.
 */
#pragma once

#include "core/util/vector_utility_hyp.h"

namespace vantric {

/// Random booleans, signs, whole numbers and angles.
class RandomUtilityHyp {
public:
    // A draw of 0.49 gives true, one of 0.5 gives false.
    static bool RandomBoolean() { return engine::Random::Value() < 0.5f; }
    // The result is never 0.
    static int RandomSign() { return RandomBoolean() ? -1 : 1; }

    static int RandomExclusiveFromZeroToMe(int i) { return RandomExclusiveFromMeTo(0, i); }
    static int RandomInclusiveFromZeroToMe(int i) { return RandomInclusiveFromMeTo(0, i); }
    // The flag alone separates this from the inclusive form.
    static int RandomExclusiveFromMeTo(int i, int other) { return VectorUtilityHyp::Random({i, other}, false); }
    static int RandomInclusiveFromMeTo(int i, int other) { return VectorUtilityHyp::Random({i, other}, true); }

    static float RandomAngleDegrees() { return engine::Random::Range(0.0f, 360.0f); }
    // Draws in degrees and then converts, so 180 becomes about 3.14.
    static float RandomAngleRadians() { return RandomAngleDegrees() * engine::DegreesToRadians; }
};

}  // namespace vantric
