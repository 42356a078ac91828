#pragma once

#include <vector>

#include "engine/reflect/describe.h"

namespace engine {

class Component;
class SceneObject;
class Transform;

/// Whether a search also looks at inactive objects.
enum class Inactive { Skip, Include };

/// Where a search for components looks.
enum class Reach { OwnObject, Descendants, Ancestors };

/// Is shown components one by one, and answers true to end the search. It borrows the lambda that it is made from.
class ComponentVisitor {
public:
    template <class Lambda>
    ComponentVisitor(const Lambda& lambda)
        : _lambda(&lambda),
          _call([](const void* callee, Component& seen) { return (*static_cast<const Lambda*>(callee))(seen); }) {}

    bool operator()(Component& component) const { return _call(_lambda, component); }

private:
    const void* _lambda;
    bool (*_call)(const void*, Component&);
};

/// What a scene object and its components both offer: the way to each other. `T` below may be an interface.
class SceneMember : public Object {
public:
    SceneMember(const SceneMember&) = delete;
    SceneMember& operator=(const SceneMember&) = delete;

    SceneObject& GetSceneObject() const { return *_sceneObject; }
    Transform& GetTransform() const { return *_transform; }
    bool HasTag(std::string_view tag) const;

    template <class T>
    Ref<T> GetComponent() const {
        return First<T>(Reach::OwnObject, Inactive::Include);
    }

    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return All<T>(Reach::OwnObject, Inactive::Include);
    }

    /// Looks at the own object, then depth first. Skipping leaves out descendants that are switched off.
    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        return First<T>(Reach::Descendants, inactive);
    }

    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        return All<T>(Reach::Descendants, inactive);
    }

    /// Looks at the own object, then upwards.
    template <class T>
    Ref<T> GetComponentInParent() const {
        return First<T>(Reach::Ancestors, Inactive::Include);
    }

    /// Its created and enabled hooks run before this returns, and after `prepare` has had it.
    template <class T, class Prepare = void (*)(T&)>
    Ref<T> AddComponent(Prepare prepare = [](T&) {}) {
        static_assert(SelfDescribed<T>, "a component needs an ENGINE_CLASS of its own");
        T& component = static_cast<T&>(AttachComponent(T::StaticClass()));
        prepare(component);
        StartComponent(component);
        return component;
    }
    Ref<Component> AddComponent(const ClassInfo& componentClass);

    /// Calls the operation of that name on each component of this object that has one. Returns whether any had.
    /// An operation without parameters is called without the argument.
    bool SendMessage(std::string_view operation, const Value& argument = {}) const;
    /// The same for the object and its active descendants.
    bool BroadcastMessage(std::string_view operation, const Value& argument = {}) const;

    /// Shows the visitor each component within reach, in hierarchy order. It must not change the hierarchy.
    bool VisitComponents(Reach reach, Inactive inactive, ComponentVisitor visitor) const;

    Object* FindAs(const ClassInfo& wanted) override;

protected:
    SceneMember() = default;

private:
    friend class SceneObject;

    template <class T>
    Ref<T> First(Reach reach, Inactive inactive) const {
        T* found = nullptr;
        VisitComponents(reach, inactive, [&](auto& component) { return (found = CastTo<T>(&component)) != nullptr; });
        return found;
    }

    template <class T>
    std::vector<Ref<T>> All(Reach reach, Inactive inactive) const {
        std::vector<Ref<T>> found;
        VisitComponents(reach, inactive, [&](auto& component) {
            if (T* match = CastTo<T>(&component)) found.emplace_back(match);
            return false;
        });
        return found;
    }

    Component& AttachComponent(const ClassInfo& componentClass);
    void StartComponent(Component& component);
    bool Deliver(Reach reach, std::string_view operation, const Value& argument) const;

    SceneObject* _sceneObject = nullptr;
    Transform* _transform = nullptr;
};

}  // namespace engine
