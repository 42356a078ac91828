/*
 * Passes each request to the FloatingTextUI when there is one, else to the pooled controller, and
 * answers with a scene object either way. FindSpawners fills the two references that every spawn
 * method relies on. Without a UI the controller must be set, as it is used unconditionally.
 */
#include "ui/floatingtext/floating_text_proxy.h"

namespace vantric {

using engine::Vector3;
using ObjectRef = FloatingTextProxy::ObjectRef;
using RectRef = FloatingTextProxy::RectRef;

// The longest overload has one entry, as it has no default arguments.
ENGINE_DESCRIBE(FloatingTextProxy, Instance, _floatingTextUI, _floatingTextController,
                ENGINE_OVERLOAD(SpawnWorldSpaceFloatingText, std::string, Vector3),
                ENGINE_OVERLOAD(SpawnWorldSpaceFloatingText, std::string, Vector3, ObjectRef),
                ENGINE_OVERLOAD(SpawnScreenSpaceFloatingText, std::string),
                ENGINE_OVERLOAD(SpawnScreenSpaceFloatingText, std::string, RectRef),
                ENGINE_OVERLOAD(SpawnScreenSpaceFloatingText, std::string, RectRef, ObjectRef),
                ENGINE_OVERLOAD(SpawnScreenSpaceFloatingText, std::string, RectRef, ObjectRef, Vector3, Vector3,
                                Vector3, RectRef))
ENGINE_DESCRIBE(FloatingTextControllerDebug, Controller, DebugText, DebugScreenSpaceStartPositionNormalized,
                DebugScreenSpaceEndPositionNormalized, DebugScreenSpaceStartRectTransform,
                DebugScreenSpaceEndRectTransform, DebugWorldSpaceStartPosition, DebugWorldSpaceEndPosition,
                DebugWorldSpaceStartTransform, DebugWorldSpaceEndTransform)

engine::Ref<FloatingTextProxy> FloatingTextProxy::Instance() {
    // Runs only when an instance has to be made; the new object carries nothing but the proxy.
    const auto make = [] {
        return engine::SceneObject::Create("FloatingTextProxy")->AddComponent<FloatingTextProxy>();
    };
    return InstanceOrMade(make, &FloatingTextProxy::FindSpawners);
}

ObjectRef FloatingTextProxy::SpawnWorldSpaceFloatingText(std::string_view text, Vector3 startPosition,
                                                         ObjectRef prefab) {
    if (_floatingTextUI) return _floatingTextUI->SpawnWorldSpaceFloatingText(text, startPosition, prefab);
    // The controller answers with a mover, the UI with an object, hence the conversion on this
    // path only.
    return ObjectOf(_floatingTextController->SpawnWorldSpaceFloatingText(text, startPosition, prefab));
}

ObjectRef FloatingTextProxy::SpawnScreenSpaceFloatingText(std::string_view text, RectRef rootTransform,
                                                          ObjectRef prefab) {
    if (_floatingTextUI) return _floatingTextUI->SpawnScreenSpaceFloatingText(text, rootTransform, prefab);
    // No end is passed and the offset mode is off, so Route::End falls back to zero: a root
    // anchored at (40, 30) gives a run from there to (0, 0). Without a root, both ends are the
    // origin.
    const Vector3 start = rootTransform ? engine::ToVector3(rootTransform->AnchoredPosition()) : Vector3();
    return ObjectOf(
        _floatingTextController->SpawnScreenSpaceFloatingTextFull(text, prefab, {}, {}, rootTransform, start));
}

ObjectRef FloatingTextProxy::SpawnScreenSpaceFloatingText(std::string_view text, RectRef rootTransform,
                                                          ObjectRef prefab, Vector3 startPos, Vector3 startOffset,
                                                          Vector3 endOffset, RectRef endPositionTransform) {
    if (_floatingTextUI) {
        return _floatingTextUI->SpawnScreenSpaceFloatingText(text, rootTransform, prefab, startPos, startOffset,
                                                             endOffset, endPositionTransform);
    }
    // The empty arguments are the start transform and the end position. If `endPositionTransform`
    // is empty too, the end is `endOffset` measured from the origin, so (0, 80) ends at (0, 80).
    return ObjectOf(_floatingTextController->SpawnScreenSpaceFloatingTextFull(
        text, prefab, {}, endPositionTransform, rootTransform, startPos, startOffset, {}, endOffset));
}

void FloatingTextProxy::FindSpawners() {
    // An empty result here is what sends the spawn methods to the controller.
    _floatingTextUI = FloatingTextUI::Instance();
    _floatingTextController = FloatingTextController::Instance();
}

ObjectRef FloatingTextProxy::ObjectOf(FloatingTextController::MoverRef mover) {
    // The controller answers with an empty mover when it refuses a template; that becomes an empty
    // object, not a call on nothing.
    return mover ? ObjectRef(mover->GetSceneObject()) : ObjectRef();
}

}  // namespace vantric
