#include "engine/physics/internal/collider_tree.h"

namespace engine {
namespace {

constexpr float Padding = 0.15f;
/// A box that its fixture has left is stretched on along the way, by at most this.
constexpr float LongestLead = 1;

}  // namespace

void ColliderTree::Fit(Fixture& fixture) {
    if (fixture.Geometry.IsEmpty()) return Remove(fixture);
    if (!fixture.Leaf) return _newcomers.push_back(&fixture);

    const btDbvtVolume tight = fixture.Geometry.WorldBox();
    if (fixture.Leaf->volume.Contain(tight)) return;
    btDbvtVolume box = Padded(tight);
    box.SignedExpand(
        ToBullet(ClampLength(FromBullet(tight.Center() - fixture.Leaf->volume.Center()) * 2, LongestLead)));
    _tree.update(fixture.Leaf, box);
    fixture.MayHaveNewPairs = true;
}

void ColliderTree::PlantNewcomers() {
    // Levels are built from one end to the other, and in that order the tree would grow into a list.
    for (; !_newcomers.empty(); _newcomers.pop_back()) {
        std::swap(_newcomers[_random() % _newcomers.size()], _newcomers.back());
        Fixture& fixture = *_newcomers.back();
        fixture.Leaf = _tree.insert(Padded(fixture.Geometry.WorldBox()), &fixture);
        fixture.MayHaveNewPairs = true;
    }
}

void ColliderTree::Remove(Fixture& fixture) {
    if (fixture.Leaf) _tree.remove(std::exchange(fixture.Leaf, nullptr));
}

bool ColliderTree::Crosses(const Ray& ray, float radius, float length, const btDbvtVolume& volume) {
    const btVector3 origin = ToBullet(ray.Origin);
    const btVector3 direction = ToBullet(ray.Direction);
    float enters = 0;
    float leaves = length;
    for (int axis = 0; axis < 3; ++axis) {
        const float low = volume.Mins()[axis] - radius - origin[axis];
        const float high = volume.Maxs()[axis] + radius - origin[axis];
        if (direction[axis] == 0) {
            if (low > 0 || high < 0) return false;
        } else {
            enters = std::max(enters, std::min(low / direction[axis], high / direction[axis]));
            leaves = std::min(leaves, std::max(low / direction[axis], high / direction[axis]));
        }
    }
    return enters <= leaves;
}

btDbvtVolume ColliderTree::Padded(btDbvtVolume box) {
    box.Expand({Padding, Padding, Padding});
    return box;
}

}  // namespace engine
