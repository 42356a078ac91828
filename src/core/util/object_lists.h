#pragma once

#include "engine/engine.h"

namespace vantric {

using SceneObjectList = std::vector<engine::Ref<engine::SceneObject>>;

/// Switches each object on or off, in list order.
inline void SetAllActive(const SceneObjectList& objects, bool isActive) {
    for (const auto object : objects) object->SetActive(isActive);
}

}  // namespace vantric
