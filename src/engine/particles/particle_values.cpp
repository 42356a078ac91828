/*
 * Draws the random start values of particles and converts values, colours and bursts to and from
 * data. The pickers keep no state: a result depends on the value, the moment of the cycle and the
 * caller's RandomSource, so the order of calls on one source matters. A shape passes its draw to
 * one of three helpers, by its kind. What each `Write` gives, the `Read` beside it takes back.
 */
#include "engine/particles/particle_values.h"

namespace engine {
namespace {

constexpr Enumerator ColorChoices[] = {{"OneOf", ParticleColor::Choice::OneOf},
                                       {"Between", ParticleColor::Choice::Between},
                                       {"OverCycle", ParticleColor::Choice::OverCycle}};

/// So far round the Y axis, and so far from it.
Vector3 AroundUp(float radians, float distance) {
    return {std::cos(radians) * distance, 0, std::sin(radians) * distance};
}

Ray PickInBall(const ParticleShape& shape, RandomSource& random) {
    Vector3 outwards = random.OnUnitSphere();
    if (shape.Kind == ParticleShapeKind::Hemisphere && Dot(outwards, shape.Direction) < 0) outwards = -outwards;
    // The cube root spreads particles evenly through the volume: a draw of 0.125 gives half the
    // radius, and a ball that size holds an eighth of the whole.
    return {outwards * (shape.Radius * (shape.OnEdge ? 1 : std::cbrt(random.Value()))), outwards};
}

Ray PickOnDisc(const ParticleShape& shape, RandomSource& random) {
    const float around = random.Range(0.0f, 2 * Pi);
    // The square root does the same for an area: a draw of 0.25 gives half the reach.
    const float reach = shape.OnEdge ? 1 : std::sqrt(random.Value());
    // Particles of a cone lean more the further out they start: with 25 degrees and half the
    // reach, 12.5. Since this goes by `reach`, a cone of radius 0 still fans out.
    const float lean = shape.Kind == ParticleShapeKind::Cone ? shape.Angle * DegreesToRadians * reach : Pi / 2;
    const Quaternion toAxis = Quaternion::FromTo(Vector3::Up, shape.Direction);
    return {toAxis * AroundUp(around, shape.Radius * reach),
            toAxis * AroundUp(around, std::sin(lean)).WithY(std::cos(lean))};
}

Ray PickInBox(const ParticleShape& shape, RandomSource& random) {
    const Vector3 unit{random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f)};
    return {Scale(unit, shape.Size), shape.Direction};
}

}  // namespace

ENGINE_DESCRIBE(ParticleShape, Kind, Direction, Radius, OnEdge, Angle, Size)

ParticleValue ParticleValue::Scaled(float factor) const {
    // The curve stays as it is: it multiplies the ends, so scaling it too would apply `factor`
    // twice.
    ParticleValue scaled = *this;
    scaled.Min *= factor;
    scaled.Max *= factor;
    return scaled;
}

void ParticleValue::SetMultiplier(float multiplier) {
    if (Max == 0) {
        Min = Max = multiplier;
        return;
    }
    // This needs the old `Max`, so it comes first: [1, 4] set to 2 becomes [0.5, 2]. Setting 0
    // loses the ratio of the ends.
    Min *= multiplier / Max;
    Max = multiplier;
}

float ParticleValue::Pick(float cycle, RandomSource& random) const {
    // A constant takes no draw from the source.
    const float value = Min == Max ? Min : random.Range(Min, Max);
    return Curve.Keys().empty() ? value : value * Curve.Evaluate(cycle);
}

Color ParticleColor::Pick(float cycle, RandomSource& random) const {
    if (Mode == Choice::OverCycle) return Gradient.Evaluate(cycle);
    // A choice without colours falls back on `Constant`, which keeps the lines below from an empty
    // list.
    if (Mode == Choice::Constant || Colors.empty()) return Constant;
    if (Mode == Choice::Between) return Lerp(Colors.front(), Colors.back(), random.Value());
    return Colors[random.Range(0, static_cast<int>(Colors.size()))];
}

Ray ParticleShape::Pick(RandomSource& random) const {
    if (Kind == ParticleShapeKind::Box) return PickInBox(*this, random);
    if (Kind == ParticleShapeKind::Cone || Kind == ParticleShapeKind::Circle) return PickOnDisc(*this, random);
    return PickInBall(*this, random);
}

void Codec<ParticleValue>::Read(const Value& from, ParticleValue& to, const Resolver& resolver) {
    if (from.IsNumber()) {
        to = from.AsFloat();
    } else if (from.IsRecord()) {
        // The range goes first, because reading it replaces the whole of `to`, curve included.
        Read(from.At("Range"), to, resolver);
        to.Curve = FromValue<Curve>(from.At("Curve"));
    } else if (from.IsList() && !from.AsList().empty() && !from.AsList().front().IsNumber()) {
        // `[[0, 1], [1, 0]]` starts with a list and not a number, so it is a curve, and ends of 1
        // leave its heights unchanged.
        to = 1;
        to.Curve = FromValue<Curve>(from);
    } else {
        const auto range = FromValue<Vector2>(from);
        to = {range.x, range.y};
    }
}

Value Codec<ParticleValue>::Write(const ParticleValue& from) {
    const Value range = from.Min == from.Max ? Value(from.Min) : ToValue(Vector2{from.Min, from.Max});
    if (from.Curve.Keys().empty()) return range;
    return Value::Record{{"Range", range}, {"Curve", ToValue(from.Curve)}};
}

void Codec<ParticleColor>::Read(const Value& from, ParticleColor& to, const Resolver&) {
    if (!from.IsRecord()) {
        to = FromValue<Color>(from);
        return;
    }
    if (from.AsRecord().size() != 1) from.ThrowExpected("one of OneOf, Between and OverCycle");
    const auto& [choice, colors] = from.AsRecord().front();
    // Drops the colours or gradient that `to` held before.
    to = ParticleColor();
    to.Mode = static_cast<ParticleColor::Choice>(detail::ReadEnumerator(choice, ColorChoices));
    if (to.Mode == ParticleColor::Choice::OverCycle) {
        to.Gradient = FromValue<Gradient>(colors);
    } else {
        to.Colors = FromValue<std::vector<Color>>(colors);
    }
}

Value Codec<ParticleColor>::Write(const ParticleColor& from) {
    if (from.Mode == ParticleColor::Choice::Constant) return ToValue(from.Constant);
    const Value choice = detail::WriteEnumerator(static_cast<int>(from.Mode), ColorChoices);
    const bool isGradient = from.Mode == ParticleColor::Choice::OverCycle;
    return Value::Record{{choice.AsText(), isGradient ? ToValue(from.Gradient) : ToValue(from.Colors)}};
}

void Codec<ParticleBurst>::Read(const Value& from, ParticleBurst& to, const Resolver&) {
    if (!from.IsList() || from.AsList().size() != 2) from.ThrowExpected("[seconds, count]");
    // `[0.5, [10, 20]]` is 10 to 20 particles, half a second into the cycle.
    to = {from.AsList()[0].AsFloat(), FromValue<ParticleValue>(from.AsList()[1])};
}

Value Codec<ParticleBurst>::Write(const ParticleBurst& from) {
    return Value::List{from.Time, ToValue(from.Count)};
}

}  // namespace engine
