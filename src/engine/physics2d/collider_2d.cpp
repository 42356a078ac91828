#include "engine/physics2d/collider_2d.h"

namespace engine {

ENGINE_DESCRIBE(Collider2D, ENGINE_STORED(IsTrigger, _isTrigger), ENGINE_STORED(Offset, _offset))
ENGINE_DESCRIBE(PolygonCollider2D, ENGINE_FIELD("Paths", _paths), PathCount, GetPath, SetPath)

void Collider2D::SetIsTrigger(bool isTrigger) {
    if (std::exchange(_isTrigger, isTrigger) != isTrigger) Reshape();
}

void Collider2D::SetOffset(Vector2 offset) {
    _offset = offset;
    Reshape();
}

void PolygonCollider2D::SetPath(int index, std::vector<Vector2> points) {
    if (index == PathCount()) _paths.emplace_back();
    _paths.at(index) = std::move(points);
    Reshape();
}

}  // namespace engine
