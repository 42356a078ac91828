#pragma once

#include "ui/floatingtext/floating_text_controller.h"
#include "ui/floatingtext/floating_text_ui.h"

namespace vantric {

/// Spawns floating texts through the scene's FloatingTextUI when it has one, else through its FloatingTextController.
class FloatingTextProxy : public SingletonMono<FloatingTextProxy> {
public:
    using ObjectRef = engine::Ref<engine::SceneObject>;
    using RectRef = engine::Ref<engine::RectTransform>;

    engine::Ref<FloatingTextUI> _floatingTextUI;
    engine::Ref<FloatingTextController> _floatingTextController;

    /// Makes one when the scene has none.
    static engine::Ref<FloatingTextProxy> Instance();

    ObjectRef SpawnWorldSpaceFloatingText(std::string_view text, engine::Vector3 startPosition, ObjectRef prefab = {});
    /// Through the controller, it starts at the root's anchored position and flies to the origin.
    ObjectRef SpawnScreenSpaceFloatingText(std::string_view text, RectRef rootTransform = {}, ObjectRef prefab = {});
    ObjectRef SpawnScreenSpaceFloatingText(std::string_view text, RectRef rootTransform, ObjectRef prefab,
                                           engine::Vector3 startPos, engine::Vector3 startOffset,
                                           engine::Vector3 endOffset, RectRef endPositionTransform);

private:
    void FindSpawners();
    static ObjectRef ObjectOf(FloatingTextController::MoverRef mover);

    ENGINE_CLASS(FloatingTextProxy, engine::Component)
};

/// Values with which a developer tries the pooled floating texts. It does nothing by itself.
class FloatingTextControllerDebug : public engine::Component {
public:
    engine::Ref<FloatingTextController> Controller;
    std::string DebugText = "1";
    engine::Vector3 DebugScreenSpaceStartPositionNormalized;
    engine::Vector3 DebugScreenSpaceEndPositionNormalized;
    engine::Ref<engine::RectTransform> DebugScreenSpaceStartRectTransform;
    engine::Ref<engine::RectTransform> DebugScreenSpaceEndRectTransform;
    engine::Vector3 DebugWorldSpaceStartPosition;
    engine::Vector3 DebugWorldSpaceEndPosition;
    engine::Ref<engine::Transform> DebugWorldSpaceStartTransform;
    engine::Ref<engine::Transform> DebugWorldSpaceEndTransform;

    ENGINE_CLASS(FloatingTextControllerDebug, engine::Component)
};

}  // namespace vantric
