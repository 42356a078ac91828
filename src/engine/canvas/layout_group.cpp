/*
 * Arranges the active children of an object as a row, a column or a grid. `Arrange` collects them
 * into cells, lets the derived class's `PlaceCells` give sizes and offsets, and writes the results
 * to the children's transforms. The cells are kept afterwards as a record, against which
 * `HasChanged` compares the children the next time. Offsets run downwards from the upper left
 * until they are written, where y is turned round.
 */
#include "engine/canvas/layout_group.h"

#include "engine/canvas/internal/canvas_system.h"

namespace engine {
namespace {

template <class Action>
void ForEachActiveChild(const Transform& parent, Action action) {
    for (int i = 0; i < parent.ChildCount(); ++i) {
        auto* child = CastTo<RectTransform>(&parent.Child(i));
        if (child && child->GetSceneObject().IsActiveSelf()) action(*child);
    }
}

}  // namespace

ENGINE_DESCRIBE(LayoutGroup, Padding, ChildAlignment, Arrange)
ENGINE_DESCRIBE(LinearLayoutGroup, Spacing, ExpandWidth, ExpandHeight)
ENGINE_DESCRIBE(HorizontalLayoutGroup)
ENGINE_DESCRIBE(VerticalLayoutGroup)
ENGINE_DESCRIBE(GridLayoutGroup, CellSize, Spacing, Columns)

void LayoutGroup::WhenCreated() {
    GetSystem<CanvasSystem>().Add(*this);
}

void LayoutGroup::Arrange() {
    _arrangedSize = LocalRectOf(*this).Size();
    _cells.clear();
    ForEachActiveChild(GetTransform(), [&](RectTransform& child) { _cells.push_back({child, child.Size()}); });
    // `PlaceCells` relies on at least one cell: it divides by the count or uses it as an upper
    // bound.
    if (_cells.empty()) return;

    const Vector2 room = _arrangedSize - Padding * 2;
    const Vector2 start = Padding + Scale(room - PlaceCells(_cells, room), LeadingShare(ChildAlignment));
    for (const Cell& cell : _cells) {
        RectTransform& child = *cell.Child;
        const Vector2 corner = start + cell.Offset;
        // With both anchors in the parent's upper left corner their span is zero, so the size
        // delta is the size itself and equals the recorded one in `HasChanged`.
        child.SetAnchorMin(Vector2::Up);
        child.SetAnchorMax(Vector2::Up);
        child.SetSizeDelta(cell.Size);
        // From the cell's lower left to the child's pivot: a corner at (10, 20), a size of (100,
        // 30) and a central pivot give (60, -35).
        child.SetAnchoredPosition(Vector2{corner.x, -corner.y - cell.Size.y} + Scale(cell.Size, child.Pivot()));
    }
}

bool LayoutGroup::ArrangeIfChanged() {
    if (!HasChanged()) return false;
    Arrange();
    return true;
}

bool LayoutGroup::HasChanged() const {
    size_t count = 0;
    bool isSame = LocalRectOf(*this).Size() == _arrangedSize;
    ForEachActiveChild(GetTransform(), [&](const RectTransform& child) {
        // Order, identity and size are compared, but not position, so a child that was merely
        // moved stays where it was put. The test of `count` guards the index when children were
        // added; the one after the loop finds those that are gone.
        isSame = isSame && count < _cells.size() && _cells[count].Child == &child && _cells[count].Size == child.Size();
        ++count;
    });
    return !isSame || count != _cells.size();
}

Vector2 LinearLayoutGroup::PlaceCells(std::span<Cell> cells, Vector2 room) const {
    float Vector2::*const along = _isVertical ? &Vector2::y : &Vector2::x;
    float Vector2::*const across = _isVertical ? &Vector2::x : &Vector2::y;
    const auto count = static_cast<float>(cells.size());
    Vector2 share = room;
    // Three cells in 300 units with a spacing of 10 get (300 - 20) / 3, about 93.3 each. Across
    // the direction, the share is the whole room.
    share.*along = (room.*along - Spacing * (count - 1)) / count;

    Vector2 whole;
    for (Cell& cell : cells) {
        if (ExpandWidth) cell.Size.x = std::max(share.x, 0.0f);
        if (ExpandHeight) cell.Size.y = std::max(share.y, 0.0f);
        cell.Offset.*along = whole.*along;
        whole.*along += cell.Size.*along + Spacing;
        whole.*across = std::max(whole.*across, cell.Size.*across);
    }
    whole.*along -= Spacing;
    // This needs a second pass, because the widest cell across is known only after the first.
    for (Cell& cell : cells) {
        cell.Offset.*across = (whole.*across - cell.Size.*across) * (LeadingShare(ChildAlignment).*across);
    }
    return whole;
}

Vector2 GridLayoutGroup::PlaceCells(std::span<Cell> cells, Vector2 room) const {
    constexpr float RoundingSlack = 1e-3f;
    const Vector2 pitch = CellSize + Spacing;
    const int count = static_cast<int>(cells.size());
    // The last column needs no spacing after it, hence the added one: 320 units hold (320 + 10) /
    // 110 = 3 columns of 100. The slack keeps a quotient just below 3 from being floored to 2.
    const int fitting = pitch.x > 0 ? FloorToInt((room.x + Spacing.x) / pitch.x + RoundingSlack) : count;
    const int columns = ClampInt(Columns > 0 ? Columns : fitting, 1, count);
    for (int i = 0; i < count; ++i) {
        cells[i].Size = CellSize;
        cells[i].Offset = Scale(pitch, ToVector2({i % columns, i / columns}));
    }
    // Rows are rounded up: 7 cells in 3 columns take (7 + 2) / 3 = 3 rows. The spacing after the
    // last row and column is taken off.
    return Scale(pitch, ToVector2({columns, (count + columns - 1) / columns})) - Spacing;
}

}  // namespace engine
