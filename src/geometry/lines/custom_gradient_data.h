#pragma once

#include "engine/engine.h"
#include "engine/render/texture.h"

namespace vantric {

/// A designer's palette of gradients.
class CustomGradientData : public engine::Asset {
public:
    std::vector<engine::Gradient> Gradients;
    int TextureWidth = 512;
    int TextureHeightPerGradient = 32;
    int TexturePaddingBetweenGradients = 8;
    /// Adds a square of each colour key beside its strip.
    bool ExportColorsRightFromTextures = false;

    void SortGradientsByLowestHue();
    void SortGradientsByHighestHue();
    void ReverseGradientsToLowerHue();
    void ReverseGradientsToHigherHue();
    /// Paints one strip for each gradient, the first at the bottom. The picture lasts until the end of the frame.
    engine::Ref<engine::Texture> SaveGradientsAsTexture() const;

private:
    void PaintStrip(engine::Texture& picture, const engine::Gradient& gradient, int bottom) const;

    ENGINE_CLASS(CustomGradientData, engine::Asset)
};

}  // namespace vantric
