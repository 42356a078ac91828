/*
 * Keeps track of which element stands in which grid cell, and lets one element claim several
 * cells. An element's coordinate is its (lane, cell) pair, and GridSlots refuses pairs outside its
 * bounds. The level controller enters elements while it builds, and the grid player later reads
 * the slots to find what it passes.
 */
#include "modes/templates/grid_element.h"

namespace vantric {

using engine::Ref;
using engine::Vector2Int;

ENGINE_DESCRIBE(ChildBlock, GridElementComponent, ElementCordinateOffset)
ENGINE_DESCRIBE(GridElementBase, GridElementTypeID, ElementCordinate, IsMultipleBlockElement, BlocksToOverride,
                MyTransform, OnCreatedEvent, OnInteractEvent, OnInteract, Setup, SetupCollider, _boxCollider,
                _hasChildElements, _childElements)
ENGINE_DESCRIBE(GridInteractElement)

GridSlots::GridSlots(int laneCount, int cellCount)
    : _laneCount(std::max(laneCount, 0)), _cellCount(std::max(cellCount, 0)) {}

// Valid indices run from 0 to one below each count: in a grid of 3 lanes and 10 cells, (2, 9) is
// inside and (3, 0) is not.
bool GridSlots::Contains(Vector2Int at) const {
    return at.x >= 0 && at.x < _laneCount && at.y >= 0 && at.y < _cellCount;
}

Ref<GridElementBase> GridSlots::At(Vector2Int at) const {
    const auto found = _slots.find({at.x, at.y});
    return found == _slots.end() ? nullptr : found->second;
}

bool GridSlots::Set(Vector2Int at, Ref<GridElementBase> element) {
    if (!Contains(at)) return false;
    _slots[{at.x, at.y}] = element;
    return true;
}

std::vector<Ref<GridElementBase>> GridSlots::Entered() const {
    std::vector<Ref<GridElementBase>> entered;
    for (const auto& [at, element] : _slots) entered.push_back(element);
    return entered;
}

// ElementCordinate must be set before this call, as the children are placed relative to it: an
// owner at (2, 5) with an offset of (1, 0) puts the child at (3, 5). Every child block needs its
// component assigned.
void GridElementBase::SetupMultipleBlockElement(GridSlots& grid) {
    grid.Set(ElementCordinate, *this);
    for (const ChildBlock& block : BlocksToOverride) {
        const Vector2Int at = ElementCordinate + block.ElementCordinateOffset;
        block.GridElementComponent->ElementCordinate = at;
        if (!grid.Set(at, block.GridElementComponent)) {
            engine::Log::Error(engine::Format("A child block of {0} lies outside the grid, at ({1}, {2}).",
                                              engine::Shown(Path(), engine::LongestPath), at.x, at.y),
                               this);
        }
    }
}

void GridElementBase::SetupCollider() {
    if (!_boxCollider) _boxCollider = GetComponent<engine::BoxCollider>();
    if (!_boxCollider) _boxCollider = GetSceneObject().AddComponent<engine::BoxCollider>();
    _boxCollider->SetIsTrigger(true);
    // Together with the centre below, the box reaches from 0 to 1 in height and 0.25 to either
    // side, so it stands on the element's origin.
    _boxCollider->SetSize({0.5f, 1, 0.5f});
    _boxCollider->SetCenter({0, 0.5f, 0});
}

void GridElementBase::WhenCreated() {
    // Set before the hook and the event, so both can already use it. The grid player also reads it
    // to find where to stop.
    MyTransform = GetTransform();
    OnElementCreated();
    OnCreatedEvent.Invoke();
}

}  // namespace vantric
