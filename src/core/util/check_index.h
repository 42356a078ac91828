#pragma once

#include "engine/engine.h"

namespace vantric {

/// Whether `index` is in the list. If not, logs an error against `owner`, whose operation should then end.
template <class List>
bool CheckIndex(const List& list, int index, std::string_view listName, const engine::Object* owner) {
    if (index >= 0 && index < std::ssize(list)) return true;
    engine::Log::Error(list.empty() ? engine::Format("{0} is empty.", listName)
                                    : engine::Format("{0} has no entry {1}.", listName, index),
                       owner);
    return false;
}

/// The same for an operation that needs any entry at all.
template <class List>
bool CheckNotEmpty(const List& list, std::string_view listName, const engine::Object* owner) {
    return CheckIndex(list, 0, listName, owner);
}

}  // namespace vantric
