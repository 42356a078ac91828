/*
 * Builds, copies, places and activates the hierarchies of scene objects. New objects start in the
 * dormant list or under a given parent; Place moves them, and Wake numbers their components and
 * runs the hooks that are due. Every change of activity takes the same path:
 * CollectActivityChanges updates the flags down the hierarchy and pushes the affected components
 * on _changed, then RunActivityHooks calls them and pops them. The flags of the whole hierarchy
 * are therefore settled before the first hook runs.
 */
#include "engine/scene/internal/scene.h"

namespace engine {
namespace {

constexpr auto AllComponents = [](const SceneObject& object, ComponentVisitor visitor) {
    object.VisitComponents(Reach::Descendants, Inactive::Include, visitor);
};

// The component's own object is searched first, and its descendants only when the field allows it.
// The result is null when neither holds the wanted class.
Object* FindDefaultTarget(Component& component, const Member& field) {
    const ClassInfo& wanted = field.FieldType->TargetClass();
    Object* found = component.GetSceneObject().FindAs(wanted);
    if (found || field.Default != DefaultTarget::OwnObjectOrChild) return found;
    AllComponents(component.GetSceneObject(), [&](Component& candidate) {
        if (candidate.GetClass().IsA(wanted)) found = &candidate;
        return found != nullptr;
    });
    return found;
}

}  // namespace

SceneObject& Scene::CreateDormant(std::string name, SceneObject* parent, const ClassInfo& transformClass) {
    std::unique_ptr<SceneObject> object(new SceneObject(std::move(name), transformClass));
    object->_parent = parent;
    // A child goes into its parent's list, not into _dormant. It is dormant only through the top
    // of its hierarchy.
    return (parent ? parent->_children : _dormant).Append(std::move(object));
}

SceneObject& Scene::CopyDormant(const SceneObject& original) {
    Remap remap;
    SceneObject& copy = CopyHierarchy(original, nullptr, remap);
    // Fields are copied in a second pass, once remap knows every copy. A field of the first object
    // may refer to a component of the last child, which does not exist until CopyHierarchy has
    // finished.
    AllComponents(original, [&](Component& component) {
        component.GetClass().CopyFields(SelfOf(component), SelfOf(*remap(&component)), remap);
        return false;
    });
    return copy;
}

SceneObject& Scene::CopyHierarchy(const SceneObject& original, SceneObject* parent, Remap& remap) {
    SceneObject& copy = CreateDormant(original._name, parent, original.GetTransform().GetClass());
    copy._tag = original._tag;
    copy._layer = original._layer;
    copy._isActiveSelf = original._isActiveSelf;
    remap.Add(original, copy);
    remap.Add(original.GetTransform(), copy.GetTransform());
    // The first component is the transform, which CreateDormant has already made and which is
    // mapped above.
    for (const Component* component : original.Components().subspan(1)) {
        remap.Add(*component, copy.Attach(component->GetClass()));
    }
    original._children.ForEach([&](const SceneObject& child) { CopyHierarchy(child, &copy, remap); });
    return copy;
}

void Scene::FillOwnReferences(Component& component) {
    for (const Member* field : component.GetClass().Fields()) {
        if (field->Default == DefaultTarget::None) continue;
        const Ref<Object> target = FindDefaultTarget(component, *field);
        field->FieldType->Read(target, field->LocateField(SelfOf(component)), Resolver());
    }
}

bool Scene::MayHold(const ClassInfo& componentClass) const {
    const auto held = _heldOfClass.find(&componentClass);
    return held != _heldOfClass.end() && held->second > 0;
}

void Scene::CountIn(const ClassInfo& componentClass) {
    // Holding a class C derived from B adds one to both C and B, so MayHold answers for a base
    // class with a single lookup.
    for (const ClassInfo* lineage = &componentClass; lineage; lineage = lineage->Base()) ++_heldOfClass[lineage];
}

void Scene::CountOut(const ClassInfo& componentClass) {
    // Must walk the same lineage as CountIn. A class that was never counted in makes at() throw
    // instead of wrapping below zero.
    for (const ClassInfo* lineage = &componentClass; lineage; lineage = lineage->Base()) --_heldOfClass.at(lineage);
}

std::string Scene::FileOfTemplate(const SceneObject& top) const {
    const auto entry = _templateFiles.find(top);
    return entry == _templateFiles.end() ? "" : entry->second;
}

void Scene::Place(SceneObject& object, SceneObject* parent) {
    // Checked before the object leaves its list, so a refused move changes nothing.
    if (!object.IsAlive()) throw Error("a destroyed object cannot get another parent");
    (parent ? parent->_children : _tops).Append(object._siblings->Remove(object));
    object._parent = parent;
    object.GetTransform().MarkStale();
}

void Scene::Wake(std::span<SceneObject* const> tops) {
    const size_t first = _changed.size();
    for (SceneObject* top : tops) {
        AllComponents(*top, [this](Component& component) {
            // Serials follow hierarchy order across all the tops and are given before any hook
            // runs. HookRounds sorts by them.
            AssignSerial(component);
            return false;
        });
        CollectActivityChanges(*top);
    }
    RunActivityHooks(first);
}

void Scene::FinishReparenting(SceneObject& object) {
    AnnounceReparenting(object);
    UpdateActivity(object);
}

void Scene::AnnounceReparenting(SceneObject& object) {
    object.NotifyBuiltIns(&BuiltInComponent::WhenReparented);
    object._children.ForEach(AnnounceReparenting);
}

void Scene::UpdateActivity(SceneObject& object) {
    const size_t first = _changed.size();
    CollectActivityChanges(object);
    RunActivityHooks(first);
}

void Scene::CollectActivityChanges(SceneObject& object) {
    // A top counts as having an active parent only in _tops. In _dormant it is inactive whatever
    // its own flag says, and so is all below it.
    const bool isParentActive = object._parent ? object._parent->_isActiveInHierarchy : object._siblings == &_tops;
    const bool isActive = isParentActive && object._isActiveSelf;
    // Children depend on this object only through this value, so if it stays the same they need no
    // visit. Switching off an object under an inactive parent, for example, collects nothing.
    if (std::exchange(object._isActiveInHierarchy, isActive) == isActive) return;
    _changed.insert(_changed.end(), object._components.begin(), object._components.end());
    object._children.ForEach([this](SceneObject& child) { CollectActivityChanges(child); });
}

void Scene::RunActivityHooks(size_t first) {
    // A hook may switch other objects, which pushes entries past `end` and pops them again before
    // returning. Indexes are used because that growth can move the vector's storage.
    const size_t end = _changed.size();
    const auto forEach = [&](bool onlyBuiltIns, void (Component::*step)()) {
        for (size_t i = first; i < end; ++i) {
            if (!onlyBuiltIns || CastTo<BuiltInComponent>(_changed[i])) (_changed[i]->*step)();
        }
    };
    // The built-in components take both steps before any other component takes its first. The
    // second pass visits them again along with the rest.
    for (const bool onlyBuiltIns : {true, false}) {
        forEach(onlyBuiltIns, &Component::CreateIfDue);
        forEach(onlyBuiltIns, &Component::MatchObjectState);
    }
    _changed.resize(first);
}

std::vector<Ref<Component>> Scene::CreatedComponents(Inactive inactive) const {
    std::vector<Ref<Component>> components;
    // Weak references are gathered before any hook is called, since a hook may destroy components
    // or rearrange the hierarchy. Callers must test each one before use.
    _tops.VisitComponents(inactive, [&](Component& component) {
        if (component._isCreated) components.emplace_back(component);
        return false;
    });
    return components;
}

void Scene::AnnouncePause(bool isPaused) {
    for (const Ref<Component> component : CreatedComponents(Inactive::Skip)) {
        if (!component) continue;
        Guarded(component.Get(), "WhenApplicationPaused", [&] { component->WhenApplicationPaused(isPaused); });
    }
}

}  // namespace engine
