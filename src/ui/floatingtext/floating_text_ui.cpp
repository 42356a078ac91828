/*
 * Copies a template into the scene, places the copy, gives it its words and sets it going. The
 * overloads differ in the placing: at a point of the world, at the root's origin, or at a point of
 * the screen with an optional target. All of them end in `Launch` and hand the copy back to the
 * caller.
 */
#include "ui/floatingtext/floating_text_ui.h"

#include "ui/floatingtext/floating_text.h"

namespace vantric {

using engine::Vector3;
using ObjectRef = FloatingTextUI::ObjectRef;

namespace {

// The copy must carry a `FloatingText`. Its words are set before it is enabled, so that whatever
// runs on enabling finds them in place.
ObjectRef Launch(ObjectRef copy, std::string_view text) {
    const auto floatingText = copy->GetComponent<FloatingText>();
    floatingText->SetText(text);
    floatingText->SetEnabled(true);
    return copy;
}

}  // namespace

ENGINE_DESCRIBE(FloatingTextUI, Instance, FloatingTextWordPrefab, FloatingTextScreenMiddleRoot,
                ENGINE_OVERLOAD(SpawnWorldSpaceFloatingText, std::string, Vector3),
                ENGINE_OVERLOAD(SpawnWorldSpaceFloatingText, std::string, Vector3, ObjectRef),
                ENGINE_OVERLOAD(SpawnScreenSpaceFloatingText, std::string),
                ENGINE_OVERLOAD(SpawnScreenSpaceFloatingText, std::string, RectRef),
                ENGINE_OVERLOAD(SpawnScreenSpaceFloatingText, std::string, RectRef, ObjectRef),
                ENGINE_OVERLOAD(SpawnScreenSpaceFloatingText, std::string, Vector3),
                ENGINE_OVERLOAD(SpawnScreenSpaceFloatingText, std::string, Vector3, RectRef),
                ENGINE_OVERLOAD(SpawnScreenSpaceFloatingText, std::string, Vector3, RectRef, ObjectRef),
                ENGINE_OVERLOAD(SpawnScreenSpaceFloatingText, std::string, RectRef, ObjectRef, Vector3, Vector3,
                                Vector3, RectRef))

ObjectRef FloatingTextUI::SpawnWorldSpaceFloatingText(std::string_view text, Vector3 startPosition,
                                                      ObjectRef prefab) const {
    return Launch(engine::Instantiate(OrDefault(prefab), startPosition, {}), text);
}

ObjectRef FloatingTextUI::SpawnScreenSpaceFloatingText(std::string_view text, RectRef rootTransform,
                                                       ObjectRef prefab) const {
    const ObjectRef copy = engine::Instantiate(OrDefault(prefab), OrDefault(rootTransform));
    // Puts the copy on the root's origin, whatever position the template had.
    copy->GetTransform().SetLocalPosition({});
    return Launch(copy, text);
}

ObjectRef FloatingTextUI::SpawnScreenSpaceFloatingText(std::string_view text, Vector3 startPosition,
                                                       RectRef rootTransform, ObjectRef prefab) const {
    // With the empty target at the end, `AimAt` is not called.
    return SpawnScreenSpaceFloatingText(text, rootTransform, prefab, startPosition, {}, {}, {});
}

ObjectRef FloatingTextUI::SpawnScreenSpaceFloatingText(std::string_view text, RectRef rootTransform, ObjectRef prefab,
                                                       Vector3 startPos, Vector3 startOffset, Vector3 endOffset,
                                                       RectRef endPositionTransform) const {
    // A start of (100, 200, 0) with an offset of (0, 50, 0) places the copy at (100, 250, 0).
    const ObjectRef copy = engine::Instantiate(OrDefault(prefab), startPos + startOffset, {}, OrDefault(rootTransform));
    // Aimed before `Launch` enables it. The target's position is read once, here; without a
    // target, `endOffset` has no effect.
    if (endPositionTransform) copy->GetComponent<FloatingText>()->AimAt(endPositionTransform->Position() + endOffset);
    return Launch(copy, text);
}

}  // namespace vantric
