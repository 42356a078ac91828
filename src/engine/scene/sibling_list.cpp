/*
 * Keeps owned objects in order, each of which knows its list and its slot. Removal leaves a null
 * and counts it; work that needs true positions closes these holes first, and walks step over
 * them. `_holeCount` must equal the number of nulls, since Count is derived from it.
 */
#include "engine/scene/sibling_list.h"

#include "engine/reflect/text.h"
#include "engine/scene/scene_object.h"

namespace engine {

// Defined here because destroying the owned objects needs the complete SceneObject, which the
// header only declares.
SiblingList::SiblingList() = default;
SiblingList::~SiblingList() = default;

SceneObject& SiblingList::At(int index) const {
    if (index < 0 || index >= Count()) throw Error(Format("there is no child {0} among {1}", index, Count()));
    CloseHoles();
    return *_slots[index];
}

int SiblingList::IndexOf(const SceneObject& member) const {
    // In the slots A, null, C, the last has slot 2 until closing the hole makes it 1.
    CloseHoles();
    return static_cast<int>(member._slot);
}

SceneObject* SiblingList::FindNamed(std::string_view name) const {
    const auto found = std::ranges::find_if(_slots, [&](const auto& slot) { return slot && slot->Name() == name; });
    return found == _slots.end() ? nullptr : found->get();
}

SceneObject& SiblingList::Append(std::unique_ptr<SceneObject> object) {
    // Keeps holes from piling up when nothing asks for positions: of 10 slots, 6 holes are closed
    // and 5 are left.
    if (_holeCount > _slots.size() / 2) CloseHoles();
    object->_siblings = this;
    object->_slot = _slots.size();
    return *_slots.emplace_back(std::move(object));
}

std::unique_ptr<SceneObject> SiblingList::Remove(SceneObject& member) {
    ++_holeCount;
    member._siblings = nullptr;
    return std::move(_slots[member._slot]);
}

void SiblingList::MoveTo(SceneObject& member, int index) {
    std::unique_ptr<SceneObject> moved = Remove(member);
    CloseHoles();
    member._siblings = this;
    // The index counts the other members. Moving A to 2 in A, B, C leaves B, C and inserts at the
    // end; a larger index is clamped to the same place.
    _slots.insert(_slots.begin() + ClampInt(index, 0, Count()), std::move(moved));
    Renumber();
}

bool SiblingList::VisitComponents(Inactive inactive, ComponentVisitor visitor) const {
    return std::ranges::any_of(_slots, [&](const auto& slot) {
        // Skipping a switched-off object leaves out its whole subtree.
        const bool isSearched = slot && (inactive == Inactive::Include || slot->IsActiveSelf());
        return isSearched && slot->VisitComponents(Reach::Descendants, inactive, visitor);
    });
}

void SiblingList::CloseHoles() const {
    if (std::exchange(_holeCount, 0) == 0) return;
    std::erase(_slots, nullptr);
    Renumber();
}

void SiblingList::Renumber() const {
    // Needs a list without holes, as each slot is dereferenced.
    for (size_t slot = 0; slot < _slots.size(); ++slot) _slots[slot]->_slot = slot;
}

}  // namespace engine
