#pragma once

#include "core/services/singleton_mono.h"
#include "engine/canvas/rect_transform.h"

namespace vantric {

/// Makes floating texts from templates and starts them. An empty template or root stands for the default one.
class FloatingTextUI : public SingletonMono<FloatingTextUI> {
public:
    using ObjectRef = engine::Ref<engine::SceneObject>;
    using RectRef = engine::Ref<engine::RectTransform>;

    ObjectRef FloatingTextWordPrefab;
    RectRef FloatingTextScreenMiddleRoot;

    ObjectRef SpawnWorldSpaceFloatingText(std::string_view text, engine::Vector3 startPosition,
                                          ObjectRef prefab = {}) const;
    /// Starts at the root's origin.
    ObjectRef SpawnScreenSpaceFloatingText(std::string_view text, RectRef rootTransform = {},
                                           ObjectRef prefab = {}) const;
    /// Starts at a point of the screen.
    ObjectRef SpawnScreenSpaceFloatingText(std::string_view text, engine::Vector3 startPosition,
                                           RectRef rootTransform = {}, ObjectRef prefab = {}) const;
    /// Flies to where `endPositionTransform` is now; without one, by the template's own offset.
    ObjectRef SpawnScreenSpaceFloatingText(std::string_view text, RectRef rootTransform, ObjectRef prefab,
                                           engine::Vector3 startPos, engine::Vector3 startOffset,
                                           engine::Vector3 endOffset, RectRef endPositionTransform) const;

private:
    ObjectRef OrDefault(ObjectRef prefab) const { return prefab ? prefab : FloatingTextWordPrefab; }
    RectRef OrDefault(RectRef root) const { return root ? root : FloatingTextScreenMiddleRoot; }

    ENGINE_CLASS(FloatingTextUI, engine::Component)
};

}  // namespace vantric
