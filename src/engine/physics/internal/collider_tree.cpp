/*
 * Files fixtures in two levels of box trees: one per group, and over those one per layer and kind
 * that holds the groups. Fit adjusts a planted leaf at once but only queues a new one. Settle then
 * plants the queue and brings the upper level in line with the groups noted as stale, so searches
 * are right only after it has run.
 */
#include "engine/physics/internal/collider_tree.h"

namespace engine {
namespace {

constexpr float Padding = 0.15f;
/// A box that its fixture has left is stretched on along the way, by at most this.
constexpr float LongestLead = 1;

}  // namespace

void ColliderTree::Fit(Fixture& fixture) {
    if (fixture.Geometry.IsEmpty()) return Remove(fixture);
    // A leaf belongs to its old group's tree, so it must leave that before the key changes hands.
    // The fixture then falls through to the next line as a newcomer.
    if (fixture.Leaf && KeyOf(*fixture.Group) != KeyOf(fixture)) Remove(fixture);
    if (!fixture.Leaf) return _newcomers.push_back(&fixture);

    const btDbvtVolume tight = fixture.Geometry.WorldBox();
    if (fixture.Leaf->volume.Contain(tight)) return;
    btDbvtVolume box = Padded(tight);
    // The stretch is twice the way between the centres. A centre that is 0.2 ahead stretches the
    // box by 0.4 on that side alone; one 0.8 ahead would give 1.6, which is cut to 1.
    box.SignedExpand(
        ToBullet(ClampLength(FromBullet(tight.Center() - fixture.Leaf->volume.Center()) * 2, LongestLead)));
    fixture.Group->Tree.update(fixture.Leaf, box);
    NoteStale(*fixture.Group);
    fixture.MayHaveNewPairs = true;
}

// Planting comes first because it notes groups as stale. A group emptied by Remove and filled
// again here thus survives its Refit.
void ColliderTree::Settle() {
    PlantNewcomers();
    for (FixtureGroup* group : _staleGroups) Refit(*group);
    _staleGroups.clear();
}

void ColliderTree::Remove(Fixture& fixture) {
    if (!fixture.Leaf) return;
    fixture.Group->Tree.remove(std::exchange(fixture.Leaf, nullptr));
    NoteStale(*std::exchange(fixture.Group, nullptr));
}

void ColliderTree::RebalanceALittle() {
    for (int kind = 0; kind < FixtureKindCount; ++kind) {
        for (uint32_t left = _layersHeld[kind]; left != 0; left &= left - 1) {
            GroupsOf(std::countr_zero(left), kind).optimizeIncremental(1);
        }
    }
}

FixtureGroup& ColliderTree::GroupFor(const Fixture& fixture) {
    std::unique_ptr<FixtureGroup>& group = _groupsByKey[KeyOf(fixture)];
    if (!group) group.reset(new FixtureGroup{fixture.Carrier, fixture.Layer, fixture.Kind()});
    return *group;
}

void ColliderTree::NoteStale(FixtureGroup& group) {
    // The flag keeps a group in the list once. Refit may destroy the group, and a second entry
    // would then dangle.
    if (!std::exchange(group.IsStale, true)) _staleGroups.push_back(&group);
}

void ColliderTree::PlantNewcomers() {
    // Levels are built from one end to the other, and in that order the tree would grow into a list.
    for (; !_newcomers.empty(); _newcomers.pop_back()) {
        std::swap(_newcomers[_random() % _newcomers.size()], _newcomers.back());
        Fixture& fixture = *_newcomers.back();
        FixtureGroup& group = GroupFor(fixture);
        fixture.Leaf = group.Tree.insert(Padded(fixture.Geometry.WorldBox()), &fixture);
        fixture.Group = &group;
        NoteStale(group);
        fixture.MayHaveNewPairs = true;
    }
}

void ColliderTree::Refit(FixtureGroup& group) {
    group.IsStale = false;
    // Layer and kind are read out now, because the group may be erased before the last line needs
    // them.
    const int kind = static_cast<int>(group.Kind);
    const uint32_t layer = LayerMask::Only(group.Layer).Bits;
    btDbvt& groups = GroupsOf(group.Layer, kind);
    group.Tree.optimizeIncremental(1);
    if (const btDbvtNode* root = group.Tree.m_root) {
        btDbvtVolume box = root->volume;
        if (!group.Leaf) {
            group.Leaf = groups.insert(box, &group);
        } else if (NotEqual(group.Leaf->volume, box)) {
            groups.update(group.Leaf, box);
        }
    } else {
        if (group.Leaf) groups.remove(group.Leaf);
        _groupsByKey.erase(KeyOf(group));
    }
    _layersHeld[kind] = groups.m_root ? _layersHeld[kind] | layer : _layersHeld[kind] & ~layer;
}

// Narrows the stretch of the ray that lies inside the box, axis by axis, with the box grown by the
// radius. Along x from 0, with radius 0.5 and length 10, a box from 4 to 6 gives 3.5 to 6.5, a
// hit; with length 3 the stretch ends before it starts. Grown corners stay square, so a near miss
// may pass.
bool ColliderTree::Crosses(const Ray& ray, float radius, float length, const btDbvtVolume& volume) {
    const btVector3 origin = ToBullet(ray.Origin);
    const btVector3 direction = ToBullet(ray.Direction);
    float enters = 0;
    float leaves = length;
    for (int axis = 0; axis < 3; ++axis) {
        const float low = volume.Mins()[axis] - radius - origin[axis];
        const float high = volume.Maxs()[axis] + radius - origin[axis];
        // A ray parallel to these sides can't be divided by its direction. It has to start between
        // them.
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
