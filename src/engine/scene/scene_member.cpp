/*
 * Gives a scene object and its components the same searches, messages and component additions, all
 * reached through `_sceneObject`. Adding takes two steps, attaching and then starting, so that the
 * template AddComponent can run its `prepare` in between. A message is a visit and then calls:
 * Deliver collects the receivers with VisitComponents, as the searches do, and calls them
 * afterwards.
 */
#include "engine/scene/scene_member.h"

#include <memory_resource>

#include "engine/scene/internal/scene.h"

namespace engine {

bool SceneMember::HasTag(std::string_view tag) const {
    return _sceneObject->Tag() == tag;
}

Ref<Component> SceneMember::AddComponent(const ClassInfo& componentClass) {
    Component& component = AttachComponent(componentClass);
    StartComponent(component);
    return component;
}

bool SceneMember::SendMessage(std::string_view operation, const Value& argument) const {
    return Deliver(Reach::OwnObject, operation, argument);
}

bool SceneMember::BroadcastMessage(std::string_view operation, const Value& argument) const {
    return Deliver(Reach::Descendants, operation, argument);
}

bool SceneMember::VisitComponents(Reach reach, Inactive inactive, ComponentVisitor visitor) const {
    for (Component* component : _sceneObject->Components()) {
        // True ends the search at every level of the recursion at once.
        if (visitor(*component)) return true;
    }
    if (reach == Reach::Ancestors) {
        // `inactive` plays no part for the own object or upwards; SiblingList tests it, on
        // descendants.
        return _sceneObject->_parent && _sceneObject->_parent->VisitComponents(reach, inactive, visitor);
    }
    return reach == Reach::Descendants && _sceneObject->_children.VisitComponents(inactive, visitor);
}

Object* SceneMember::FindAs(const ClassInfo& wanted) {
    if (GetClass().IsA(wanted)) return this;
    // A component gets here when asked for its object, which FindComponent would miss, as it looks
    // at components alone.
    if (&wanted == &SceneObject::StaticClass()) return _sceneObject;
    return _sceneObject->FindComponent(wanted);
}

Component& SceneMember::AttachComponent(const ClassInfo& componentClass) {
    Component& component = _sceneObject->Attach(componentClass);
    Scene::FillOwnReferences(component);
    return component;
}

void SceneMember::StartComponent(Component& component) {
    GetSystem<Scene>().AssignSerial(component);
    component.MatchObjectState();
}

bool SceneMember::Deliver(Reach reach, std::string_view operation, const Value& argument) const {
    // Once this object is known to be active all the way up, the visit need only test each
    // descendant's own switch.
    if (!_sceneObject->IsActiveInHierarchy()) return false;
    // A receiver may change the hierarchy, so the list is made first: on the stack, unless it is long.
    std::array<std::byte, 1024> buffer;
    // Must outlive the vector, hence the order of declaration. Blocks that the vector outgrows are
    // not reused, so they count against the 1024 bytes too.
    std::pmr::monotonic_buffer_resource memory(buffer.data(), buffer.size());
    std::pmr::vector<Ref<Component>> receivers(&memory);
    VisitComponents(reach, Inactive::Skip, [&](Component& component) {
        receivers.emplace_back(component);
        return false;
    });

    bool wasReceived = false;
    for (const Ref<Component> receiver : receivers) {
        // An earlier receiver may have destroyed this one, so each is tested again when its turn
        // comes.
        const Member* member = receiver ? receiver->GetClass().FindMember(operation) : nullptr;
        if (!member || member->Operations.empty()) continue;
        // Set before the call: the result tells that an operation was found, not that it
        // succeeded.
        wasReceived = true;
        std::span arguments(&argument, 1);
        if (argument.IsNull() || !ChooseOverload(member->Operations, arguments)) arguments = {};
        Guarded(receiver.Get(), operation, [&] { member->Call(SelfOf(*receiver), arguments); });
    }
    return wasReceived;
}

}  // namespace engine
