#pragma once

#include "engine/scene/scene_object.h"

namespace engine {

/// An area in its object's x-y plane.
class Collider2D : public BuiltInComponent {
public:
    bool IsTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool isTrigger);
    /// Moves the shape within the object's own space.
    Vector2 Offset() const { return _offset; }
    void SetOffset(Vector2 offset);

    /// Changes whenever the shape, the offset or the trigger switch does.
    uint32_t ShapeVersion() const { return _shapeVersion; }

protected:
    Collider2D() = default;

    /// A subclass calls it when its measures have changed.
    void Reshape() { ++_shapeVersion; }

private:
    bool _isTrigger = false;
    Vector2 _offset;
    uint32_t _shapeVersion = 1;

    ENGINE_CLASS(Collider2D, BuiltInComponent)
};

/// The inside of one or more simple polygons, wound either way.
class PolygonCollider2D : public Collider2D {
public:
    int PathCount() const { return static_cast<int>(_paths.size()); }
    /// In the object's own space, without the offset. An index out of range throws.
    const std::vector<Vector2>& GetPath(int index) const { return _paths.at(index); }
    /// The index after the last adds a path.
    void SetPath(int index, std::vector<Vector2> points);

private:
    std::vector<std::vector<Vector2>> _paths{1};

    ENGINE_CLASS(PolygonCollider2D, Collider2D)
};

}  // namespace engine
