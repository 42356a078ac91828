/*
 * Two maps hold references by ID, and a rectangle goes into both, so it can be found as either
 * kind. An element registers at its first frame, remembers what it handed over, and releases
 * exactly that when destroyed.
 */
#include "core/sequence/transform_cache.h"

namespace vantric {

using engine::Ref;

namespace {

template <class T>
Ref<T> FindIn(const std::map<std::string, Ref<T>>& map, const std::string& id) {
    const auto found = map.find(id);
    return found != map.end() ? found->second : nullptr;
}

}  // namespace

ENGINE_DESCRIBE(TransformCacheController, Instance, ENGINE_OVERLOAD(Register, std::string, Ref<engine::RectTransform>),
                ENGINE_OVERLOAD(Register, std::string, Ref<engine::Transform>), Unregister, GetTransformForID,
                GetRectTransformForID)
ENGINE_DESCRIBE(TransformCacheElement, ID, ENGINE_OWN(Transform), ENGINE_OWN(RectTransform))

void TransformCacheController::Register(const std::string& id, Ref<engine::Transform> transform) {
    // The stored reference is tested, not just the key, so an ID whose entry is null can be filled
    // again.
    if (!GetTransformForID(id)) _idToTransformDict[id] = transform;
}

void TransformCacheController::Register(const std::string& id, Ref<engine::RectTransform> rectangle) {
    if (!GetRectTransformForID(id)) _idToRectTransformDict[id] = rectangle;
    // The maps are filled independently. If the ID already has a plain transform, the rectangle
    // enters its own map while GetTransformForID still returns the earlier transform.
    Register(id, Ref<engine::Transform>(rectangle));
}

void TransformCacheController::Unregister(const std::string& id) {
    _idToTransformDict.erase(id);
    _idToRectTransformDict.erase(id);
}

void TransformCacheController::Release(const std::string& id, Ref<engine::Transform> transform) {
    // An element whose ID was already taken was ignored by Register. The comparison keeps its
    // destruction from removing the entry of the first one.
    if (GetTransformForID(id) == transform) _idToTransformDict.erase(id);
    if (GetRectTransformForID(id) == transform) _idToRectTransformDict.erase(id);
}

Ref<engine::Transform> TransformCacheController::GetTransformForID(const std::string& id) const {
    return FindIn(_idToTransformDict, id);
}

Ref<engine::RectTransform> TransformCacheController::GetRectTransformForID(const std::string& id) const {
    return FindIn(_idToRectTransformDict, id);
}

void TransformCacheElement::BeforeFirstFrame() {
    const auto cache = TransformCacheController::Instance();
    if (!cache) return;
    if (RectTransform) {
        cache->Register(ID, RectTransform);
        _registered = RectTransform;
    } else {
        cache->Register(ID, Transform);
        _registered = Transform;
    }
}

void TransformCacheElement::WhenDestroyed() {
    if (const auto cache = TransformCacheController::Instance()) cache->Release(ID, _registered);
}

}  // namespace vantric
