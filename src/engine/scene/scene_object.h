#pragma once

#include <span>

#include "engine/scene/sibling_list.h"
#include "engine/scene/transform.h"

namespace engine {

/// A named node of the scene or of a template. It has a transform, components and children.
class SceneObject final : public SceneMember {
public:
    /// A new, active, empty object, at the scene's top or under `parent`.
    static Ref<SceneObject> Create(std::string name, Ref<Transform> parent = {},
                                   const ClassInfo& transformClass = Transform::StaticClass());
    ~SceneObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    int Layer() const { return _layer; }
    /// Throws for a layer outside 0..31.
    void SetLayer(int layer);

    /// The object's own switch.
    bool IsActiveSelf() const { return _isActiveSelf; }
    /// Whether it and everything above it is switched on, in the scene. Never true of a template.
    bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }
    /// The hooks that follow from it have run when this returns.
    void SetActive(bool isActive);

    /// Whether it is, or is part of, a template.
    bool IsTemplate() const;
    /// Whether it goes at the end of this frame, alone or with an object above it.
    bool IsBeingDestroyed() const;
    /// Lets this object's topmost ancestor, with all below it, outlast scene loads.
    void KeepAcrossLoads();

    /// The transform comes first. The span is good until a component is added or destroyed.
    std::span<Component* const> Components() const { return _components; }
    /// The `index`th component of that class, or null.
    Component* FindComponent(const ClassInfo& componentClass, int index = 0) const;
    /// Whether any component that it has had overrides the hook.
    bool MayOverride(Hook hook) const { return (_hooks & (1u << static_cast<int>(hook))) != 0; }

    /// "/Top/Child/Name"; for a template, "@folder/name/Child/Name".
    std::string Path() const override;

private:
    friend class Scene;
    friend class SceneMember;
    friend class SiblingList;
    friend class Transform;

    SceneObject(std::string name, const ClassInfo& transformClass);

    /// Adds a component with its defaults and runs no hook.
    Component& Attach(const ClassInfo& componentClass);
    void NotifyBuiltIns(void (BuiltInComponent::*hook)());
    SceneObject& Top() const;

    // The transform's members as data names them on the object.
    Vector3 LocalPosition() const { return _transform->LocalPosition(); }
    void SetLocalPosition(Vector3 position) { _transform->SetLocalPosition(position); }
    Vector3 LocalEuler() const { return _transform->LocalEuler(); }
    void SetLocalEuler(Vector3 degrees) { _transform->SetLocalEuler(degrees); }
    Vector3 LocalScale() const { return _transform->LocalScale(); }
    void SetLocalScale(Vector3 scale) { _transform->SetLocalScale(scale); }
    Vector3 Position() const { return _transform->Position(); }
    void SetPosition(Vector3 position) { _transform->SetPosition(position); }

    SceneObject* _parent = nullptr;
    SiblingList _children;
    /// Owned. A destroyed component leaves the list at once, and the scene frees it at the end of the frame.
    std::vector<Component*> _components;
    uint32_t _hooks = 0;
    int _layer = 0;
    bool _isActiveSelf = true;
    bool _isActiveInHierarchy = false;
    bool _isDoomed = false;
    bool _survivesLoads = false;
    /// The list that owns this object, and the place in it.
    SiblingList* _siblings = nullptr;
    size_t _slot = 0;
    std::string _name;
    std::string _tag = "Untagged";

    ENGINE_CLASS(SceneObject, Object)
};

}  // namespace engine
