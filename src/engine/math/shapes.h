#pragma once

#include <optional>

#include "engine/math/matrix.h"

namespace engine {

/// An upright rectangle: its lower left corner and its size.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {x + width, y + height}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Center() const { return Min() + Size() / 2; }
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    constexpr bool operator==(const Rect&) const = default;
};

/// A box along the axes.
struct Bounds {
    Vector3 Center;
    Vector3 Size;

    static constexpr Bounds FromCorners(Vector3 min, Vector3 max) { return {(min + max) / 2, max - min}; }

    constexpr Vector3 Extents() const { return Size / 2; }
    constexpr Vector3 Min() const { return Center - Extents(); }
    constexpr Vector3 Max() const { return Center + Extents(); }

    bool Contains(Vector3 point) const { return ClosestPoint(point) == point; }
    Vector3 ClosestPoint(Vector3 point) const { return engine::Min(engine::Max(point, Min()), Max()); }
    void Include(Vector3 point) { Include(Bounds{point, {}}); }
    void Include(const Bounds& other);
    /// The smallest box along the axes that holds this one after `matrix`.
    Bounds Transformed(const Matrix4& matrix) const;
};

/// A half line. Its direction has length 1.
struct Ray {
    Vector3 Origin;
    Vector3 Direction = Vector3::Forward;

    Ray() = default;
    Ray(Vector3 origin, Vector3 direction) : Origin(origin), Direction(direction.Normalized()) {}

    constexpr Vector3 PointAt(float distance) const { return Origin + Direction * distance; }
};

/// An endless plane through a point.
struct Plane {
    Vector3 Normal = Vector3::Up;
    Vector3 Point;

    /// The distance along the ray at which it meets the plane, if it does.
    std::optional<float> Raycast(const Ray& ray) const;
};

}  // namespace engine
