#pragma once

#include "engine/math/shapes.h"
#include "engine/scene/transform.h"

namespace engine {

/// The transform of an interface element: a rectangle that hangs from anchors in its parent's rectangle.
/// Anchors and the pivot are fractions, from (0, 0) at the lower left to (1, 1) at the upper right.
class RectTransform : public Transform {
public:
    Vector2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vector2 anchor) { Change(_anchorMin, anchor); }
    Vector2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vector2 anchor) { Change(_anchorMax, anchor); }
    /// The point of the rectangle that is its position, and about which it turns and scales.
    Vector2 Pivot() const { return _pivot; }
    void SetPivot(Vector2 pivot) { Change(_pivot, pivot); }
    /// From the anchors to the pivot.
    Vector2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vector2 position) { Change(_anchoredPosition, position); }
    /// How much larger the rectangle is than the span of its anchors: its size, where the anchors coincide.
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 delta) { Change(_sizeDelta, delta); }

    Vector2 Size() const { return AnchorSpan() + _sizeDelta; }
    void SetSize(Vector2 size) { SetSizeDelta(size - AnchorSpan()); }
    /// In its own space, where the pivot is the origin.
    Rect LocalRect() const;
    /// Lower left, upper left, upper right, lower right.
    std::array<Vector3, 4> WorldCorners() const;

    Vector3 LocalPosition() const override;
    void SetLocalPosition(Vector3 position) override;

private:
    void Change(Vector2& field, Vector2 value);
    Vector2 AnchorSpan() const;
    /// In the parent's space.
    Vector2 AnchorPoint() const;
    Rect ParentRect() const;

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _anchoredPosition;
    Vector2 _sizeDelta{100, 100};

    ENGINE_CLASS(RectTransform, Transform)
};

/// The transform of an object or of a component's object. Throws when that is a plain one.
RectTransform& RectTransformOf(const SceneMember& member);

/// The object's rectangle in its own space; a point at the origin when its transform is a plain one.
Rect LocalRectOf(const SceneMember& member);

}  // namespace engine
