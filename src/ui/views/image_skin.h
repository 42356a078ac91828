#pragma once

#include "core/progression/skin_data.h"
#include "engine/canvas/image.h"

namespace vantric {

/// A look for interface images: a picture and a tint.
class ImageSkinDataSO : public SkinDataBaseSO {
public:
    engine::Ref<engine::Sprite> Sprite;
    engine::Color Color = engine::Color::White;

    ENGINE_CLASS(ImageSkinDataSO, SkinDataBaseSO)
};

/// Puts image looks onto the images that show the player's character on the screen.
class ImageSkinInfo : public SkinInfoBaseMono {
public:
    std::vector<engine::Ref<engine::Image>> Images;

    /// Ignores looks of other kinds.
    void SetCurrentSkinDataToScene(engine::Ref<SkinDataBaseSO> skinData, bool isFromDestroy) override;
    /// Reads the first image.
    void CacheSkinToSkinDataSO(engine::Ref<SkinDataBaseSO> sd) override;

    ENGINE_CLASS(ImageSkinInfo, SkinInfoBaseMono)
};

}  // namespace vantric
