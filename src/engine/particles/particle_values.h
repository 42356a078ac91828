#pragma once

#include "engine/math/random.h"
#include "engine/reflect/describe.h"

// The values that a particle system draws lots from.
namespace engine {

/// A number between two ends, times a curve over the system's cycle if there is one. In data: a constant `2`,
/// a range `[1, 3]`, a curve `[[0, 1], [1, 0]]`, or `{"Range": [1, 3], "Curve": [...]}`.
struct ParticleValue {
    float Min = 0;
    float Max = 0;
    engine::Curve Curve;

    ParticleValue(float constant = 0) : Min(constant), Max(constant) {}
    ParticleValue(float min, float max) : Min(min), Max(max) {}

    ParticleValue Scaled(float factor) const;
    /// The upper end, which scales the curve too.
    float Multiplier() const { return Max; }
    /// Scales both ends so that the upper one becomes `multiplier`; a value of 0 becomes that constant.
    void SetMultiplier(float multiplier);
    /// The upper end times the curve at `cycle`, in 0..1.
    float Evaluate(float cycle) const { return Curve.Keys().empty() ? Max : Max * Curve.Evaluate(cycle); }
    /// `cycle` is in 0..1.
    float Pick(float cycle, RandomSource& random) const;
};

ENGINE_PLAIN_CODEC(ParticleValue, Number);

/// A colour to start with. In data: a colour, `{"OneOf": [colours]}`, `{"Between": [colour, colour]}`,
/// or `{"OverCycle": gradient}`.
struct ParticleColor {
    enum class Choice { Constant, OneOf, Between, OverCycle };

    Choice Mode = Choice::Constant;
    Color Constant = Color::White;
    /// What `OneOf` and `Between` choose from.
    std::vector<Color> Colors;
    engine::Gradient Gradient;

    ParticleColor(Color constant = Color::White) : Constant(constant) {}

    /// `cycle` is in 0..1.
    Color Pick(float cycle, RandomSource& random) const;
};

ENGINE_PLAIN_CODEC(ParticleColor, Floats);

/// Particles that come all at once, at a moment of each cycle. In data: `[seconds, count]`.
struct ParticleBurst {
    float Time = 0;
    ParticleValue Count;
};

ENGINE_PLAIN_CODEC(ParticleBurst, List);

/// A circle sends its particles outwards in its plane, a box sends them along `Direction`.
enum class ParticleShapeKind { Sphere, Hemisphere, Cone, Circle, Box };
ENGINE_ENUM(ParticleShapeKind, Sphere, Hemisphere, Cone, Circle, Box)

/// Where particles start and which way they fly, in the space of the system's object.
struct ParticleShape {
    ParticleShapeKind Kind = ParticleShapeKind::Sphere;
    /// The axis of a hemisphere, cone or circle.
    Vector3 Direction = Vector3::Up;
    float Radius = 0;
    /// Whether particles start only at the full radius.
    bool OnEdge = false;
    /// Degrees between a cone's axis and its side.
    float Angle = 25;
    /// Of a box.
    Vector3 Size = Vector3::One;

    Ray Pick(RandomSource& random) const;

    ENGINE_STRUCT(ParticleShape)
};

}  // namespace engine
