#pragma once

#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "engine/render/guides.h"
#include "engine/render/ribbon_renderer.h"

// Components that keep line renderers in step with the pointer or the scene.
namespace vantric {

/// Shows pointer strokes in front of a camera, each in a renderer of its own.
class LineRendererController : public engine::Component {
public:
    engine::Ref<engine::Camera> Camera;
    std::vector<engine::Ref<engine::LineRenderer>> LineRendererList;
    float PointCameraDistance = 1;
    int CurrentIndex = 0;

    /// Ignored when the strokes have used all renderers up.
    void AddPoint(engine::Vector3 screenPoint);
    void SetNewStroke() { CurrentIndex = engine::SaturatingAdd(CurrentIndex, 1); }
    void Clear();

    ENGINE_CLASS(LineRendererController, engine::Component)
};

/// The transforms that one line runs through.
struct LineTransformGroup {
    std::vector<engine::Ref<engine::Transform>> TransformList;

    ENGINE_STRUCT(LineTransformGroup)
};

/// Draws a line through each of several groups of transforms.
class LineRendererMultipleEffectController : public engine::Component, public engine::GuideSource {
public:
    void SetCanUpdate(bool canUpdate) { _canUpdate = canUpdate; }

private:
    void AfterFrame() override;
    void DrawGuides(bool isSelected) override;

    engine::Ref<engine::LineRenderer> _lineRendererPrefab;
    engine::Vector3 _offsetForAllPoints;
    std::vector<LineTransformGroup> _dataList;
    bool _canUpdate = false;
    bool _alwaysDrawGizmos = true;
    engine::Color _gizmosColor = engine::Color::Red;
    std::vector<engine::Ref<engine::LineRenderer>> _lineRendererList;

    ENGINE_CLASS(LineRendererMultipleEffectController, engine::Component)
};

/// Draws a ray up to the first surface that it meets.
class LineRendererRaycastDraw : public engine::Component {
public:
    engine::Ref<engine::Transform> CastTransform;
    engine::Ref<engine::LineRenderer> LR;
    bool InvertPointOrder = false;
    /// Else the ray goes to the transform's right.
    bool UseCustomCastVector = false;
    engine::Vector3 CustomCastVector = engine::Vector3::Down;
    engine::LayerMask Mask = engine::LayerMask::Everything;
    float MaxCastDistance = 100;
    engine::Triggers TriggerQueryMode = engine::Triggers::Ignore;

private:
    void EachPhysicsStep() override;

    ENGINE_CLASS(LineRendererRaycastDraw, engine::Component)
};

}  // namespace vantric
