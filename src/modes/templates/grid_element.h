#pragma once

#include "engine/physics/collider.h"
#include "modes/templates/level_pieces.h"

namespace vantric {

class GridElementBase;

/// A further cell that a grid element covers: the element standing in it, and where it lies from the owner's cell.
struct ChildBlock {
    engine::Ref<GridElementBase> GridElementComponent;
    engine::Vector2Int ElementCordinateOffset;

    ENGINE_STRUCT(ChildBlock)
};

/// The slots of a grid level, indexed [lane, cell]. An empty slot holds an empty Ref.
class GridSlots {
public:
    GridSlots() = default;
    GridSlots(int laneCount, int cellCount);

    int LaneCount() const { return _laneCount; }
    int CellCount() const { return _cellCount; }
    bool Contains(engine::Vector2Int at) const;
    /// Empty outside the grid.
    engine::Ref<GridElementBase> At(engine::Vector2Int at) const;
    /// Answers whether the coordinate lies in the grid; outside it nothing is entered.
    bool Set(engine::Vector2Int at, engine::Ref<GridElementBase> element);

private:
    int _laneCount = 0;
    int _cellCount = 0;
    std::vector<engine::Ref<GridElementBase>> _slots;
};

/// A thing that a grid level places in its cells, and that the grid player passes over or stops before.
class GridElementBase : public engine::Component {
public:
    /// The element's kind, as grid searches match it.
    std::string GridElementTypeID;
    /// (lane, cell) in the grid.
    engine::Vector2Int ElementCordinate;
    /// The element also covers the cells of its child blocks.
    bool IsMultipleBlockElement = false;
    std::vector<ChildBlock> BlocksToOverride;
    engine::Ref<engine::Transform> MyTransform;
    engine::SceneEvent<> OnCreatedEvent;
    /// For subclasses to raise when the player passes.
    engine::SceneEvent<> OnInteractEvent;

    /// What the element does when the player passes over it.
    virtual void OnInteract() = 0;
    virtual void OnElementCreated() {}
    virtual void SetupBlock() {}

    void Setup(int i, int j) { ElementCordinate = {i, j}; }
    /// Enters the element and its child blocks. A child block outside the grid is left out, with an error.
    void SetupMultipleBlockElement(GridSlots& grid);
    /// A designer's tool: the element's box collider becomes a trigger the size of a cell's middle.
    void SetupCollider();

protected:
    void WhenCreated() override;

    engine::Ref<engine::BoxCollider> _boxCollider;
    // Free for subclasses.
    bool _hasChildElements = false;
    std::vector<engine::Ref<GridElementBase>> _childElements;

    ENGINE_CLASS(GridElementBase, engine::Component)
};

/// A grid element that tells scenes when the player passes it.
class GridInteractElement : public GridElementBase {
public:
    void OnInteract() override { OnInteractEvent.Invoke(); }

    ENGINE_CLASS(GridInteractElement, GridElementBase)
};

/// The same shape as a piece of a lane level; grid levels use those.
using GenericGridLevelSerializableData = GenericStraightRunnerLevelSerializableData;

}  // namespace vantric
