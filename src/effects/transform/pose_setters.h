#pragma once

#include "engine/engine.h"

namespace vantric {

/// Sets a position when the scene's wiring asks, if the transform is still there.
class EffectSetTransformPosition : public engine::Component {
public:
    engine::Ref<engine::Transform> TransformToSet;
    engine::Vector3 PositionToSet;
    bool IsLocalPosition = true;

    void Execute();

    ENGINE_CLASS(EffectSetTransformPosition, engine::Component)
};

/// Sets a local scale when the scene's wiring asks.
class SetTransformScale : public engine::Component {
public:
    engine::Ref<engine::Transform> Transform;
    engine::Vector3 CustomScale = engine::Vector3::One;

    void SetScale() { SetScale(CustomScale); }
    void SetScale(engine::Vector3 scale) { Transform->SetLocalScale(scale); }

    ENGINE_CLASS(SetTransformScale, engine::Component)
};

/// Scales a transform once, so that it looks the same size under any zoom of the orthographic camera.
class ScaleTransformByCameraOrthoSize : public engine::Component {
public:
    engine::Ref<engine::Transform> TransformToScale;
    float ReferenceOrthoSizeForDefaultScale = 20;

private:
    void BeforeFirstFrame() override;

    ENGINE_CLASS(ScaleTransformByCameraOrthoSize, engine::Component)
};

/// At every enabling, turns its object further by an angle that grows with its distance from the origin.
class ObjectInitialRotationByPosition : public engine::Component {
public:
    engine::Vector3 SourcePositionScale = engine::Vector3::Forward;
    /// Degrees per unit.
    engine::Vector3 TargetRotationOffsetScale{0, 90, 0};
    /// Counts whole units only.
    bool QuantizeSourceMagnitude = false;

private:
    void WhenEnabled() override;

    ENGINE_CLASS(ObjectInitialRotationByPosition, engine::Component)
};

}  // namespace vantric
