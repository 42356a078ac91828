#pragma once

#include "engine/canvas/alignment.h"
#include "engine/canvas/rect_transform.h"

namespace engine {

/// Places its object's active children, before the frame is drawn, whenever they or its own size have changed.
/// After a change of its own fields at run time, call `Arrange`.
class LayoutGroup : public BuiltInComponent {
public:
    /// Kept free at the left and right, and at the top and bottom.
    Vector2 Padding;
    Alignment ChildAlignment = Alignment::Center;

    void Arrange();
    /// Answers whether it had to.
    bool ArrangeIfChanged();

protected:
    LayoutGroup() = default;

    /// A child and the place that it is given.
    struct Cell {
        Ref<RectTransform> Child;
        Vector2 Size;
        /// From the upper left of the whole arrangement to its own upper left, with y downwards.
        Vector2 Offset;
    };

private:
    /// Gives each cell its offset, and perhaps another size. Answers the size of the whole arrangement.
    virtual Vector2 PlaceCells(std::span<Cell> cells, Vector2 room) const = 0;

    void WhenCreated() override;
    bool HasChanged() const;

    std::vector<Cell> _cells;
    Vector2 _arrangedSize;

    ENGINE_CLASS(LayoutGroup, BuiltInComponent)
};

/// What a row and a column share.
class LinearLayoutGroup : public LayoutGroup {
public:
    float Spacing = 0;
    // Whether the children are resized to use all of the width, and of the height.
    bool ExpandWidth = false;
    bool ExpandHeight = false;

protected:
    explicit LinearLayoutGroup(bool isVertical) : _isVertical(isVertical) {}

private:
    Vector2 PlaceCells(std::span<Cell> cells, Vector2 room) const override;

    bool _isVertical;

    ENGINE_CLASS(LinearLayoutGroup, LayoutGroup)
};

/// A row, from the left.
class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(false) {}

    ENGINE_CLASS(HorizontalLayoutGroup, LinearLayoutGroup)
};

/// A column, from the top.
class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(true) {}

    ENGINE_CLASS(VerticalLayoutGroup, LinearLayoutGroup)
};

/// Rows of equal cells.
class GridLayoutGroup : public LayoutGroup {
public:
    Vector2 CellSize{100, 100};
    Vector2 Spacing;
    /// 0 is as many as fit.
    int Columns = 0;

private:
    Vector2 PlaceCells(std::span<Cell> cells, Vector2 room) const override;

    ENGINE_CLASS(GridLayoutGroup, LayoutGroup)
};

}  // namespace engine
