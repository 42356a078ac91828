#pragma once

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/render/mesh_renderer.h"

namespace vantric {

/// One part of a racer's model that swells with fat: its scale runs from the first size to the second as the
/// inflation goes from 0 to 1, and on beyond.
struct TransformScaleBone {
    engine::Ref<engine::Transform> ScaleTransform;
    engine::Vector3 ScaleRangeMin = engine::Vector3::One;
    engine::Vector3 ScaleRangeMax = engine::Vector3::One;
    /// Shrinks as the others swell.
    bool IsInvertedValue = false;

    ENGINE_STRUCT(TransformScaleBone)
};

/// A way of showing a racer's fat. The value eases towards its target and is not clamped: above 1 it extrapolates.
class PaunchRallyViewInflationBase : public engine::Component {
public:
    /// Per second.
    float ValueInterpolationSpeed = 1;

    void SetValue(float value) { _targetValue = value; }
    float Value() const { return _value; }
    /// One step of easing, then the look follows.
    void DoUpdate();

protected:
    virtual void RefreshInternalValue(float value) = 0;

private:
    float _targetValue = 0;
    float _value = 0;

    ENGINE_CLASS(PaunchRallyViewInflationBase, engine::Component)
};

/// Swells by scaling bones, and moves one offset with them.
class PaunchRallyViewInflationBone : public PaunchRallyViewInflationBase {
public:
    std::vector<TransformScaleBone> Bones;
    engine::Ref<engine::Transform> OffsetTransform;
    /// Where the offset sits at inflation 1; at 0 it sits where it was made.
    engine::Vector3 OffsetMax;

protected:
    void RefreshInternalValue(float value) override;

private:
    void WhenCreated() override;

    engine::Vector3 _offsetMin;

    ENGINE_CLASS(PaunchRallyViewInflationBone, PaunchRallyViewInflationBase)
};

/// Swells by a blend shape and a uniform scale.
class PaunchRallyViewInflationFat : public PaunchRallyViewInflationBase {
public:
    engine::Ref<engine::MeshRenderer> Renderer;
    /// The weight of blend shape 0 at inflation 0 and 1.
    engine::Vector2 FatRange{0, 1};
    engine::Ref<engine::Transform> ScaleTransform;
    engine::Vector2 ScaleRange{1, 2};

protected:
    void RefreshInternalValue(float value) override;

    ENGINE_CLASS(PaunchRallyViewInflationFat, PaunchRallyViewInflationBase)
};

/// A racer's visible model: it swells with fat, runs with speed, punches, cheers, and bounces off when it falls.
class PaunchRallyCharacterViewController : public engine::Component {
public:
    /// Which of its inflation looks every racer takes; the race sets it for each level.
    static inline engine::PerWorld<int> InflationEffectIndex{0};

    /// Float "Speed", triggers "Win" and "Punch"; layer 1 holds the punch.
    engine::Ref<engine::Animator> Animator;
    engine::Ref<PaunchRallyViewInflationBase> InflationEffect;
    std::vector<engine::Ref<PaunchRallyViewInflationBase>> InflationEffects;
    engine::Ref<engine::SceneObject> BounceVfx;
    std::vector<engine::Ref<engine::AudioClip>> BounceClipList;
    engine::Ref<engine::AudioSource> BounceSfx;
    /// The slope of the fat-to-inflation curve.
    float AtanFactor = 0.32491f;
    /// What the inflation approaches as fat grows without end.
    float MaxFat = 5;

    /// MaxFat·(2/π)·atan(AtanFactor·fat) becomes the inflation's target.
    void SetFat(float fat);
    /// 0 standing, 1 at top speed.
    void SetSpeed(float speed);
    /// The model keeps its last pose, sounds, and leaves a puff behind.
    void Bounce();
    void Win();
    /// The punch layer weighs in for one second of game time.
    void Punch();

private:
    void WhenCreated() override;
    void EachFrame() override;

    ENGINE_CLASS(PaunchRallyCharacterViewController, engine::Component)
};

}  // namespace vantric
