#pragma once

#include "engine/scene/scene_object.h"

// Searches of the scene. They give active objects and their components, disabled ones included, in hierarchy order,
// and never a template. They walk the scene: keep what they find.
namespace engine {

/// Shows the visitor each component in the scene until it answers true. It must not change the hierarchy.
void VisitScene(Inactive inactive, ComponentVisitor visitor);

Component* FindFirstOfClass(const ClassInfo& componentClass);

template <class T>
Ref<T> FindFirst(Inactive inactive = Inactive::Skip) {
    T* found = nullptr;
    VisitScene(inactive, [&](Component& component) { return (found = CastTo<T>(&component)) != nullptr; });
    return found;
}

template <class T>
std::vector<Ref<T>> FindAll(Inactive inactive = Inactive::Skip) {
    std::vector<Ref<T>> found;
    VisitScene(inactive, [&](Component& component) {
        if (T* match = CastTo<T>(&component)) found.emplace_back(match);
        return false;
    });
    return found;
}

Ref<SceneObject> FindNamed(std::string_view name);

/// The objects at the scene's top, active or not.
std::vector<Ref<SceneObject>> TopObjects();

}  // namespace engine
