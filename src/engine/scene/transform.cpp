/*
 * Stores a pose relative to the parent and derives the world pose from it on demand. Setters in
 * world space convert their value through the parent and end in the local setters, which store it
 * and call MarkStale. That marks the whole subtree and tells the components; the next read of a
 * matrix or world rotation runs Recompute, which brings stale ancestors up to date first.
 */
#include "engine/scene/transform.h"

#include "engine/reflect/require_finite.h"
#include "engine/scene/internal/scene.h"

namespace engine {

ENGINE_DESCRIBE(Transform, ENGINE_STORED(LocalPosition, _localPosition), ENGINE_STORED(LocalRotation, _localRotation),
                ENGINE_STORED(LocalScale, _localScale), LocalEuler, Position, Rotation, Euler, LossyScale, Forward,
                Right, Up, Parent, ENGINE_OVERLOAD(SetParent, Ref<Transform>), ChildCount, SiblingIndex,
                ENGINE_OVERLOAD(Translate, Vector3), ENGINE_OVERLOAD(Rotate, Vector3), ENGINE_OVERLOAD(LookAt, Vector3))

void Transform::SetLocalPosition(Vector3 position) {
    _localPosition = RequireFinite(position, "position");
    MarkStale();
}

void Transform::SetLocalRotation(Quaternion rotation) {
    // The check takes three numbers, so z and w share one. An infinity or NaN in either leaves the
    // sum not finite; even opposite infinities add up to NaN.
    RequireFinite({rotation.x, rotation.y, rotation.z + rotation.w}, "rotation");
    _localRotation = rotation.Normalized();
    MarkStale();
}

void Transform::SetLocalScale(Vector3 scale) {
    _localScale = RequireFinite(scale, "scale");
    MarkStale();
}

Vector3 Transform::Position() const {
    // A top-level object's position is its own: no matrix needs building for it.
    return ParentOrNull() ? LocalToWorld().Translation() : LocalPosition();
}

void Transform::SetPosition(Vector3 position) {
    const Transform* parent = ParentOrNull();
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

Quaternion Transform::Rotation() const {
    if (_isStale) Recompute();
    return _worldRotation;
}

void Transform::SetRotation(Quaternion rotation) {
    const Transform* parent = ParentOrNull();
    // Undoes the parent's turn, so that parent rotation times local rotation gives the wanted
    // world rotation again.
    SetLocalRotation(parent ? parent->Rotation().Inverse() * rotation : rotation);
}

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vector3 Transform::LossyScale() const {
    if (!ParentOrNull()) return _localScale;
    const auto& columns = LocalToWorld().Columns;
    // Each column is a local axis as it appears in the world. Measuring it along the object's own
    // turned axis, rather than taking its length, keeps the sign: a local scale of -2 on x under
    // an unscaled parent reads -2, not 2. Any skew is dropped.
    return {Dot(columns[0].XYZ(), Right()), Dot(columns[1].XYZ(), Up()), Dot(columns[2].XYZ(), Forward())};
}

void Transform::Translate(Vector3 offset, Space space) {
    SetPosition(Position() + (space == Space::Self ? TransformDirection(offset) : offset));
}

void Transform::Rotate(Quaternion turn, Space space) {
    if (space == Space::Self) {
        // Multiplied on the right, the turn is about the object's own axes and needs no parent; on
        // the left, as below, it is about the world's.
        SetLocalRotation(_localRotation * turn);
    } else {
        SetRotation(turn * Rotation());
    }
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
    const Quaternion turn = Quaternion::AngleAxis(degrees, axis);
    // Both arguments are worked out before either is set. Half a turn about the y axis through (1,
    // 0, 0) takes an object from (3, 0, 0) to (-1, 0, 0).
    SetPositionAndRotation(point + turn * (Position() - point), turn * Rotation());
}

void Transform::LookAt(Vector3 point, Vector3 up) {
    const Vector3 direction = point - Position();
    if (direction.Length() >= MinimumLength) SetRotation(Quaternion::LookRotation(direction, up));
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    return InverseTransformVector(world - Position());
}

Vector3 Transform::InverseTransformVector(Vector3 world) const {
    // Level by level rather than through the inverse matrix, so that one flattened axis spares the others.
    const Transform* parent = ParentOrNull();
    // The parent's call comes first, so turns and scales are undone from the root down, the
    // reverse of how they were applied.
    return Unscale(_localRotation.Inverse() * (parent ? parent->InverseTransformVector(world) : world), _localScale);
}

void Transform::SetParent(Ref<Transform> parent, Keep keep) {
    if (parent.Get() == ParentOrNull()) return;
    // IsChildOf is true of the object itself, so this also refuses making it its own parent.
    if (parent && parent->IsChildOf(*this)) throw Error("an object cannot become its own descendant");

    // The world pose has to be read before Place, because afterwards it would be worked out under
    // the new parent.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = LossyScale();
    auto& scene = GetSystem<Scene>();
    scene.Place(GetSceneObject(), parent ? &parent->GetSceneObject() : nullptr);
    if (keep == Keep::WorldPose) {
        SetPositionAndRotation(position, rotation);
        // With a local scale of one, LossyScale measures what the new parents contribute along the
        // object's axes, so the rotation must be set already. Keeping a world scale of 6 under a
        // parent of scale 2 measures 2 and stores 3.
        SetLocalScale(Vector3::One);
        SetLocalScale(Unscale(scale, LossyScale()));
    }
    scene.FinishReparenting(GetSceneObject());
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    return this == &ancestor || (ParentOrNull() && ParentOrNull()->IsChildOf(ancestor));
}

int Transform::ChildCount() const {
    return GetSceneObject()._children.Count();
}

Transform& Transform::Child(int index) const {
    return GetSceneObject()._children.At(index).GetTransform();
}

std::vector<Ref<Transform>> Transform::Children() const {
    std::vector<Ref<Transform>> children;
    GetSceneObject()._children.ForEach([&](const SceneObject& child) { children.emplace_back(child.GetTransform()); });
    return children;
}

Ref<Transform> Transform::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    // "A/B" looks up "A" here and leaves "B" to that child. Only the one child returned is
    // followed; there is no second try with another of the same name.
    const SceneObject* child = GetSceneObject()._children.FindNamed(path.substr(0, slash));
    if (!child) return {};
    if (slash == std::string_view::npos) return child->GetTransform();
    return child->GetTransform().Find(path.substr(slash + 1));
}

int Transform::SiblingIndex() const {
    const SceneObject& object = GetSceneObject();
    return object._siblings ? object._siblings->IndexOf(object) : 0;
}

void Transform::SetSiblingIndex(int index) {
    SceneObject& object = GetSceneObject();
    if (object._siblings) object._siblings->MoveTo(object, index);
}

Transform* Transform::ParentOrNull() const {
    const SceneObject* parent = GetSceneObject()._parent;
    return parent ? &parent->GetTransform() : nullptr;
}

void Transform::MarkStale() {
    // A stale transform has only stale ones below it, so the walk can stop here. Repeated moves
    // with no read between them thus cost one walk and call WhenMoved once. The mark is set before
    // the children are visited, because their hooks may read a world pose that depends on this
    // one.
    if (std::exchange(_isStale, true)) return;
    const SceneObject& object = GetSceneObject();
    object._children.ForEach([](const SceneObject& child) { child.GetTransform().MarkStale(); });
    if (!object.MayOverride(Hook::WhenMoved)) return;
    for (Component* component : object.Components()) {
        if (component->Overrides(Hook::WhenMoved)) component->WhenMoved();
    }
}

void Transform::Recompute() const {
    // Asks the virtual LocalPosition, not the field, since a subclass may work its position out.
    _localToWorld = Matrix4::FromPose(LocalPosition(), _localRotation, _localScale);
    _worldRotation = _localRotation;
    if (const Transform* parent = ParentOrNull()) {
        // This must precede the next line: LocalToWorld refreshes a stale parent, and only then is
        // its _worldRotation current.
        _localToWorld = parent->LocalToWorld() * _localToWorld;
        _worldRotation = parent->_worldRotation * _localRotation;
    }
    _isStale = false;
}

}  // namespace engine
