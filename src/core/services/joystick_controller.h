#pragma once

#include "engine/canvas/pointer_handlers.h"
#include "engine/engine.h"

namespace vantric {

enum class AxisOption { Both, OnlyHorizontal, OnlyVertical };
ENGINE_ENUM(AxisOption, Both, OnlyHorizontal, OnlyVertical)

/// The knob of an on-screen joystick: a child of the base, on an overlay canvas.
class JoystickController : public engine::Component, public engine::PressHandler, public engine::DragHandler {
public:
    /// In pixels.
    int MovementRange = 100;
    AxisOption AxesToUse = AxisOption::Both;
    /// Ignores drags on the knob itself.
    bool UseOnlyCustomDrag = false;
    /// The knob's offset as a share of the range. Its x is positive to the left, its y upwards.
    engine::Vector2 DeltaOffset;

    /// Takes the knob's present position as its centre.
    void CachePosition() { _startPos = GetTransform().Position(); }
    /// Moves the knob towards a screen position, in whole pixels.
    void CustomDrag(engine::Vector2 newPosition);
    void ResetDrag() { CustomDrag(_startPos.XY()); }
    /// Sets `DeltaOffset` as if the knob were at `value`.
    void UpdateVirtualAxes(engine::Vector3 value);
    /// Takes up a change of `AxesToUse`.
    void CreateVirtualAxes();

private:
    void WhenEnabled() override;
    void WhenDisabled() override { GetTransform().SetLocalPosition({}); }
    void WhenDragged(const engine::PointerEvent& event) override;
    void WhenPointerUp(const engine::PointerEvent&) override { ResetDrag(); }

    engine::Vector3 _startPos;
    bool _useX = false;
    bool _useY = false;

    ENGINE_CLASS(JoystickController, engine::Component)
};

}  // namespace vantric
