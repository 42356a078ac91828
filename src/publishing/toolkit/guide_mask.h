#pragma once

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/pointer_handlers.h"

namespace vantric {

/// Lets the pointer through a mask where the mask's target lies, and nowhere else.
class EventPenetrate : public engine::Component, public engine::HitFilter {
public:
    engine::Ref<engine::Image> target;

    void SetTargetImage(engine::Ref<engine::Image> tg) { target = tg; }
    /// True where the mask takes the pointer: everywhere without a target, else outside the target's rectangle.
    bool IsRaycastLocationValid(engine::Vector2 sp, engine::Ref<engine::Camera> eventCamera) const;

private:
    bool AcceptsHit(engine::Vector2 screenPoint) const override { return IsRaycastLocationValid(screenPoint, {}); }

    ENGINE_CLASS(EventPenetrate, engine::Component)
};

/// How a guide mask's hole closes on its target: smoothly, or by a fixed step each frame.
enum class ChangeType { Smooth, EveryReduce };
ENGINE_ENUM(ChangeType, Smooth, EveryReduce)

/// A full-screen veil whose hole shrinks from the whole canvas onto one target element after another.
class CircleShaderController : public engine::Component {
public:
    ChangeType changeType = ChangeType::Smooth;
    /// Canvas units a frame, for `EveryReduce`.
    float unitReduce = 0;
    /// Has no effect.
    bool customCanvas = false;
    /// Empty: the canvas of the object named "Canvas".
    engine::Ref<engine::Canvas> targetCanvas;
    std::vector<engine::Ref<engine::Image>> Targets;
    int currentIndex = 0;
    engine::Ref<engine::Image> Target;
    engine::Ref<EventPenetrate> ev;

    /// Moves the hole to the next target, after the last to the first again.
    void ChangeTarget();
    /// A world point's x and y, as a point of the screen, in the canvas rectangle's own space.
    static engine::Vector2 WorldToCanvasPos(const engine::Canvas& canvas, engine::Vector3 world);

private:
    void WhenCreated() override;
    void EachFrame() override;
    void Shrink();
    void WriteHole();

    std::array<engine::Vector3, 4> _corners{};
    engine::Vector4 _center;
    float _radius = 0;
    float _currentRadius = 0;
    engine::Ref<engine::Material> _material;
    engine::Ref<engine::Canvas> _canvas;
    float _shrinkTime = 0.5f;
    float _shrinkVelocity = 0;

    ENGINE_CLASS(CircleShaderController, engine::Component)
};

}  // namespace vantric
