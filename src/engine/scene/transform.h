#pragma once

#include "engine/math/matrix.h"
#include "engine/scene/component.h"

namespace engine {

/// Whose axes a direction or a turn is given in.
enum class Space { World, Self };
ENGINE_ENUM(Space, World, Self)

/// Which pose stays as it is when an object gets another parent.
enum class Keep { WorldPose, LocalPose };

/// An object's pose and its place in the hierarchy. Members without "Local" in their name are in world space.
/// A position, rotation or scale that is not finite is refused with an exception.
class Transform : public BuiltInComponent {
public:
    virtual Vector3 LocalPosition() const { return _localPosition; }
    virtual void SetLocalPosition(Vector3 position);
    Quaternion LocalRotation() const { return _localRotation; }
    void SetLocalRotation(Quaternion rotation);
    Vector3 LocalEuler() const { return _localRotation.EulerAngles(); }
    void SetLocalEuler(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vector3 scale);

    Vector3 Position() const;
    void SetPosition(Vector3 position);
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);
    Vector3 Euler() const { return Rotation().EulerAngles(); }
    void SetEuler(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);
    /// The scale in the world, as nearly as three numbers can say it under a turned and stretched parent.
    Vector3 LossyScale() const;

    Vector3 Forward() const { return Rotation() * Vector3::Forward; }
    Vector3 Right() const { return Rotation() * Vector3::Right; }
    Vector3 Up() const { return Rotation() * Vector3::Up; }
    void SetForward(Vector3 direction) { SetRotation(Quaternion::LookRotation(direction)); }
    void SetRight(Vector3 direction) { SetRotation(Quaternion::FromTo(Vector3::Right, direction)); }
    void SetUp(Vector3 direction) { SetRotation(Quaternion::FromTo(Vector3::Up, direction)); }

    void Translate(Vector3 offset, Space space = Space::Self);
    void Rotate(Vector3 degrees, Space space = Space::Self) { Rotate(Quaternion::Euler(degrees), space); }
    void Rotate(Quaternion turn, Space space = Space::Self);
    void RotateAround(Vector3 point, Vector3 axis, float degrees);
    /// Does nothing when the point is the own position.
    void LookAt(Vector3 point, Vector3 up = Vector3::Up);

    const Matrix4& LocalToWorld() const {
        if (_isStale) Recompute();
        return _localToWorld;
    }

    // A point is moved, turned and scaled; a vector turned and scaled; a direction only turned.
    Vector3 TransformPoint(Vector3 local) const { return LocalToWorld().TransformPoint(local); }
    Vector3 TransformVector(Vector3 local) const { return LocalToWorld().TransformVector(local); }
    Vector3 TransformDirection(Vector3 local) const { return Rotation() * local; }
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 InverseTransformVector(Vector3 world) const;
    Vector3 InverseTransformDirection(Vector3 world) const { return Rotation().Inverse() * world; }

    Ref<Transform> Parent() const { return ParentOrNull(); }
    /// An empty `parent` is the scene's top. The object becomes the last child. Throws for one of its own descendants.
    void SetParent(Ref<Transform> parent, Keep keep = Keep::WorldPose);
    /// True of the transform itself too.
    bool IsChildOf(const Transform& ancestor) const;

    int ChildCount() const;
    /// Throws for an index out of range.
    Transform& Child(int index) const;
    /// A snapshot, safe to walk while the hierarchy changes.
    std::vector<Ref<Transform>> Children() const;
    /// The descendant at "Child/Grandchild", active or not; empty when there is none.
    Ref<Transform> Find(std::string_view path) const;

    int SiblingIndex() const;
    /// The index is clamped.
    void SetSiblingIndex(int index);

protected:
    Transform* ParentOrNull() const;
    /// A subclass calls this when anything changes from which it works out its local position.
    void MarkStale();

private:
    friend class Scene;

    void Recompute() const;

    Vector3 _localPosition;
    Quaternion _localRotation;
    Vector3 _localScale = Vector3::One;

    // The world pose is worked out when it is read. Everything below a stale transform is stale too.
    mutable bool _isStale = true;
    mutable Quaternion _worldRotation;
    mutable Matrix4 _localToWorld;

    ENGINE_CLASS(Transform, BuiltInComponent)
};

}  // namespace engine
