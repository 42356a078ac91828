/*
 * Moves or turns transforms along a sine wave that is worked out afresh from the time each frame.
 * Enabling records the resting pose and may take the phase from the position; each frame then adds
 * the value of Swing to that pose, and disabling may put the pose back. Since frames start from
 * the recorded pose and not from the last result, rounding errors don't build up. The shared base
 * holds the frequency and the phase.
 */
#include "effects/transform/sine_oscillators.h"

#include "effects/transform/waves.h"

namespace vantric {

ENGINE_DESCRIBE(SineOscillator, Period, UsePositionBasedTimeOffset, PositionBasedTimeOffset, TimeOffset)
ENGINE_DESCRIBE(SineUpDown, ENGINE_OWN(TargetTransform), PositionOffset, InitialPosition, MinYOffset, MaxYOffset,
                UseLocalPosition, CachePositionOnlyOnce, OnDisableReset, UseLocalTimeAccumulation, CustomReset,
                ResetAndDisable, ExternalComponentReset)
ENGINE_DESCRIBE(SineAxisPosition, ENGINE_OWN(TargetTransform), InitialPosition, Axis, MinOffset, MaxOffset,
                UseLocalPosition, UseLocalDirection, ResetOnDisable, CurrentAxis)
ENGINE_DESCRIBE(SineAxisRotation, ENGINE_OWN(TargetTransform), Axis, InitialAngle, AngleRange,
                CacheInitialRotationOnEnable, InitialRotation, ResetOnDisable)

void DrawSwingGuide(engine::Vector3 position, engine::Vector3 axis, float minOffset, float maxOffset) {
    engine::Guides::Line(position + axis * minOffset, position + axis * maxOffset, engine::Color::White);
}

void SineOscillator::TakeTimeOffsetFrom(engine::Vector3 startPosition) {
    // Replaces the TimeOffset set in the scene only when the option is on. With the default
    // weights, an object at z = 3 runs 3 seconds ahead of one at the origin.
    if (UsePositionBasedTimeOffset) TimeOffset = PhaseAt(startPosition, PositionBasedTimeOffset);
}

float SineOscillator::Swing(float min, float max, float time) const {
    // With a Period of 0.5, no offset and extremes of 0 and 5, time 0 gives the midpoint 2.5, and
    // time 0.5 is a quarter cycle and gives 5.
    return engine::Lerp(min, max, UnitSine(Period * (time + TimeOffset)));
}

void SineUpDown::ResetAndDisable() {
    // An already disabled component leaves its target alone, wherever that has been moved since.
    if (!IsEnabled()) return;
    CustomReset();
    SetEnabled(false);
}

void SineUpDown::WhenEnabled() {
    // Starting from 0 makes each enabling begin at the same point of the wave, given the same
    // TimeOffset.
    if (UseLocalTimeAccumulation) _localTime = 0;
    // With CachePositionOnlyOnce, the place of the first enabling stays the base for all later
    // ones, even if the target was left in the middle of a swing.
    if (!CachePositionOnlyOnce || !_didCachePosition) InitialPosition = Target().Position();
    _didCachePosition = true;
    // Must follow the line that sets InitialPosition. The phase therefore comes from local
    // coordinates when UseLocalPosition is on.
    TakeTimeOffsetFrom(InitialPosition);
}

void SineUpDown::EachFrame() {
    if (UseLocalTimeAccumulation) _localTime += engine::Time::Delta();
    const float height = Swing(MinYOffset, MaxYOffset, UseLocalTimeAccumulation ? _localTime : engine::Time::Now());
    Target().SetPosition(PositionOffset + InitialPosition + engine::Vector3::Up * height);
}

void SineUpDown::WhenDisabled() {
    if (OnDisableReset) CustomReset();
}

void SineAxisPosition::WhenEnabled() {
    InitialPosition = Target().Position();
    CurrentAxis = UseLocalDirection ? TargetTransform->TransformDirection(Axis) : Axis;
    TakeTimeOffsetFrom(InitialPosition);
}

void SineAxisPosition::EachFrame() {
    // Swing defaults to the global time, so copies with equal settings and offsets move in step no
    // matter when each was enabled.
    Target().SetPosition(InitialPosition + CurrentAxis * Swing(MinOffset, MaxOffset));
}

void SineAxisPosition::WhenDisabled() {
    if (ResetOnDisable) Target().SetPosition(InitialPosition);
}

void SineAxisRotation::WhenEnabled() {
    if (CacheInitialRotationOnEnable) InitialRotation = TargetTransform->LocalEuler();
    // The phase comes from the world position, although the rotation that this class writes is
    // local.
    TakeTimeOffsetFrom(TargetTransform->Position());
}

void SineAxisRotation::EachFrame() {
    // The range is relative to InitialAngle: with 10 and a range of -45 to 45, the angle runs from
    // -35 to 55.
    const float angle = InitialAngle + Swing(AngleRange.x, AngleRange.y);
    TargetTransform->SetLocalEuler(engine::Quaternion::AngleAxis(angle, Axis).EulerAngles() + InitialRotation);
}

void SineAxisRotation::WhenDisabled() {
    // Goes back to InitialRotation alone, without InitialAngle. Unless it was cached at the
    // enabling, that is the value already in the field.
    if (ResetOnDisable) TargetTransform->SetLocalEuler(InitialRotation);
}

void SineUpDown::DrawGuides(bool isSelected) {
    // Drawn around the present position, so the guide travels with a target that is already
    // swinging.
    if (isSelected) DrawSwingGuide(TargetTransform->Position(), engine::Vector3::Up, MinYOffset, MaxYOffset);
}

void SineAxisPosition::DrawGuides(bool isSelected) {
    if (isSelected) DrawSwingGuide(TargetTransform->Position(), Axis, MinOffset, MaxOffset);
}

}  // namespace vantric
