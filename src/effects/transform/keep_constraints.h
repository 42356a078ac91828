#pragma once

#include "effects/transform/chosen_moment.h"

namespace vantric {

/// The base of the components that hold a part of a local pose as they first found it.
class KeepLocalPose : public ChosenMomentBehaviour {
public:
    engine::Ref<engine::Transform> MyTransform;
    /// Else it holds late in the frame.
    bool UseUpdate = true;
    /// Else it captures at every enabling.
    bool CacheInStart = true;

    /// Writes nothing while the pose is as it should be.
    virtual void Apply() = 0;

private:
    virtual void Capture() = 0;

    void WhenEnabled() override;
    void BeforeFirstFrame() override;
    HookMoment ChosenMoment() const override { return LateIf(!UseUpdate); }
    void AtChosenMoment() override { Apply(); }

    ENGINE_CLASS(KeepLocalPose, ChosenMomentBehaviour)
};

/// Holds a local position.
class KeepLocalPosition : public KeepLocalPose {
public:
    engine::Vector3 LocalPosition;

    void Apply() override;

private:
    void Capture() override { LocalPosition = MyTransform->LocalPosition(); }

    ENGINE_CLASS(KeepLocalPosition, KeepLocalPose)
};

/// Holds a local rotation.
class KeepLocalRotation : public KeepLocalPose {
public:
    void Apply() override;

private:
    void Capture() override { _localRotation = MyTransform->LocalRotation(); }

    engine::Quaternion _localRotation;

    ENGINE_CLASS(KeepLocalRotation, KeepLocalPose)
};

/// Holds axes of the world position, in spite of its name, at values from the scene or from its creation.
class KeepLocalPositionPerAxis : public engine::Component {
public:
    engine::Ref<engine::Transform> Transform;
    engine::Vector3 CachedPosition;
    bool CachePositionInAwake = false;
    bool CacheX = true;
    bool CacheY = true;
    bool CacheZ = true;
    bool FixedX = true;
    bool FixedY = true;
    bool FixedZ = true;

private:
    void WhenCreated() override;
    void EachFrame() override { Hold(); }
    void Hold();

    ENGINE_CLASS(KeepLocalPositionPerAxis, engine::Component)
};

/// Late in each frame, holds axes of a position as they were before the first.
class KeepPosition : public engine::Component {
public:
    engine::Ref<engine::Transform> Transform;
    bool IsLocal = true;
    bool UseCustomPosition = false;
    engine::Vector3 CustomPosition;
    engine::Vector3 CachedPosition;
    bool FreezeX = true;
    bool FreezeY = true;
    bool FreezeZ = true;

private:
    void BeforeFirstFrame() override;
    void AfterFrame() override;

    ENGINE_CLASS(KeepPosition, engine::Component)
};

/// Holds axes of the world position as they were at the last enabling.
class KeepPositionAxis : public engine::Component {
public:
    engine::Ref<engine::Transform> TargetTransform;
    bool KeepX = true;
    bool KeepY = true;
    bool KeepZ = true;

private:
    void WhenEnabled() override { _cachedPosition = TargetTransform->Position(); }
    void EachFrame() override;

    engine::Vector3 _cachedPosition;

    ENGINE_CLASS(KeepPositionAxis, engine::Component)
};

/// Holds a given rotation, or the one from before the first frame.
class KeepRotation : public ChosenMomentBehaviour {
public:
    engine::Ref<engine::Transform> Transform;
    bool UseLocalRotation = false;
    bool UseLateUpdate = true;
    bool UseCustomRotation = false;
    engine::Vector3 CustomRotation;

private:
    void BeforeFirstFrame() override;
    HookMoment ChosenMoment() const override { return LateIf(UseLateUpdate); }
    void AtChosenMoment() override;

    engine::Quaternion _r;

    ENGINE_CLASS(KeepRotation, ChosenMomentBehaviour)
};

/// Holds a world scale by undoing each change of the parent's. An axis that the parent flattens is left alone.
class KeepLossyScale : public engine::Component {
public:
    engine::Ref<engine::Transform> Transform;
    engine::Vector3 LossyScaleToKeep = engine::Vector3::One;

private:
    void AfterFrame() override;

    /// The parent's.
    engine::Vector3 _lastLossyScale;

    ENGINE_CLASS(KeepLossyScale, engine::Component)
};

/// Late in each frame, brings a local position back into a box.
class ClampLocalPositionController : public engine::Component {
public:
    engine::Ref<engine::Transform> Transform;
    engine::Vector2 XRange{-1, 1};
    engine::Vector2 YRange{-1, 1};
    engine::Vector2 ZRange{-1, 1};

private:
    void AfterFrame() override;

    ENGINE_CLASS(ClampLocalPositionController, engine::Component)
};

}  // namespace vantric
