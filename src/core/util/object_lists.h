#pragma once

#include "engine/engine.h"

namespace vantric {

using SceneObjectList = std::vector<engine::Ref<engine::SceneObject>>;

/// Switches each object on or off, in list order.
inline void SetAllActive(const SceneObjectList& objects, bool isActive) {
    for (const auto object : objects) object->SetActive(isActive);
}

/// Every `T` of the scene but those that go at the end of this frame, such as the last level's, unset a moment ago.
template <class T>
std::vector<engine::Ref<T>> FindAllStaying() {
    auto found = engine::FindAll<T>();
    std::erase_if(found, [](const engine::Ref<T>& component) { return component->IsBeingDestroyed(); });
    return found;
}

/// The first `T` of the scene that does not go at the end of this frame, or nothing.
template <class T>
engine::Ref<T> FindFirstStaying() {
    for (const auto& component : engine::FindAll<T>()) {
        if (!component->IsBeingDestroyed()) return component;
    }
    return {};
}

}  // namespace vantric
