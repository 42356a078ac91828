#pragma once

#include <map>

#include "core/services/singleton_mono.h"
#include "engine/canvas/rect_transform.h"

namespace vantric {

/// Keeps transforms and interface rectangles by ID. The first under an ID stays, and later ones are ignored silently.
class TransformCacheController : public SingletonMono<TransformCacheController> {
public:
    void Register(const std::string& id, engine::Ref<engine::Transform> transform);
    /// A rectangle counts as a transform too.
    void Register(const std::string& id, engine::Ref<engine::RectTransform> rectangle);
    void Unregister(const std::string& id);
    /// Removes only the entries under `id` that are this transform.
    void Release(const std::string& id, engine::Ref<engine::Transform> transform);

    engine::Ref<engine::Transform> GetTransformForID(const std::string& id) const;
    engine::Ref<engine::RectTransform> GetRectTransformForID(const std::string& id) const;

private:
    std::map<std::string, engine::Ref<engine::Transform>> _idToTransformDict;
    std::map<std::string, engine::Ref<engine::RectTransform>> _idToRectTransformDict;

    ENGINE_CLASS(TransformCacheController, engine::Component)
};

/// Puts its rectangle, or else its transform, in the cache from its first frame until it is destroyed.
class TransformCacheElement : public engine::Component {
public:
    std::string ID;
    engine::Ref<engine::Transform> Transform;
    engine::Ref<engine::RectTransform> RectTransform;

private:
    void BeforeFirstFrame() override;
    void WhenDestroyed() override;

    engine::Ref<engine::Transform> _registered;

    ENGINE_CLASS(TransformCacheElement, engine::Component)
};

}  // namespace vantric
