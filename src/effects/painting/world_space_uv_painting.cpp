/*
 * Maps world positions to texture coordinates and stamps there through a UVPaintingController.
 * WorldSpaceUVPaintingController follows a target at intervals, and also takes single stamps with
 * a different brush and size. The trigger component finds such a painter on a body that enters and
 * stamps at its own position. The simple input component needs no mapping, as it paints at the
 * coordinates its pointer ray hits.
 */
#include "effects/painting/world_space_uv_painting.h"

#include "core/util/timed_loop.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"

namespace vantric {

ENGINE_DESCRIBE(WorldSpaceUVPaintingController, ENGINE_OWN(MyTransform), TargetTransform, UVPaintingController,
                Material, ENGINE_OWN(MeshRenderer), Offset, Size, PositionOffset, UpdateDelay, _currentDelay,
                GizmoColor, SetTargetTransform, CustomUpdate, CustomUpdateWithRadius, CustomUpdateWithTextureAndRadius,
                UVOf)
ENGINE_DESCRIBE(CustomTriggerEnterWorldSpaceUVPaintingController, _executeOnTriggerEnter, _radius, _texture,
                ENGINE_OWN(_transform), Execute)
ENGINE_DESCRIBE(UVPaintingSimpleInputController, UVPaintingController)

void WorldSpaceUVPaintingController::WhenCreated() {
    // The renderer and the painter must share this one copy: the painter puts its render texture
    // on it, and the renderer shows it. Material itself is left unchanged.
    _materialInstance = Material->Copy();
    MeshRenderer->SetSharedMaterial(_materialInstance);
    UVPaintingController->SetMeshMaterial(_materialInstance);
    // CustomUpdate dereferences the target, so the component stays off until SetTargetTransform
    // supplies one.
    if (!TargetTransform) SetEnabled(false);
}

void WorldSpaceUVPaintingController::WhenDestroyed() {
    // The copy made in WhenCreated belongs to this component, which therefore destroys it.
    if (_materialInstance) engine::Destroy(_materialInstance);
}

void WorldSpaceUVPaintingController::EachFrame() {
    if (IsPassDue(_currentDelay, UpdateDelay)) CustomUpdate();
}

void WorldSpaceUVPaintingController::SetTargetTransform(engine::Ref<engine::Transform> t) {
    TargetTransform = t;
    SetEnabled(static_cast<bool>(t));
    if (!t) return;
    _currentDelay = 0;
    // Stamps straight away, so that a new target leaves a mark without waiting for the next timed
    // pass.
    CustomUpdate();
}

void WorldSpaceUVPaintingController::CustomUpdate() {
    PaintAt(TargetTransform->Position());
}

void WorldSpaceUVPaintingController::CustomUpdateWithRadius(float radius) {
    CustomUpdateWithTextureAndRadius(TargetTransform->Position(), UVPaintingController->BrushTexture, radius);
}

void WorldSpaceUVPaintingController::CustomUpdateWithTextureAndRadius(engine::Vector3 position,
                                                                      engine::Ref<engine::Texture> texture,
                                                                      float radius) {
    vantric::UVPaintingController& painter = *UVPaintingController;
    // The caller's brush and sizes are swapped in for one stamp and the painter's own are put back
    // afterwards, so that timed passes keep their usual brush.
    const engine::Ref<engine::Texture> brush = std::exchange(painter.BrushTexture, texture);
    // The radius becomes the brush size directly, so it counts in texture coordinates and not in
    // world units.
    const float sizeX = std::exchange(painter.BrushUVSizeX, radius);
    const float sizeY = std::exchange(painter.BrushUVSizeY, radius);
    PaintAt(position);
    painter.BrushTexture = brush;
    painter.BrushUVSizeX = sizeX;
    painter.BrushUVSizeY = sizeY;
}

engine::Vector2 WorldSpaceUVPaintingController::UVOf(engine::Vector3 position) const {
    // PositionOffset is added in world space, before the conversion, while Offset below applies in
    // local space.
    const engine::Vector3 local = MyTransform->InverseTransformPoint(position + PositionOffset);
    // Offset marks the middle of the painted area: with Size.x 10 and Offset.x 0, a local x of -5
    // gives 0, 2.5 gives 0.75 and 5 gives 1. Size.x and Size.z must not be zero.
    return {(local.x - Offset.x + Size.x / 2) / Size.x, (local.z - Offset.z + Size.z / 2) / Size.z};
}

void WorldSpaceUVPaintingController::PaintAt(engine::Vector3 position) {
    UVPaintingController->PaintOnUV(UVOf(position));
}

void CustomTriggerEnterWorldSpaceUVPaintingController::WhenTriggerEntered(engine::Collider& other) {
    const engine::Ref<engine::Rigidbody> body = other.AttachedBody();
    if (!body) return;
    const auto painter = body->GetComponentInChildren<WorldSpaceUVPaintingController>(engine::Inactive::Include);
    if (!painter) return;
    // Remembered even when nothing is painted now, so that a later call to Execute can use it. The
    // latest painter found replaces the one before.
    _customUvPaintingController = painter;
    if (_executeOnTriggerEnter) Execute();
}

void CustomTriggerEnterWorldSpaceUVPaintingController::Execute() {
    if (!_customUvPaintingController) return;
    _customUvPaintingController->CustomUpdateWithTextureAndRadius(_transform->Position(), _texture, _radius);
}

void UVPaintingSimpleInputController::EachFrame() {
    if (engine::Input::IsHeld(engine::PointerButton::Left)) {
        const engine::Ref<engine::Camera> camera = engine::Camera::Main();
        // Without a main camera there is no ray, which counts as no hit.
        const auto hit = camera ? engine::Physics::Raycast(camera->ScreenPointToRay(engine::Input::PointerPosition()))
                                : std::nullopt;
        if (hit) UVPaintingController->PaintOnUV(hit->UV);
    }
    // Reacts to the press and not to holding, and runs after the stamp, so a clear in the same
    // frame removes that stamp too.
    if (engine::Input::WasPressed(engine::PointerButton::Right)) UVPaintingController->ClearTexture();
}

}  // namespace vantric
