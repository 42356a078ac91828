/*
 * Searches the scene by walking down from its top objects and stopping at the first match. The
 * walks go through VisitScene and show components, so a search for an object looks at transforms,
 * of which each object has exactly one. A class search asks MayFind first and may skip the walk.
 */
#include "engine/scene/search.h"

#include "engine/scene/internal/scene.h"

namespace engine {
namespace {

template <class Condition>
Component* FindComponent(Condition condition) {
    Component* found = nullptr;
    VisitScene(Inactive::Skip, [&](Component& component) {
        if (condition(component)) found = &component;
        return found != nullptr;
    });
    return found;
}

bool IsTransform(const Component& component) {
    return &component == &component.GetTransform();
}

template <class Condition>
Ref<SceneObject> FindObject(Condition condition) {
    // An object with a transform and three other components is visited four times, but the
    // condition is tested once.
    const Component* found = FindComponent(
        [&](const Component& component) { return IsTransform(component) && condition(component.GetSceneObject()); });
    return found ? &found->GetSceneObject() : nullptr;
}

}  // namespace

void VisitScene(Inactive inactive, ComponentVisitor visitor) {
    GetSystem<Scene>().Tops().VisitComponents(inactive, visitor);
}

bool MayFind(const ClassInfo& componentClass) {
    return GetSystem<Scene>().MayHold(componentClass);
}

Component* FindFirstOfClass(const ClassInfo& componentClass) {
    // Passing this is no promise: a class that only a template holds passes too, and the walk then
    // ends with null.
    if (!MayFind(componentClass)) return nullptr;
    return FindComponent([&](const Component& component) { return component.GetClass().IsA(componentClass); });
}

// Among equal names the first in hierarchy order wins. An object that is switched off, or lies
// below one that is, is not found.
Ref<SceneObject> FindNamed(std::string_view name) {
    return FindObject([&](const SceneObject& object) { return object.Name() == name; });
}

std::vector<Ref<SceneObject>> TopObjects() {
    std::vector<Ref<SceneObject>> tops;
    GetSystem<Scene>().Tops().ForEach([&](const SceneObject& top) { tops.emplace_back(top); });
    return tops;
}

}  // namespace engine
