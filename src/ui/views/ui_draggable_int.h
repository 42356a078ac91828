#pragma once

#include "core/events/safe_event.h"
#include "engine/canvas/pointer_handlers.h"
#include "engine/canvas/text.h"

namespace vantric {

/// What a drag is measured by. `Both` is along the diagonal to the upper right.
enum class DistanceType { Vertical, Horizontal, Both, RadialCW };
ENGINE_ENUM(DistanceType, Vertical, Horizontal, Both, RadialCW)

/// A number that the user changes by pressing it and dragging away, or around.
class UIDraggableInt : public engine::Component, public engine::PressHandler {
public:
    float MinimumValue = 0;
    float MaximumValue = 0;
    /// The change for a drag across the whole screen.
    float ValueDeltaInWidth = 2;
    engine::Ref<engine::Text> Text;
    float CurrentValue = 0;
    SafeEvent<float> OnValueChanged;
    /// Damps short drags, by a curve that spans that fraction of the screen's width.
    bool UseDistanceCurve = false;
    engine::Curve DistanceCurve = engine::Curve::EaseInOut();
    float MaxCurveDistanceWidthPercentage = 0.5f;
    /// The change for each degree of a radial drag.
    float AnglesPerValue = 1;
    DistanceType DistanceMode = DistanceType::Horizontal;
    int DecimalCount = 2;

    void ChangeValue(float newValue);

private:
    void WhenEnabled() override;
    void WhenPointerDown(const engine::PointerEvent& event) override;
    void EachFrame() override;
    void TurnTo(engine::Vector2 pointer);
    void DragTo(engine::Vector2 pointer);
    float DistanceOf(engine::Vector2 drag) const;

    bool _isPressed = false;
    engine::Vector2 _pressedPosition;
    float _pressedValue = 0;
    engine::Vector2 _lastAppliedPosition;

    ENGINE_CLASS(UIDraggableInt, engine::Component)
};

}  // namespace vantric
