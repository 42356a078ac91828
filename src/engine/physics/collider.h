#pragma once

#include <memory>

#include "engine/math/shapes.h"
#include "engine/physics/physics_scene.h"

namespace engine {

class Mesh;
class Rigidbody;
class Shape;
struct Fixture;

/// A volume that bodies bump into, or, as a trigger, that only reports what is in it. It follows its transform, scale
/// included, and belongs to the nearest Rigidbody on or above its object. Disabled, it is gone at once.
class Collider : public BuiltInComponent {
public:
    /// 0 is ice. Two colliders rub with the mean of theirs.
    float Friction = 0.6f;
    /// 0..1. Two colliders bounce with the greater of theirs.
    float Bounciness = 0;

    ~Collider() override;

    bool IsTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool isTrigger);
    /// In the object's own space.
    Vector3 Center() const { return _center; }
    void SetCenter(Vector3 center);

    /// The nearest active body on or above the object; empty when there is none.
    Ref<Rigidbody> AttachedBody() const;

    // These two are in world space, and answer for a disabled collider too.
    Bounds WorldBounds() const;
    /// A point inside the collider is its own closest point.
    Vector3 ClosestPoint(Vector3 point) const;

    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenMoved() override;
    void WhenReparented() override;
    void WhenLayerChanged() override;

protected:
    Collider();

    /// A subclass calls it when its measures have changed.
    void Reshape();

private:
    friend struct Body;
    friend struct Fixture;
    friend class Rigidbody;

    virtual void BuildShape(Shape& shape, Vector3 scale) const = 0;
    /// Has the body, the layer and the trigger switch looked at anew.
    void Refile();
    template <class Question>
    auto AskShape(Question question) const;

    bool _isTrigger = false;
    Vector3 _center;
    PhysicsMembership _membership;
    std::unique_ptr<Fixture> _fixture;

    ENGINE_CLASS(Collider, BuiltInComponent)
};

/// A box along the object's axes.
class BoxCollider : public Collider {
public:
    Vector3 Size() const { return _size; }
    void SetSize(Vector3 size);

private:
    void BuildShape(Shape& shape, Vector3 scale) const override;

    Vector3 _size = Vector3::One;

    ENGINE_CLASS(BoxCollider, Collider)
};

/// A ball. It stays round: the largest of the three scales counts.
class SphereCollider : public Collider {
public:
    float Radius() const { return _radius; }
    void SetRadius(float radius);

private:
    void BuildShape(Shape& shape, Vector3 scale) const override;

    float _radius = 0.5f;

    ENGINE_CLASS(SphereCollider, Collider)
};

/// The axis of its object along which a capsule lies.
enum class CapsuleAxis { X, Y, Z };
ENGINE_ENUM(CapsuleAxis, X, Y, Z)

/// A cylinder with round ends.
class CapsuleCollider : public Collider {
public:
    float Radius() const { return _radius; }
    void SetRadius(float radius);
    /// From tip to tip.
    float Height() const { return _height; }
    void SetHeight(float height);
    CapsuleAxis Axis() const { return _axis; }
    void SetAxis(CapsuleAxis axis);

private:
    void BuildShape(Shape& shape, Vector3 scale) const override;

    float _radius = 0.5f;
    float _height = 2;
    CapsuleAxis _axis = CapsuleAxis::Y;

    ENGINE_CLASS(CapsuleCollider, Collider)
};

/// The triangles of a mesh, or the convex hull around them. On a dynamic body it is always the hull.
class MeshCollider : public Collider {
public:
    Ref<Mesh> SharedMesh() const { return _mesh; }
    /// Rebuilds the shape, also for the mesh that it has already: that is how to tell it of edited vertices.
    void SetSharedMesh(Ref<Mesh> mesh);
    bool IsConvex() const { return _isConvex; }
    void SetIsConvex(bool isConvex);

private:
    void BuildShape(Shape& shape, Vector3 scale) const override;

    Ref<Mesh> _mesh;
    bool _isConvex = false;

    ENGINE_CLASS(MeshCollider, Collider)
};

}  // namespace engine
