#pragma once

#include <cstdint>

#include "engine/math/quaternion.h"

namespace engine {

/// A stream of random numbers that is the same for a seed on every platform.
class RandomSource {
public:
    explicit RandomSource(uint64_t seed = 0) : _state(seed) {}

    /// In 0..1, both ends included.
    float Value();
    /// From `from` up to, but without, `to`; `from` when they are equal.
    int Range(int from, int to);
    /// Both ends included.
    float Range(float from, float to);

    Vector2 InsideUnitCircle();
    Vector3 InsideUnitSphere();
    Vector3 OnUnitSphere();
    Quaternion Rotation();

private:
    uint32_t NextBits();

    uint64_t _state;
};

/// The one random source of the game. A new world seeds it.
class Random {
public:
    static RandomSource& Source();

    static float Value() { return Source().Value(); }
    static int Range(int from, int to) { return Source().Range(from, to); }
    static float Range(float from, float to) { return Source().Range(from, to); }
    static Vector2 InsideUnitCircle() { return Source().InsideUnitCircle(); }
    static Vector3 InsideUnitSphere() { return Source().InsideUnitSphere(); }
    static Vector3 OnUnitSphere() { return Source().OnUnitSphere(); }
    static Quaternion Rotation() { return Source().Rotation(); }
};

}  // namespace engine
