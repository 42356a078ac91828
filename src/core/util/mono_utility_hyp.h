#pragma once

#include "engine/engine.h"

namespace vantric {

/// Finding and adding components.
class MonoUtilityHyp {
public:
    /// The first `T` on or below any of the objects, inactive ones included.
    template <class T>
    static engine::Ref<T> FindComponentInObjects(const std::vector<engine::Ref<engine::SceneObject>>& objects) {
        for (const auto object : objects) {
            if (const auto found = object->template GetComponentInChildren<T>(engine::Inactive::Include)) return found;
        }
        return {};
    }

    /// `member` is a scene object or any component of it.
    template <class T>
    static engine::Ref<T> GetOrAddComponent(engine::SceneMember& member) {
        const engine::Ref<T> existing = member.GetComponent<T>();
        return existing ? existing : member.AddComponent<T>();
    }
};

}  // namespace vantric
