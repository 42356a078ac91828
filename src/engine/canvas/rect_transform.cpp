/*
 * Derives an element's size and position on demand from its anchors, pivot, anchored position and
 * size delta. Nothing derived is stored: `ParentRect` asks the parent, which may ask its own, so a
 * resized ancestor shows at the next query. A parent with a plain transform counts as a point at
 * its origin. The setters go through `Change`, which marks the transform stale.
 */
#include "engine/canvas/rect_transform.h"

#include "engine/scene/scene_object.h"

namespace engine {

ENGINE_DESCRIBE(RectTransform, ENGINE_STORED(AnchorMin, _anchorMin), ENGINE_STORED(AnchorMax, _anchorMax),
                ENGINE_STORED(Pivot, _pivot), ENGINE_STORED(AnchoredPosition, _anchoredPosition),
                ENGINE_STORED(SizeDelta, _sizeDelta), Size, LocalRect)

Rect RectTransform::LocalRect() const {
    const Vector2 size = Size();
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    const Rect rect = LocalRect();
    const Vector2 min = rect.Min();
    const Vector2 max = rect.Max();
    return {TransformPoint({min.x, min.y, 0}), TransformPoint({min.x, max.y, 0}), TransformPoint({max.x, max.y, 0}),
            TransformPoint({max.x, min.y, 0})};
}

// The anchored position is the only record of x and y, so the two positions cannot disagree. The base keeps z.
Vector3 RectTransform::LocalPosition() const {
    return ToVector3(AnchorPoint() + _anchoredPosition, Transform::LocalPosition().z);
}

void RectTransform::SetLocalPosition(Vector3 position) {
    Transform::SetLocalPosition(position);
    // Taking the anchor point off here is the inverse of `LocalPosition`, which adds it again. The
    // x and y given to the base are not read back.
    SetAnchoredPosition(position.XY() - AnchorPoint());
}

void RectTransform::Change(Vector2& field, Vector2 value) {
    // The check comes before the assignment, so a refused value leaves the field as it was.
    if (!ToVector3(value).IsFinite()) throw Error("a rectangle that is not finite was refused");
    if (std::exchange(field, value) != value) MarkStale();
}

Vector2 RectTransform::AnchorSpan() const {
    // Coinciding anchors spare the walk up through the parents. Otherwise, anchors at 0 and 1 in a
    // parent 200 wide span 200, and a size delta of -20 makes the element 180 wide.
    return _anchorMin == _anchorMax ? Vector2::Zero : Scale(_anchorMax - _anchorMin, ParentRect().Size());
}

Vector2 RectTransform::AnchorPoint() const {
    const Rect parent = ParentRect();
    // The pivot's fraction is taken between the anchors. In a parent from -100 to 100, anchors at
    // 0 and 0.5 with a pivot of 0.5 give 0.25 of the width, which is -50.
    return parent.Min() + Scale(_anchorMin + Scale(_anchorMax - _anchorMin, _pivot), parent.Size());
}

Rect RectTransform::ParentRect() const {
    const Transform* parent = ParentOrNull();
    return parent ? LocalRectOf(*parent) : Rect{};
}

RectTransform& RectTransformOf(const SceneMember& member) {
    auto* rect = CastTo<RectTransform>(&member.GetTransform());
    if (!rect) throw Error(Shown(member.Path(), LongestPath) + " needs a RectTransform");
    return *rect;
}

Rect LocalRectOf(const SceneMember& member) {
    const auto* rect = CastTo<RectTransform>(&member.GetTransform());
    return rect ? rect->LocalRect() : Rect{};
}

}  // namespace engine
