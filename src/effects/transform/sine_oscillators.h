#pragma once

#include "effects/transform/transform_pose.h"
#include "engine/render/guides.h"

namespace vantric {

/// The guide of an oscillator that moves along an axis.
void DrawSwingGuide(engine::Vector3 position, engine::Vector3 axis, float minOffset, float maxOffset);

/// The base of the oscillators whose sine may take its phase from where they stand.
class SineOscillator : public engine::Component {
public:
    /// Cycles per second, in spite of its name.
    float Period = 1;
    bool UsePositionBasedTimeOffset = false;
    /// Seconds of offset per unit along each axis.
    engine::Vector3 PositionBasedTimeOffset = engine::Vector3::Forward;
    float TimeOffset = 0;

protected:
    SineOscillator() = default;

    void TakeTimeOffsetFrom(engine::Vector3 startPosition);
    /// The wave's value between its two extremes.
    float Swing(float min, float max, float time = engine::Time::Now()) const;

    ENGINE_CLASS(SineOscillator, engine::Component)
};

/// Bobs a transform above the place where it was enabled.
class SineUpDown : public SineOscillator, public engine::GuideSource {
public:
    engine::Ref<engine::Transform> TargetTransform;
    engine::Vector3 PositionOffset;
    engine::Vector3 InitialPosition;
    float MinYOffset = 0;
    float MaxYOffset = 5;
    bool UseLocalPosition = false;
    bool CachePositionOnlyOnce = false;
    bool OnDisableReset = false;
    /// Counts time from each enabling, not from the start of the game.
    bool UseLocalTimeAccumulation = false;

    void CustomReset() { Target().SetPosition(PositionOffset + InitialPosition); }
    void ResetAndDisable();
    void ExternalComponentReset() { TargetTransform = GetTransform(); }

private:
    void DrawGuides(bool isSelected) override;
    void WhenEnabled() override;
    void EachFrame() override;
    void WhenDisabled() override;
    TransformPose Target() const { return {TargetTransform, UseLocalPosition}; }

    bool _didCachePosition = false;
    float _localTime = 0;

    ENGINE_CLASS(SineUpDown, SineOscillator)
};

/// Sways a transform along an axis from the place where it was enabled.
class SineAxisPosition : public SineOscillator, public engine::GuideSource {
public:
    engine::Ref<engine::Transform> TargetTransform;
    engine::Vector3 InitialPosition;
    engine::Vector3 Axis = engine::Vector3::Right;
    float MinOffset = 0;
    float MaxOffset = 5;
    bool UseLocalPosition = false;
    /// Takes `Axis` in the target's axes as they are at the enabling.
    bool UseLocalDirection = false;
    bool ResetOnDisable = false;
    engine::Vector3 CurrentAxis;

private:
    void DrawGuides(bool isSelected) override;
    void WhenEnabled() override;
    void EachFrame() override;
    void WhenDisabled() override;
    TransformPose Target() const { return {TargetTransform, UseLocalPosition}; }

    ENGINE_CLASS(SineAxisPosition, SineOscillator)
};

/// Rocks a transform about an axis.
class SineAxisRotation : public SineOscillator {
public:
    engine::Ref<engine::Transform> TargetTransform;
    engine::Vector3 Axis = engine::Vector3::Forward;
    float InitialAngle = 0;
    engine::Vector2 AngleRange{-45, 45};
    bool CacheInitialRotationOnEnable = false;
    /// Euler angles, added to the swing's one by one.
    engine::Vector3 InitialRotation;
    bool ResetOnDisable = false;

private:
    void WhenEnabled() override;
    void EachFrame() override;
    void WhenDisabled() override;

    ENGINE_CLASS(SineAxisRotation, SineOscillator)
};

}  // namespace vantric
