#pragma once

#include "core/events/value_events.h"
#include "engine/render/camera.h"

namespace vantric {

/// Turns the pointer into the strokes of a drawing. The right button clears it, and the middle one has it recognised.
class ShapeRecognizeInputController : public engine::Component {
public:
    /// Not used by the filter.
    float MinimumDistanceBetweenPointsUnits = 0.1f;
    /// A fraction of the screen's width.
    float MinimumDistanceBetweenPointsScreenPercentageWidth = 0.02f;
    /// Skips the positions that would turn the stroke more sharply than the tolerance.
    bool UseAngleDirectionTolerance = true;
    float AngleDirectionToleranceDegrees = 30;
    int MaximumStrokeCount = 2;
    /// Else somebody calls CustomUpdate.
    bool SelfUpdate = false;
    bool AutoDetectOnLastStrokeFinished = true;
    bool AutoClearOnDetect = true;
    /// Takes input only over a collider of the mask.
    bool UseTriggerArea = false;
    engine::LayerMask TriggerAreaMask = engine::LayerMask::Everything;
    engine::Ref<engine::Camera> TriggerAreaCamera;

    /// Finished ones.
    int CurrentStrokeCount = 0;
    /// The stroke being drawn, in pixels.
    std::vector<engine::Vector2> CurrentPointList;
    engine::Vector3 LastPoint;
    float LastAngle = 0;
    bool IsPressed = false;
    float DistSqr = 0;

    engine::SceneEvent<> OnClear;
    Vector3Event OnAddPoint;
    /// True for a drawing's first stroke.
    BoolEvent OnStrokeFinished;
    engine::SceneEvent<> OnStrokeCalculate;

    void CustomUpdate();
    void Clear();
    void AddPoint(engine::Vector3 point);
    /// Ends the stroke. One of a single point does not count.
    void Release();
    void ClearStrokeData() { CurrentPointList.clear(); }
    bool IsInputScreenSpaceOK() const;

private:
    void BeforeFirstFrame() override;
    void EachFrame() override;
    void BeginStroke(engine::Vector3 pointer);
    void ContinueStroke(engine::Vector3 pointer);

    ENGINE_CLASS(ShapeRecognizeInputController, engine::Component)
};

}  // namespace vantric
