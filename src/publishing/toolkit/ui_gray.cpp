/*
 * Greys images by swapping their material for a shared one that is made when first needed. SetGray
 * and GrayRecovery form a pair that notes the old material in a map, one map for each kind of
 * image. SetUIGray and Recovery form another that keeps no note, so Recovery cannot bring back a
 * material of the image's own.
 */
#include "publishing/toolkit/ui_gray.h"

#include "engine/render/shader.h"

namespace vantric {

ENGINE_DESCRIBE(UIGrayMethod, ENGINE_OVERLOAD(SetImageGray, engine::Ref<engine::Image>),
                ENGINE_OVERLOAD(SetImageGray, engine::Ref<engine::RawImage>),
                ENGINE_OVERLOAD(RecoveryImageGray, engine::Ref<engine::Image>),
                ENGINE_OVERLOAD(RecoveryImageGray, engine::Ref<engine::RawImage>))

engine::Ref<engine::Material> UIGrayManager::GetGrayMat() {
    if (_grayMaterial) return _grayMaterial;
    // A failed search is not kept, so the next call looks again.
    const auto shader = engine::Shader::TryFind("Custom/WyfToolkit/UI/UI-Gray");
    if (!shader) {
        engine::Log::Warning("null");
        return {};
    }
    _grayMaterial = engine::CreateAsset<engine::Material>(shader);
    return _grayMaterial;
}

void UIGrayManager::Grey(engine::Graphic& graphic) {
    graphic.Material = GetGrayMat();
}

void UIGrayManager::Remember(Remembered& materials, engine::Graphic& graphic) {
    // The first note wins and comes before the greying. Otherwise a second SetGray would store the
    // grey material as the one to restore.
    materials.try_emplace(graphic, graphic.Material);
    Grey(graphic);
}

void UIGrayManager::Restore(Remembered& materials, engine::Graphic& graphic) {
    const auto remembered = materials.find(graphic);
    if (remembered == materials.end()) {
        graphic.Material = {};
        return;
    }
    graphic.Material = remembered->second;
    // Forgetting the note lets the next SetGray record whatever the image wears by then.
    materials.erase(remembered);
}

void UIGrayManager::SetUIGray(engine::Ref<engine::Image> image) {
    Grey(*image);
}
void UIGrayManager::SetUIGray(engine::Ref<engine::RawImage> image) {
    Grey(*image);
}
void UIGrayManager::Recovery(engine::Ref<engine::Image> image) {
    image->Material = {};
}
void UIGrayManager::Recovery(engine::Ref<engine::RawImage> image) {
    image->Material = {};
}
void UIGrayManager::SetGray(engine::Ref<engine::Image> image) {
    Remember(_imageMaterials, *image);
}
void UIGrayManager::SetGray(engine::Ref<engine::RawImage> image) {
    Remember(_rawImageMaterials, *image);
}
void UIGrayManager::GrayRecovery(engine::Ref<engine::Image> image) {
    Restore(_imageMaterials, *image);
}
void UIGrayManager::GrayRecovery(engine::Ref<engine::RawImage> image) {
    Restore(_rawImageMaterials, *image);
}

}  // namespace vantric
