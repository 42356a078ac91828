#include "engine/reflect/object.h"

#include <vector>

#include "engine/reflect/class_info.h"

namespace engine {
namespace {

/// Slot 0 is never handed out: the empty handle points at it, and it ends the list of free slots.
uint32_t firstFreeSlot = 0;
/// How many slots the table has; the first free one is never past them.
uint32_t slotCount = 1;

}  // namespace

constinit Object::Slot* Object::_slots = &Object::_noSlots;
constinit Object::Slot Object::_noSlots;

const ClassInfo& Object::StaticClass() {
    static const ClassInfo info("Object", nullptr, [](ClassInfo&) {});
    return info;
}

const ClassInfo& Object::GetClass() const {
    return StaticClass();
}

Object::Object() {
    // The table outlives worlds, so that a Ref left over from one world never comes back to life in the next.
    static std::vector<Slot> table(1);
    if (firstFreeSlot == 0) {
        firstFreeSlot = static_cast<uint32_t>(table.size());
        table.emplace_back();
        _slots = table.data();
        slotCount = static_cast<uint32_t>(table.size());
    }
    Slot& slot = _slots[firstFreeSlot];
    _handle = {firstFreeSlot, slot.Generation};
    slot.Tenant = this;
    firstFreeSlot = slot.NextFree;
}

void Object::ReleaseHandle() {
    if (!IsAlive()) return;
    _slots[_handle.Index] = {nullptr, _handle.Generation + 1, firstFreeSlot};
    firstFreeSlot = _handle.Index;
}

std::vector<const Object*> Object::AllAlive() {
    std::vector<const Object*> alive;
    for (uint32_t index = 1; index < slotCount; ++index) {
        if (_slots[index].Tenant) alive.push_back(_slots[index].Tenant);
    }
    return alive;
}

Object* Object::FindAs(const ClassInfo& wanted) {
    return GetClass().IsA(wanted) ? this : nullptr;
}

std::string Object::Path() const {
    return GetClass().Name();
}

}  // namespace engine
