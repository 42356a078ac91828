#pragma once

#include <vector>

#include "engine/scene/world.h"

namespace engine {

/// The components that a system visits each frame, in the order in which they joined. They may join and leave during
/// a visit; one that joins then is visited in the same round.
template <class T>
class RunningList {
public:
    /// Harmless for a member.
    void Add(T& member) {
        const uint32_t slot = member.GetHandle().Index;
        if (slot >= _entries.size()) _entries.resize(slot + 1);
        if (_entries[slot].Member != Ref<T>(member)) _order.emplace_back(member);
        _entries[slot] = {member, true};
    }

    void Remove(const T& member) {
        const uint32_t slot = member.GetHandle().Index;
        if (slot < _entries.size()) _entries[slot].IsRunning = false;
    }

    /// What `visit` throws is logged against the member, as having happened `during` that work.
    template <class Visit>
    void ForEach(std::string_view during, Visit visit) {
        DropLeavers();
        for (size_t i = 0; i < _order.size(); ++i) {
            if (T* member = IfRunning(_order[i])) Guarded(member, during, [&] { visit(*member); });
        }
    }

private:
    /// A member that has left keeps its place until the next round, so that it is never listed twice.
    struct Entry {
        Ref<T> Member;
        bool IsRunning = false;
    };

    T* IfRunning(Ref<T> member) const { return _entries[member.GetHandle().Index].IsRunning ? member.Get() : nullptr; }

    void DropLeavers() {
        std::erase_if(_order, [this](Ref<T> member) {
            if (IfRunning(member)) return false;
            Entry& entry = _entries[member.GetHandle().Index];
            if (entry.Member == member) entry = {};
            return true;
        });
    }

    std::vector<Ref<T>> _order;
    /// By the index of the member's handle.
    std::vector<Entry> _entries;
};

}  // namespace engine
