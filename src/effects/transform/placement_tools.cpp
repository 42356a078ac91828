/*
 * Layout operations that each move or regroup a set of transforms in one call. Snapping goes
 * through a shared helper that rounds to multiples of a step, while regrouping sorts children into
 * the cells of a grid. Where a result depends on the whole set, as with spreading and regrouping,
 * the set is gathered first and changed afterwards. Nothing remembers the former positions, so a
 * repeated spread or shift adds to the last one.
 */
#include "effects/transform/placement_tools.h"

#include <map>

#include "effects/transform/transform_pose.h"

namespace vantric {

namespace {

// Counts in steps, rounds the count and scales it back: with a step of 0.5, 1.3 is 2.6 steps, so
// 3, and becomes 1.5. The early return keeps a step of 0 out of the division.
engine::Vector3 RoundedToStep(engine::Vector3 v, float step) {
    if (step == 0) return v;
    return engine::Vector3{engine::Round(v.x / step), engine::Round(v.y / step), engine::Round(v.z / step)} * step;
}

// The added half cell puts the origin in the middle of cell 0 instead of at its edge. With a size
// of 2, offsets from -1 up to but not including 1 fall in cell 0, and 1 itself in cell 1. Rounding
// down, not towards zero, keeps the cells below 0 as wide as the rest. The size must not be 0.
engine::Vector3Int CellAt(engine::Vector3 fromGridOrigin, float size) {
    const engine::Vector3 cells = (fromGridOrigin + engine::Vector3::One * (size / 2)) / size;
    return {engine::FloorToInt(cells.x), engine::FloorToInt(cells.y), engine::FloorToInt(cells.z)};
}

}  // namespace

ENGINE_DESCRIBE(ChangeObjectSpacing, Parent, SpacingFactor, SnapPositionFactor, SnapRotationFactor, ExecuteSnapPosition,
                ExecuteSnapRotation, ExecuteSpacing)
ENGINE_DESCRIBE(PositionChildrenHelper, ENGINE_OWN(ReferenceTransform), Offset, Align)
ENGINE_DESCRIBE(PositionRoundingSnapHelper, RoundingAmount, RoundXPosition, RoundYPosition, RoundZPosition,
                TransformList, ApplyRounding)
ENGINE_DESCRIBE(ReparentTransformsPerPosition, SourceRootList, TargetRoot, ReferenceTransform, Spaces, PositionOffset,
                Reparent, ShiftChildrenPosition)

void ChangeObjectSpacing::ExecuteSnapPosition() {
    for (const auto child : Parent->Children())
        child->SetPosition(RoundedToStep(child->Position(), SnapPositionFactor));
}

void ChangeObjectSpacing::ExecuteSnapRotation() {
    for (const auto child : Parent->Children()) child->SetEuler(RoundedToStep(child->Euler(), SnapRotationFactor));
}

void ChangeObjectSpacing::ExecuteSpacing() {
    const auto children = Parent->Children();
    // Starts at infinity so that any child lowers it. The corner must be complete before the first
    // child moves. With a factor of 2.5, children at x 1 and 3 end at 1 and 6.
    engine::Vector3 corner = engine::Vector3::One * engine::Infinity;
    for (const auto child : children) corner = engine::Min(corner, child->Position());
    for (const auto child : children) child->SetPosition(corner + (child->Position() - corner) * SpacingFactor);
}

void PositionChildrenHelper::Align() {
    if (!ReferenceTransform) return;
    // Starts at 1 because child 0 is the fixed point the others are measured from. With the
    // default offset, child 2 stands 90 further along z.
    for (int i = 1; i < ReferenceTransform->ChildCount(); ++i) {
        ReferenceTransform->Child(i).SetPosition(ReferenceTransform->Child(0).Position() + Offset * i);
    }
}

void PositionRoundingSnapHelper::ApplyRounding() {
    const AxisChoice axes{RoundXPosition, RoundYPosition, RoundZPosition};
    for (const auto transform : TransformList) {
        const engine::Vector3 position = transform->Position();
        transform->SetPosition(axes.Mix(RoundedToStep(position, RoundingAmount), position));
    }
}

void ReparentTransformsPerPosition::Reparent() {
    // With no roots it ends before it needs ReferenceTransform.
    if (SourceRootList.empty()) return;
    const float size = ReferenceTransform->LocalScale().x;
    const engine::Vector3 origin = ReferenceTransform->Position();
    std::map<engine::Vector3Int, engine::Ref<engine::Transform>> groups;
    for (const auto child : SourceChildren()) {
        const engine::Vector3Int cell = CellAt(child->Position() - origin, size);
        auto& group = groups[cell];
        // Looking up a new cell inserts an empty reference, which marks that its object is still
        // to be made. The map lasts for one call, so another call makes new objects even for the
        // same cells.
        if (!group) group = CreateCell(cell, size);
        child->SetParent(group);
    }
}

void ReparentTransformsPerPosition::ShiftChildrenPosition() {
    for (const auto child : SourceChildren()) child->Translate(PositionOffset, engine::Space::World);
}

// Returns a list of its own, because Reparent takes children away from the roots while it walks
// through them. A root listed twice yields its children twice, and a shift then moves them twice.
std::vector<engine::Ref<engine::Transform>> ReparentTransformsPerPosition::SourceChildren() const {
    std::vector<engine::Ref<engine::Transform>> children;
    for (const auto root : SourceRootList) std::ranges::copy(root->Children(), std::back_inserter(children));
    return children;
}

engine::Ref<engine::Transform> ReparentTransformsPerPosition::CreateCell(engine::Vector3Int cell, float size) const {
    const std::string name = engine::Format("({0}, {1}, {2})", cell.x, cell.y, cell.z);
    engine::Transform& group = engine::SceneObject::Create(name)->GetTransform();
    group.SetPosition({cell.x * size, cell.y * size, cell.z * size});
    group.SetParent(TargetRoot);
    return group;
}

void ReparentTransformsPerPosition::DrawGuides(bool isSelected) {
    if (!isSelected) return;
    const engine::GuideColor green(engine::Color::Green);
    // The middle cell plus Spaces cells on both sides: 5 gives a box 11 cells wide.
    engine::Guides::WireBox(ReferenceTransform->Position(), ReferenceTransform->LocalScale() * (2.0f * Spaces + 1));
}

}  // namespace vantric
