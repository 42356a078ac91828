#pragma once

#include "engine/scene/scene_object.h"

// Searches of the scene. They give active objects and their components, disabled ones included, in hierarchy order,
// and never a template. A search for a class of which no object holds a component returns at once; any other walks
// the scene until it has found what it wants: keep what they find.
namespace engine {

/// Shows the visitor each component in the scene until it answers true. It must not change the hierarchy.
void VisitScene(Inactive inactive, ComponentVisitor visitor);

/// False when no object, in the scene or in a template, holds a component of that class or of one derived from it.
bool MayFind(const ClassInfo& componentClass);

/// The same for `T`, which may be an interface: that, a search must look for.
template <class T>
bool MayFind() {
    if constexpr (SelfDescribed<T>) {
        return MayFind(T::StaticClass());
    } else {
        return true;
    }
}

Component* FindFirstOfClass(const ClassInfo& componentClass);

template <class T>
Ref<T> FindFirst(Inactive inactive = Inactive::Skip) {
    T* found = nullptr;
    if (!MayFind<T>()) return found;
    VisitScene(inactive, [&](Component& component) { return (found = CastTo<T>(&component)) != nullptr; });
    return found;
}

template <class T>
std::vector<Ref<T>> FindAll(Inactive inactive = Inactive::Skip) {
    std::vector<Ref<T>> found;
    if (!MayFind<T>()) return found;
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
