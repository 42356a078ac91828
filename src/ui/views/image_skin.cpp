/*
 * Copies a sprite and a colour between skin data and images: applying writes to the whole list,
 * caching reads from it. Data of another type fails the cast and changes nothing.
 */
#include "ui/views/image_skin.h"

#include "core/util/check_index.h"

namespace vantric {

ENGINE_DESCRIBE(ImageSkinDataSO, Sprite, Color)
ENGINE_DESCRIBE(ImageSkinInfo, Images)

void ImageSkinInfo::SetCurrentSkinDataToScene(engine::Ref<SkinDataBaseSO> skinData, bool /*isFromDestroy*/) {
    const auto look = skinData.As<ImageSkinDataSO>();
    if (!look) return;
    for (const auto& image : Images) {
        // Skips unassigned entries so that the others still get the look.
        if (!image) continue;
        image->Sprite = look->Sprite;
        image->SetColor(look->Color);
    }
}

void ImageSkinInfo::CacheSkinToSkinDataSO(engine::Ref<SkinDataBaseSO> sd) {
    const auto look = sd.As<ImageSkinDataSO>();
    if (!look || !CheckNotEmpty(Images, "Images", this)) return;
    look->Sprite = Images[0]->Sprite;
    look->Color = Images[0]->Color();
}

}  // namespace vantric
