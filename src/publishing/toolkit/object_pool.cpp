/*
 * Files returned objects in lists by name and hands them out again instead of making new copies. A
 * return switches the object off and moves it under the pool's root; a request takes the first
 * live object of that name or instantiates the template. Delayed returns run as routines whose
 * handles are kept by object, so that a later return or a request can stop them. Another routine
 * empties the pool at intervals.
 */
#include "publishing/toolkit/object_pool.h"

#include "core/services/common_tool.h"

namespace vantric {

namespace {

/// A copy and its template share a key.
std::string KeyOf(const engine::SceneObject& object) {
    // A template "Coin" and its copy "Coin(Clone)" both give "Coin(Clone)".
    return object.Name().ends_with("(Clone)") ? object.Name() : object.Name() + "(Clone)";
}

engine::Keep PoseToKeep(bool worldPositionStays) {
    return worldPositionStays ? engine::Keep::WorldPose : engine::Keep::LocalPose;
}

}  // namespace

ENGINE_DESCRIBE(ObjectPool, Instance, poolRoot, capacity, cleanDelayTime, ENGINE_STATIC_OVERLOAD(Put, ObjectRef),
                ENGINE_STATIC_OVERLOAD(Put, ObjectRef, float), ENGINE_STATIC_OVERLOAD(Get, ObjectRef, ParentRef, bool),
                SetActive, Clean)

void ObjectPool::Put(engine::Ref<engine::SceneMember> member, Caller caller) {
    if (!member) return;
    if (!HasRoom()) return engine::Destroy(member->GetSceneObject());
    Instance()->File(member->GetSceneObject(), caller);
}

void ObjectPool::Put(engine::Ref<engine::SceneMember> member, float delayTime, Caller caller) {
    if (!member) return;
    const ObjectRef object = member->GetSceneObject();
    // Room is checked now and again when the wait ends, since the delayed return goes through the
    // immediate one.
    if (!HasRoom()) return engine::Destroy(object, delayTime);
    const auto self = Instance();
    // Stops an earlier wait before its handle is replaced, so that one object has at most one
    // pending return.
    self->CancelDelayedPut(object);
    self->_delayedPuts[object] = self->StartRoutine(self->PutLaterCRT(object, delayTime, caller));
}

void ObjectPool::SetActive(ObjectRef object, bool value) {
    CommonTool::SetActive(object, value);
}

void ObjectPool::Clean() {
    if (!Instance()) return;
    // The pool is emptied before anything is destroyed, so the loop walks a separate map that
    // calls into the pool cannot alter.
    for (const auto& [key, objects] : std::exchange(Instance()->pool, {})) {
        for (const ObjectRef object : objects) engine::Destroy(object);
    }
    Instance()->putLog.clear();
}

ObjectPool::ObjectRef ObjectPool::GetObject(ObjectRef original, ParentRef parent, bool worldPositionStays) {
    const ObjectRef pooled = TakePooled(original);
    if (!pooled) return engine::Instantiate(original, parent, PoseToKeep(worldPositionStays));
    pooled->GetTransform().SetParent(parent, PoseToKeep(worldPositionStays));
    // Switched on last, so that whatever reacts to it finds the object already under its new
    // parent.
    pooled->SetActive(true);
    return pooled;
}

ObjectPool::ObjectRef ObjectPool::GetObjectAt(ObjectRef original, engine::Vector3 position, engine::Quaternion rotation,
                                              ParentRef parent, bool worldPositionStays) {
    const ObjectRef pooled = TakePooled(original);
    const ObjectRef object = pooled ? pooled : engine::Instantiate(original, position, rotation);
    // The pose is set before the change of parent, so with worldPositionStays it survives the
    // move.
    if (pooled) pooled->GetTransform().SetPositionAndRotation(position, rotation);
    object->GetTransform().SetParent(parent, PoseToKeep(worldPositionStays));
    if (pooled) pooled->SetActive(true);
    return object;
}

bool ObjectPool::HasRoom() {
    // Counts names, not objects. With a capacity of 500, a 501st name is still accepted; after
    // that, returns are destroyed even if their name is already filed.
    return Instance() && std::ssize(Instance()->pool) <= Instance()->capacity;
}

ObjectPool::ObjectRef ObjectPool::TakePooled(ObjectRef original) {
    const auto self = Instance();
    if (!self) return {};
    const std::string key = KeyOf(*original);
    std::vector<ObjectRef>& objects = self->pool[key];
    // Pooled objects can be destroyed from elsewhere while they wait, so dead entries are removed
    // before one is chosen.
    std::erase_if(objects, [](ObjectRef object) { return !object || object->IsBeingDestroyed(); });
    const ObjectRef taken = objects.empty() ? nullptr : objects.front();
    std::erase(objects, taken);
    // The look-up above creates a list for an unknown name. Removing empty lists keeps them from
    // counting towards the capacity.
    if (objects.empty()) self->pool.erase(key);
    // A return still pending would otherwise put the object back while its new user holds it.
    self->CancelDelayedPut(taken);
    return taken;
}

void ObjectPool::WhenCreated() {
    if (!poolRoot) poolRoot = GetTransform();
    StartRoutine(CleanCRT());
}

void ObjectPool::File(ObjectRef object, Caller caller) {
    CancelDelayedPut(object);
    object->SetActive(false);
    object->GetTransform().SetParent(poolRoot, engine::Keep::LocalPose);
    std::vector<ObjectRef>& objects = pool[KeyOf(*object)];
    // A second return leaves the list unchanged, because a duplicate entry would hand the same
    // object to two users.
    if (std::ranges::count(objects, object) > 0) {
        return engine::Log::Error(
            engine::Format("重复入池：上次：{0}\n当前：{1}:{2}", putLog[object], caller.file_name(), caller.line()));
    }
    putLog[object] = engine::Format("{0}:{1}", caller.file_name(), caller.line());
    objects.push_back(object);
}

void ObjectPool::CancelDelayedPut(ObjectRef object) {
    if (const auto pending = _delayedPuts.extract(object)) pending.mapped().Stop();
}

engine::Routine ObjectPool::PutLaterCRT(ObjectRef object, float delayTime, Caller caller) {
    co_await engine::Seconds(delayTime);
    // Must come before the return: filing cancels any pending wait for the object, which would
    // otherwise stop this very routine while it runs.
    _delayedPuts.erase(object);
    Put(object, caller);
}

engine::Routine ObjectPool::CleanCRT() {
    for (;;) {
        // The delay is read anew in each round, so a changed value takes effect after the current
        // wait.
        co_await engine::Seconds(cleanDelayTime);
        Clean();
    }
}

}  // namespace vantric
