/*
 * Makes scene objects, attaches their components and answers questions that depend on the objects
 * above. Create makes a dormant object, places it and then wakes it, while Attach keeps the
 * component list, the transform pointer and the hook bits in step. Being a template or being
 * doomed is not stored on each descendant but found by walking up `_parent`.
 */
#include "engine/scene/scene_object.h"

#include "engine/scene/internal/scene.h"
#include "engine/scene/layers.h"

namespace engine {

ENGINE_DESCRIBE(SceneObject, ENGINE_PROPERTY("name", Name, SetName), ENGINE_PROPERTY("tag", Tag, SetTag),
                ENGINE_PROPERTY("layer", Layer, SetLayer), ENGINE_PROPERTY("active", IsActiveSelf, SetActive),
                ENGINE_PROPERTY("position", LocalPosition, SetLocalPosition),
                ENGINE_PROPERTY("rotation", LocalEuler, SetLocalEuler),
                ENGINE_PROPERTY("scale", LocalScale, SetLocalScale),
                ENGINE_PROPERTY("worldPosition", Position, SetPosition), SetActive, IsActiveInHierarchy)

SceneObject::SceneObject(std::string name, const ClassInfo& transformClass) : _name(std::move(name)) {
    _sceneObject = this;
    // The transform has to be first: Attach refuses any other class while the list is empty.
    Attach(transformClass);
}

SceneObject::~SceneObject() {
    for (Component* component : _components) delete component;
}

Ref<SceneObject> SceneObject::Create(std::string name, Ref<Transform> parent, const ClassInfo& transformClass) {
    auto& scene = GetSystem<Scene>();
    SceneObject& object = scene.CreateDormant(std::move(name), nullptr, transformClass);
    scene.Place(object, parent ? &parent->GetSceneObject() : nullptr);
    // Waking comes last, so that it meets the object already under its parent.
    scene.Wake(std::array{&object});
    return object;
}

void SceneObject::SetLayer(int layer) {
    // Read throws before the exchange, so a bad layer leaves the old one in place. The exchange
    // returns the old value: going from 3 to 5 notifies, from 3 to 3 does not.
    if (std::exchange(_layer, Layers::Read(layer)) != layer) NotifyBuiltIns(&BuiltInComponent::WhenLayerChanged);
}

void SceneObject::SetActive(bool isActive) {
    if (std::exchange(_isActiveSelf, isActive) != isActive) GetSystem<Scene>().UpdateActivity(*this);
}

bool SceneObject::IsTemplate() const {
    return GetSystem<Scene>().IsDormantTop(Top());
}

bool SceneObject::IsBeingDestroyed() const {
    // Marking one object is enough to doom all below it, since each descendant asks its parent.
    return _isDoomed || (_parent && _parent->IsBeingDestroyed());
}

void SceneObject::KeepAcrossLoads() {
    Top()._survivesLoads = true;
}

Component* SceneObject::FindComponent(const ClassInfo& componentClass, int index) const {
    for (Component* component : _components) {
        // The index counts down on matches only. With index 1 and components Transform, A, B, A, a
        // search for A passes the first A, leaving 0, and returns the second.
        if (component->GetClass().IsA(componentClass) && index-- == 0) return component;
    }
    return nullptr;
}

std::string SceneObject::Path() const {
    if (_parent) return _parent->Path() + "/" + _name;
    const std::string file = GetSystem<Scene>().FileOfTemplate(*this);
    return file.empty() ? "/" + _name : "@" + file;
}

Component& SceneObject::Attach(const ClassInfo& componentClass) {
    if (!componentClass.IsA(Component::StaticClass())) throw DataError(componentClass.Name() + " is no component");
    // The first component must be a transform and no later one may be. A transform on an empty
    // list compares true with true and passes; a second one compares true with false and throws.
    if (componentClass.IsA(Transform::StaticClass()) != _components.empty()) {
        throw DataError("an object has exactly one transform");
    }
    std::unique_ptr<Component> made = componentClass.Create<Component>();
    GetSystem<Scene>().CountIn(componentClass);
    // The list takes the pointer before `made` lets go of it, so the component is still freed if
    // growing the list throws.
    _components.push_back(made.get());
    Component& component = *made.release();
    if (!_transform) _transform = static_cast<Transform*>(&component);
    component._sceneObject = this;
    component._transform = _transform;
    component._hooks = componentClass.Traits();
    _hooks |= component._hooks;
    return component;
}

void SceneObject::NotifyBuiltIns(void (BuiltInComponent::*hook)()) {
    // Goes by index because a hook that adds a component may reallocate the list, which would
    // invalidate an iterator.
    for (size_t i = 0; i < _components.size(); ++i) {
        if (auto* builtIn = CastTo<BuiltInComponent>(_components[i])) (builtIn->*hook)();
    }
}

SceneObject& SceneObject::Top() const {
    // `_sceneObject` of an object is the object itself; going through it gives a non-const
    // reference from this const method.
    return _parent ? _parent->Top() : *_sceneObject;
}

}  // namespace engine
