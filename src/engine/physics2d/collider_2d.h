#pragma once

#include "engine/scene/scene_object.h"

namespace engine {

class Rigidbody2D;
struct Fixture2D;

/// An area in its object's x-y plane. It follows its transform, scale included, and belongs to the nearest
/// Rigidbody2D on or above its object; without one it stands still where its transform puts it. Disabled, it is
/// gone at once.
class Collider2D : public BuiltInComponent {
public:
    ~Collider2D() override;

    bool IsTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool isTrigger);
    /// Moves the shape within the object's own space.
    Vector2 Offset() const { return _offset; }
    void SetOffset(Vector2 offset);

    /// Changes whenever the shape, the offset or the trigger switch does.
    uint32_t ShapeVersion() const { return _shapeVersion; }
    /// The nearest active body on or above the object; empty when there is none.
    Ref<Rigidbody2D> AttachedBody() const;

    /// Convex outlines in the object's own space, offset included, wound anticlockwise. A circle gives none.
    virtual std::vector<std::vector<Vector2>> ConvexPieces() const = 0;
    /// The radius of a circle in the object's own space; 0 for any other shape.
    virtual float CircleRadius() const { return 0; }

    void WhenEnabled() override;
    void WhenDisabled() override;

protected:
    Collider2D();

    /// A subclass calls it when its measures have changed.
    void Reshape();

private:
    friend struct Fixture2D;

    bool _isTrigger = false;
    Vector2 _offset;
    uint32_t _shapeVersion = 1;
    std::unique_ptr<Fixture2D> _fixture;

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

    /// The triangles of every path.
    std::vector<std::vector<Vector2>> ConvexPieces() const override;

private:
    std::vector<std::vector<Vector2>> _paths{1};

    ENGINE_CLASS(PolygonCollider2D, Collider2D)
};

/// A rectangle along the object's axes.
class BoxCollider2D : public Collider2D {
public:
    Vector2 Size() const { return _size; }
    void SetSize(Vector2 size);

    std::vector<std::vector<Vector2>> ConvexPieces() const override;

private:
    Vector2 _size = Vector2::One;

    ENGINE_CLASS(BoxCollider2D, Collider2D)
};

/// A disc. The larger of the object's x and y scales counts.
class CircleCollider2D : public Collider2D {
public:
    float Radius() const { return _radius; }
    void SetRadius(float radius);

    std::vector<std::vector<Vector2>> ConvexPieces() const override { return {}; }
    float CircleRadius() const override { return _radius; }

private:
    float _radius = 0.5f;

    ENGINE_CLASS(CircleCollider2D, Collider2D)
};

}  // namespace engine
