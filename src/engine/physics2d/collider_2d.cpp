/*
 * Holds the measures of 2D colliders and cuts their shapes into convex pieces. A change of measure
 * raises a version number; the Fixture2D made on enabling compares it with the version it last
 * built when the physics step comes, so several changes before a step cost one rebuild.
 */
#include "engine/physics2d/collider_2d.h"

#include "engine/math/polygon.h"
#include "engine/physics2d/internal/physics2d_world.h"

namespace engine {

ENGINE_DESCRIBE(Collider2D, ENGINE_STORED(IsTrigger, _isTrigger), ENGINE_STORED(Offset, _offset), AttachedBody)
ENGINE_DESCRIBE(PolygonCollider2D, ENGINE_FIELD("Paths", _paths), PathCount, GetPath, SetPath)
ENGINE_DESCRIBE(BoxCollider2D, ENGINE_STORED(Size, _size))
ENGINE_DESCRIBE(CircleCollider2D, ENGINE_STORED(Radius, _radius))

Collider2D::Collider2D() = default;
// Defined here, where Fixture2D is a complete type, as the unique_ptr that holds it needs one to
// delete it.
Collider2D::~Collider2D() = default;

void Collider2D::SetIsTrigger(bool isTrigger) {
    if (std::exchange(_isTrigger, isTrigger) != isTrigger) Reshape();
}

void Collider2D::SetOffset(Vector2 offset) {
    _offset = offset;
    Reshape();
}

Ref<Rigidbody2D> Collider2D::AttachedBody() const {
    for (const Transform* at = &GetTransform(); at; at = at->Parent().Get()) {
        const auto body = at->GetComponent<Rigidbody2D>();
        if (body && body->IsActiveAndEnabled()) return body;
    }
    return nullptr;
}

void Collider2D::WhenEnabled() {
    _fixture = std::make_unique<Fixture2D>(GetSystem<Physics2DWorld>(), *this);
}

void Collider2D::WhenDisabled() {
    _fixture.reset();
}

void Collider2D::Reshape() {
    ++_shapeVersion;
}

void PolygonCollider2D::SetPath(int index, std::vector<Vector2> points) {
    // With one path, index 1 adds a second, while index 2 adds nothing and throws in at().
    if (index == PathCount()) _paths.emplace_back();
    _paths.at(index) = std::move(points);
    Reshape();
}

std::vector<std::vector<Vector2>> PolygonCollider2D::ConvexPieces() const {
    std::vector<std::vector<Vector2>> pieces;
    for (const auto& path : _paths) {
        if (path.size() < 3) continue;
        const std::vector<int> corners = Triangulate(path);
        // Each three indices in a row name the corners of one triangle.
        for (size_t i = 0; i + 2 < corners.size(); i += 3) {
            pieces.push_back(
                {path[corners[i]] + Offset(), path[corners[i + 1]] + Offset(), path[corners[i + 2]] + Offset()});
        }
    }
    return pieces;
}

void BoxCollider2D::SetSize(Vector2 size) {
    _size = size;
    Reshape();
}

std::vector<std::vector<Vector2>> BoxCollider2D::ConvexPieces() const {
    // A size of (2, 1) with an offset of (1, 0) gives (0, -0.5), (2, -0.5), (2, 0.5) and (0, 0.5).
    const Vector2 half = _size * 0.5f;
    const Vector2 c = Offset();
    return {{c + Vector2{-half.x, -half.y}, c + Vector2{half.x, -half.y}, c + half, c + Vector2{-half.x, half.y}}};
}

void CircleCollider2D::SetRadius(float radius) {
    _radius = radius;
    Reshape();
}

}  // namespace engine
