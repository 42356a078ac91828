#pragma once

#include <btBulletCollisionCommon.h>

#include <variant>

#include "engine/physics/internal/bullet_math.h"
#include "engine/physics/physics.h"

namespace engine {

/// A collider's geometry at its size in the world, and where it stands. Measures of any sign or size are made usable.
class Shape {
public:
    /// How a point lies to the shape.
    struct Gap {
        /// On the surface; the point itself when that is inside.
        btVector3 Nearest;
        /// Outwards. Meaningless inside.
        btVector3 Normal;
        /// 0 or less inside.
        float Distance;
    };

    btTransform Pose = btTransform::getIdentity();

    Shape();
    ~Shape();

    void Clear();
    void MakeBox(Vector3 halfSize);
    void MakeSphere(float radius);
    void MakeCapsule(float radius, float height, CapsuleAxis axis);
    void MakeHull(std::span<const Vector3> points);
    /// Three indices a triangle; faulty triangles are left out. `uvs` may be empty.
    void MakeTriangles(std::span<const Vector3> vertices, std::span<const int> indices, std::span<const Vector2> uvs);

    /// An empty shape answers none of the questions below.
    bool IsEmpty() const { return !_current; }
    const btCollisionShape& Bullet() const { return *_current; }

    btDbvtVolume WorldBox() const { return BoxAt(Pose); }
    /// Along the shape's own axes.
    btDbvtVolume OwnBox() const { return BoxAt(btTransform::getIdentity()); }

    Gap GapTo(const btVector3& point) const;
    bool Overlaps(const Shape& other) const;
    /// Sweeps a sphere, or a ray for radius 0. Nothing is hit from inside. The hit names no collider.
    std::optional<RaycastHit> Cast(const Ray& ray, float radius, float maxDistance) const;

private:
    struct Triangles;

    btDbvtVolume BoxAt(const btTransform& pose) const;
    bool IsSphere() const { return std::holds_alternative<btSphereShape>(_convex); }
    bool IsCapsule() const;
    /// Whether one of the end spheres of `capsule` reaches into this shape. A capsule overlaps whatever one of its ends
    /// overlaps, and the test takes no iterations: it settles the usual case of a capsule standing on the ground.
    bool IsReachedByAnEndOf(const Shape& capsule) const;
    bool IsReachedBySphere(const btVector3& worldCenter, float radius) const;
    /// Visits the shape itself, or those of its triangles that reach into a box in its own space.
    template <class Visit>
    void ForEachConvexPart(const btDbvtVolume& box, Visit visit) const;
    Gap OwnGap(const btVector3& point, const btDbvtVolume& within) const;

    std::variant<std::monostate, btBoxShape, btSphereShape, btCapsuleShape, btCapsuleShapeX, btCapsuleShapeZ,
                 btConvexHullShape>
        _convex;
    std::unique_ptr<Triangles> _triangles;
    btCollisionShape* _current = nullptr;
};

}  // namespace engine
