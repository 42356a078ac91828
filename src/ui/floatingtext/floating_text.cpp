/*
 * Plays a floating text from start to end: each time the component is enabled, it shows the first
 * colour and starts a routine. That plans the flight once, then on each step of a timed pass sets
 * colour, scale and position from curves, and finally applies the end state and raises the
 * completion events. AimAt replaces the end at PositionOffset from the start with a fixed point,
 * so it has to be called before the flight is planned.
 */
#include "ui/floatingtext/floating_text.h"

#include "core/util/check_index.h"
#include "core/util/list_utility_hyp.h"
#include "core/util/text_widgets.h"
#include "core/util/vector_utility_hyp.h"
#include "effects/transform/timed_pass.h"
#include "engine/device/screen.h"

namespace vantric {

using engine::Vector3;

ENGINE_DESCRIBE(FloatingText, Duration, UseUnscaledTime, ENGINE_OWN(RectTransform), PositionOffset, PositionCurve,
                ScaleAmplitude, ScaleCurve, Gradient, ColorCurve, GraphicsToColor, BaseMeshEffectToColorAlpha,
                UseNormalJitter, NormalJitterCurvesList, JitterAmplitudeRange, UseJitterAmplitudeAsScreenPercentage,
                Text, MeshText, MyCanvas, ShouldTweenPosition, CanUseOverrideEndPosition, ShouldOverrideEndPosition,
                OverrideEndPosition, OnStart, OnCompleted, Amount, Position, SetText, SetColor, SetStartingColors,
                AimAt)

void FloatingText::SetText(std::string_view text) {
    WriteText(Text, MeshText, text);
}

void FloatingText::SetColor(engine::Color color) {
    // Graphics take the whole colour, the mesh effects only its alpha, so an effect keeps its own
    // hue while it fades with the text.
    for (const auto graphic : GraphicsToColor) graphic->SetColor(color);
    for (const auto effect : BaseMeshEffectToColorAlpha) effect->Color.a = color.a;
}

void FloatingText::SetStartingColors(engine::Color color) {
    auto keys = Gradient.ColorKeys();
    // Only the colours of the keys change, so the gradient becomes one flat colour, which later
    // evaluations during the flight use too.
    for (auto& key : keys) key.Color = color;
    Gradient.SetColorKeys(std::move(keys));
    SetColor(color);
}

void FloatingText::AimAt(Vector3 endPosition) {
    ShouldOverrideEndPosition = true;
    OverrideEndPosition = endPosition;
}

void FloatingText::WhenEnabled() {
    if (!RectTransform) RectTransform = engine::RectTransformOf(*this);
    // The first colour is set before the canvas is enabled, so the last colours of an earlier run
    // do not show.
    SetColor(Gradient.Evaluate(0));
    if (MyCanvas) MyCanvas->SetEnabled(true);
    StartRoutine("CRT", CRT());
}

engine::Routine FloatingText::CRT() {
    // Raised before the plan is made, so a listener can still call AimAt and affect this flight.
    OnStart.Invoke();
    const Flight flight = PlanFlight();
    // The lambda may refer to flight, which lives in the coroutine's frame until the pass is over.
    co_await TimedPass(Duration, ScaledIf(!UseUnscaledTime), [this, &flight](float progress) {
        SetColor(Gradient.Evaluate(ColorCurve.Evaluate(progress)));
        ShowScale(progress);
        const Vector3 jitter = flight.Jitter * flight.JitterCurve.Evaluate(progress);
        if (ShouldTweenPosition) MoveTo(PointOn(flight, progress) + jitter);
    });
    // The end state is set separately: the position without jitter, and the gradient at 1 whatever
    // ColorCurve ends on.
    SetColor(Gradient.Evaluate(1));
    ShowScale(1);
    MoveTo(PointOn(flight, 1));
    OnCompletedSafe.Invoke(this);
    OnCompleted.Invoke();
}

FloatingText::Flight FloatingText::PlanFlight() const {
    Flight flight;
    // The start is read in the same way that MoveTo writes the position; both must choose by
    // ShouldOverrideEndPosition.
    flight.Start = ShouldOverrideEndPosition ? RectTransform->Position() : engine::ToVector3(Position());
    flight.End = ShouldOverrideEndPosition ? OverrideEndPosition : flight.Start + PositionOffset;
    if (!UseNormalJitter || !CheckNotEmpty(NormalJitterCurvesList, "NormalJitterCurvesList", this)) return flight;

    flight.JitterCurve = ListUtilityHyp::GetAtRandomIndex(NormalJitterCurvesList);
    // The amplitude is then a fraction of the screen's width, not a number out of 100: 0.05 on a
    // width of 1920 is 96.
    const float unit = UseJitterAmplitudeAsScreenPercentage ? static_cast<float>(engine::Screen::Width()) : 1;
    const Vector3 travel = flight.End - flight.Start;
    // Mirrored rather than turned: it is square to the travel only when that is level or upright.
    const Vector3 direction = Vector3{travel.y, travel.x, 0}.Normalized();
    // A travel of (3, 4) gives the direction (0.8, 0.6), so an amplitude of 10 shifts the text by
    // (8, 6) where the jitter curve is 1.
    flight.Jitter = direction * (VectorUtilityHyp::Random(JitterAmplitudeRange) * unit);
    return flight;
}

Vector3 FloatingText::PointOn(const Flight& flight, float progress) const {
    return engine::Lerp(flight.Start, flight.End, PositionCurve.Evaluate(progress));
}

void FloatingText::MoveTo(Vector3 point) {
    if (ShouldOverrideEndPosition) {
        RectTransform->SetPosition(point);
    } else {
        SetPosition(point.XY());
    }
}

void FloatingText::ShowScale(float progress) const {
    // An amplitude of 2 with the curve at 0.5 gives a scale of 1.
    RectTransform->SetLocalScale(Vector3::One * (ScaleAmplitude * ScaleCurve.Evaluate(progress)));
}

}  // namespace vantric
