/*
 * Drives a veil with a round hole and decides where the veil takes the pointer. Choosing a target
 * sets the hole's centre and final radius in canvas units, and a starting radius that reaches the
 * farthest canvas corner. Each frame then shrinks the radius and writes it to the image's
 * material, which does the drawing. The hit filter on the same object is handed the same target,
 * but it tests the target's rectangle, not the circle.
 */
#include "publishing/toolkit/guide_mask.h"

#include "engine/scene/search.h"

namespace vantric {

ENGINE_DESCRIBE(EventPenetrate, target, SetTargetImage, IsRaycastLocationValid)
ENGINE_DESCRIBE(CircleShaderController, changeType, unitReduce, customCanvas, targetCanvas, Targets, currentIndex,
                Target, ev, _radius, _currentRadius, _shrinkTime, ChangeTarget)

bool EventPenetrate::IsRaycastLocationValid(engine::Vector2 sp, engine::Ref<engine::Camera>) const {
    if (!target) return true;
    const auto canvas = target->GetComponentInParent<engine::Canvas>();
    if (!canvas) return true;
    const auto& rectangle = engine::RectTransformOf(*target);
    const auto local = canvas->ScreenToLocal(rectangle, sp);
    // A screen point that cannot be converted to the target's space counts as outside, so the mask
    // takes it.
    return !local || !rectangle.LocalRect().Contains(*local);
}

engine::Vector2 CircleShaderController::WorldToCanvasPos(const engine::Canvas& canvas, engine::Vector3 world) {
    // A failed conversion gives the origin of the canvas space.
    return canvas.ScreenToLocal(canvas.GetTransform(), {world.x, world.y}).value_or(engine::Vector2{});
}

void CircleShaderController::WhenCreated() {
    currentIndex = 0;
    // Must come before the first target is chosen, because ChangeTarget passes the target on to
    // this filter.
    ev = GetComponent<EventPenetrate>();
    ChangeTarget();
}

void CircleShaderController::ChangeTarget() {
    if (Targets.empty()) {
        engine::Log::Error("CircleShaderController has no targets", this);
        return;
    }
    // The index already points to the next target, since it is raised after each choice. With
    // three targets it stands at 3 after the last one, and this returns it to 0.
    if (currentIndex >= std::ssize(Targets) || currentIndex < 0) currentIndex = 0;
    Target = Targets[currentIndex];
    if (ev) ev->SetTargetImage(Target);
    ++currentIndex;

    _canvas = targetCanvas ? targetCanvas : engine::FindNamed("Canvas")->GetComponent<engine::Canvas>();
    _corners = engine::RectTransformOf(*Target).WorldCorners();
    const engine::Vector2 lowerLeft = WorldToCanvasPos(*_canvas, _corners[0]);
    const engine::Vector2 upperRight = WorldToCanvasPos(*_canvas, _corners[2]);
    // Half the diagonal, so the circle goes round the whole rectangle: a target of 60 by 80 units
    // gets a radius of 50.
    _radius = engine::Distance(lowerLeft, upperRight) / 2;
    const engine::Vector3 middle{(_corners[0].x + _corners[3].x) / 2, (_corners[0].y + _corners[1].y) / 2, 0};
    const engine::Vector2 center = WorldToCanvasPos(*_canvas, middle);
    _center = {center.x, center.y, 0, 0};

    _material = GetComponent<engine::Image>()->Material;
    if (const auto* canvasRectangle = dynamic_cast<const engine::RectTransform*>(&_canvas->GetTransform())) {
        const engine::Rect area = canvasRectangle->LocalRect();
        const engine::Vector2 low = area.Min();
        const engine::Vector2 high = area.Max();
        for (const engine::Vector2 corner :
             {low, high, engine::Vector2{low.x, high.y}, engine::Vector2{high.x, low.y}}) {
            // The farthest corner decides, so the hole first covers the whole canvas. With the
            // centre in the middle of an 800 by 600 canvas that is 500. A larger radius left from
            // before is kept.
            _currentRadius = std::max(_currentRadius, engine::Distance(center, corner));
        }
    }
    WriteHole();
}

void CircleShaderController::EachFrame() {
    // The target is set only once the list has proved not empty, so past this check the canvas
    // that WriteHole needs has been looked up too.
    if (!Target) return;
    Shrink();
    WriteHole();
}

void CircleShaderController::Shrink() {
    if (changeType == ChangeType::EveryReduce) {
        // The step is not shortened at the end: from 105 towards 100 with a step of 10, the radius
        // stops at 95.
        if (_currentRadius > _radius) _currentRadius -= unitReduce;
        return;
    }
    // The velocity member carries the motion from frame to frame and must survive between calls.
    const float shrunk =
        engine::SmoothDamp(_currentRadius, _radius, _shrinkVelocity, _shrinkTime, engine::Time::Delta());
    if (!engine::Approximately(shrunk, _currentRadius)) _currentRadius = shrunk;
}

void CircleShaderController::WriteHole() {
    if (!_material) {
        engine::Log::Error("CircleShaderController needs its image to wear the mask's material", this);
        return;
    }
    _material->SetVector("_Center", _center);
    _material->SetFloat("_Slider", _currentRadius);
    // Where the canvas lies on the screen, so that the veil can find its canvas units.
    const engine::Vector2 origin = _canvas->WorldToScreen(_canvas->GetTransform().Position());
    _material->SetVector("_CanvasPlace", {origin.x, origin.y, _canvas->ScaleFactor(), 0});
}

}  // namespace vantric
