/*
 * Holds the settings of colliders and turns their measures into shapes. While a collider is
 * enabled it owns a Fixture in the physics world; setters and transform events store the change
 * and leave a note on that fixture. Questions about the shape go through `AskShape`, which has the
 * world catch up on such notes first, or builds a passing shape when there is no fixture.
 */
#include "engine/physics/collider.h"

#include "engine/physics/internal/physics_world.h"
#include "engine/render/mesh.h"

namespace engine {

ENGINE_DESCRIBE(Collider, Friction, Bounciness, ENGINE_STORED(IsTrigger, _isTrigger), ENGINE_STORED(Center, _center),
                AttachedBody, ClosestPoint)
ENGINE_DESCRIBE(BoxCollider, ENGINE_STORED(Size, _size))
ENGINE_DESCRIBE(SphereCollider, ENGINE_STORED(Radius, _radius))
ENGINE_DESCRIBE(CapsuleCollider, ENGINE_STORED(Radius, _radius), ENGINE_STORED(Height, _height),
                ENGINE_STORED(Axis, _axis))
ENGINE_DESCRIBE(MeshCollider, ENGINE_STORED(SharedMesh, _mesh), ENGINE_STORED(IsConvex, _isConvex))

Collider::Collider() = default;
// Defined here, where Fixture is a complete type, as the `unique_ptr` needs in order to delete it.
Collider::~Collider() = default;

void Collider::SetIsTrigger(bool isTrigger) {
    if (std::exchange(_isTrigger, isTrigger) != isTrigger) Refile();
}

void Collider::SetCenter(Vector3 center) {
    _center = RequireFinite(center, "centre");
    Reshape();
}

Ref<Rigidbody> Collider::AttachedBody() const {
    Rigidbody* body = nullptr;
    const bool isFound = VisitComponents(Reach::Ancestors, Inactive::Include, [&](Component& component) {
        body = CastTo<Rigidbody>(&component);
        return body && body->IsActiveAndEnabled();
    });
    // `body` may still point at a disabled body that the visit turned down, so `isFound` decides.
    return isFound ? body : nullptr;
}

template <class Question>
auto Collider::AskShape(Question question) const {
    if (_fixture) {
        _fixture->World.CatchUp();
        return question(_fixture->Geometry);
    }
    // This shape lives only for the call, so an answer must not point into it.
    Shape shape;
    Fixture::Describe(*this, shape);
    return question(shape);
}

Bounds Collider::WorldBounds() const {
    return AskShape([&](const Shape& shape) {
        if (shape.IsEmpty()) return Bounds{GetTransform().Position(), {}};
        const btDbvtVolume box = shape.WorldBox();
        return Bounds{FromBullet(box.Center()), FromBullet(box.Lengths())};
    });
}

Vector3 Collider::ClosestPoint(Vector3 point) const {
    point = IntoRange(RequireFinite(point, "point"));
    return AskShape([&](const Shape& shape) {
        return shape.IsEmpty() ? GetTransform().Position() : FromBullet(shape.GapTo(ToBullet(point)).Nearest);
    });
}

void Collider::WhenEnabled() {
    _fixture = std::make_unique<Fixture>(_membership.Join(*this), *this);
}

void Collider::WhenDisabled() {
    // Taken before the move, which leaves `_fixture` empty. From then on setters merely store
    // their values.
    PhysicsWorld& world = _fixture->World;
    world.Retire(std::move(_fixture));
}

void Collider::WhenMoved() {
    // Tells the world's own writing of simulated poses from a move by anyone else.
    if (_fixture) _fixture->Note(_fixture->World.IsWritingTransforms() ? Fixture::Moved : Fixture::Shifted);
}

void Collider::WhenReparented() {
    Refile();
}

void Collider::WhenLayerChanged() {
    Refile();
}

void Collider::Reshape() {
    if (_fixture) _fixture->Note(Fixture::Reshaped);
}

void Collider::Refile() {
    if (_fixture) _fixture->Note(Fixture::Refiled);
}

void BoxCollider::SetSize(Vector3 size) {
    _size = size;
    Reshape();
}

void BoxCollider::BuildShape(Shape& shape, Vector3 scale) const {
    shape.MakeBox(Scale(_size, scale) / 2);
}

void SphereCollider::SetRadius(float radius) {
    _radius = radius;
    Reshape();
}

void SphereCollider::BuildShape(Shape& shape, Vector3 scale) const {
    scale = Abs(scale);
    // The signs of a mirrored scale are gone by now: a radius of 0.5 under (1, -3, 2) becomes 1.5.
    shape.MakeSphere(_radius * std::max({scale.x, scale.y, scale.z}));
}

void CapsuleCollider::SetRadius(float radius) {
    _radius = radius;
    Reshape();
}

void CapsuleCollider::SetHeight(float height) {
    _height = height;
    Reshape();
}

void CapsuleCollider::SetAxis(CapsuleAxis axis) {
    _axis = axis;
    Reshape();
}

void CapsuleCollider::BuildShape(Shape& shape, Vector3 scale) const {
    scale = Abs(scale);
    const int along = WrapIndex(static_cast<int>(_axis), 3);
    // The larger of the two cross scales keeps the capsule round. Along Y, radius 0.5 and height 2
    // under (2, 3, 1) become 1 and 6.
    const float across = std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
    shape.MakeCapsule(_radius * across, _height * scale[along], _axis);
}

void MeshCollider::SetSharedMesh(Ref<Mesh> mesh) {
    _mesh = mesh;
    Reshape();
}

void MeshCollider::SetIsConvex(bool isConvex) {
    _isConvex = isConvex;
    Reshape();
}

void MeshCollider::BuildShape(Shape& shape, Vector3 scale) const {
    // With an empty shape, `WorldBounds` and `ClosestPoint` answer with the object's position.
    if (!_mesh) return shape.Clear();
    std::vector<Vector3> vertices;
    for (const Vector3 vertex : _mesh->Vertices()) vertices.push_back(Scale(vertex, scale));

    const Ref<Rigidbody> body = AttachedBody();
    if (_isConvex || (body && !body->IsKinematic())) return shape.MakeHull(vertices);

    std::vector<int> indices = _mesh->Triangles();
    // An odd number of negative scales turns the triangles inside out. Reversing the index list
    // winds them back, as 0 1 2 becomes 2 1 0; two negative scales amount to a turn and need
    // nothing.
    const bool isMirrored = scale.x * scale.y * scale.z < 0;
    if (isMirrored) std::ranges::reverse(indices);
    shape.MakeTriangles(vertices, indices, _mesh->Uvs());
}

}  // namespace engine
