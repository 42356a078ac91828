/*
 * Orders and reverses a palette's gradients by hue, and paints them into a texture as stacked
 * strips. The sorts and reversals change Gradients in place, so they also decide the order and
 * direction of the strips that SaveGradientsAsTexture paints through PaintStrip and FillBlock.
 */
#include "geometry/lines/custom_gradient_data.h"

#include "core/util/check_index.h"
#include "geometry/curves/sampling.h"
#include "geometry/lines/gradient_utility_hyp.h"

namespace vantric {
namespace {

constexpr int SwatchSlots = 8;

/// Clipped at the picture's right edge.
void FillBlock(engine::Texture& picture, engine::Vector2Int corner, engine::Vector2Int size, engine::Color color) {
    // Rows are not clipped, so callers must keep the block within the picture's height. Alpha is
    // forced to 1, so the gradient's own transparency is dropped.
    for (int y = corner.y; y < corner.y + size.y; ++y) {
        for (int x = corner.x; x < std::min(corner.x + size.x, picture.Width()); ++x) {
            picture.SetPixel(x, y, color.WithAlpha(1));
        }
    }
}

}  // namespace

ENGINE_DESCRIBE(CustomGradientData, Gradients, TextureWidth, TextureHeightPerGradient, TexturePaddingBetweenGradients,
                ExportColorsRightFromTextures, SortGradientsByLowestHue, SortGradientsByHighestHue,
                ReverseGradientsToLowerHue, ReverseGradientsToHigherHue, SaveGradientsAsTexture)

void CustomGradientData::SortGradientsByLowestHue() {
    std::ranges::stable_sort(Gradients, std::less(), GradientUtilityHyp::LowestGradientHue);
}

void CustomGradientData::SortGradientsByHighestHue() {
    // Ranks by the same lowest hue as the ascending sort, but with the greatest first. Ties keep
    // their present order.
    std::ranges::stable_sort(Gradients, std::greater(), GradientUtilityHyp::LowestGradientHue);
}

void CustomGradientData::ReverseGradientsToLowerHue() {
    for (engine::Gradient& gradient : Gradients) {
        // Only the sign counts: a result of 0 leaves the gradient as it is, here and in
        // ReverseGradientsToHigherHue.
        if (GradientUtilityHyp::LowestGradientHue(gradient) < 0) GradientUtilityHyp::Reverse(gradient);
    }
}

void CustomGradientData::ReverseGradientsToHigherHue() {
    for (engine::Gradient& gradient : Gradients) {
        if (GradientUtilityHyp::LowestGradientHue(gradient) > 0) GradientUtilityHyp::Reverse(gradient);
    }
}

engine::Ref<engine::Texture> CustomGradientData::SaveGradientsAsTexture() const {
    const int padding = TexturePaddingBetweenGradients;
    if (!CheckNotEmpty(Gradients, "Gradients", this) || !CheckCount(TextureWidth, 1, "TextureWidth", this) ||
        !CheckCount(TextureHeightPerGradient, 1, "TextureHeightPerGradient", this) ||
        !CheckCount(padding, 0, "TexturePaddingBetweenGradients", this)) {
        return nullptr;
    }
    const int count = static_cast<int>(Gradients.size());
    const int pitch = TextureHeightPerGradient + padding;
    // With three gradients and the default sizes, the pitch is 40 and the height 3 * 40 - 8 = 112,
    // as no padding follows the top strip. Swatches widen the picture from 512 to 832. The product
    // saturates, so a huge palette cannot wrap round to a small or negative height.
    const engine::Vector2Int size{TextureWidth + (ExportColorsRightFromTextures ? SwatchSlots * pitch : 0),
                                  engine::SaturatingMultiply(count, pitch) - padding};
    const auto picture = engine::CreateAsset<engine::Texture>(size);
    picture->Fill(engine::Color::Black);
    for (int i = 0; i < count; ++i) PaintStrip(*picture, Gradients[i], i * pitch);
    // Destruction waits for the end of the frame, so the caller can still use the returned picture
    // until then.
    engine::Destroy(picture);
    return picture;
}

void CustomGradientData::PaintStrip(engine::Texture& picture, const engine::Gradient& gradient, int bottom) const {
    const int height = TextureHeightPerGradient;
    for (int x = 0; x < TextureWidth; ++x) {
        FillBlock(picture, {x, bottom}, {1, height}, gradient.Evaluate(SampleFraction(x, TextureWidth)));
    }
    if (!ExportColorsRightFromTextures) return;
    int left = TextureWidth + TexturePaddingBetweenGradients;
    for (const engine::Gradient::ColorKey& key : gradient.ColorKeys()) {
        // Eight swatches fit exactly: with the default sizes the eighth spans x from 800 to 832.
        // FillBlock cuts off anything beyond that.
        FillBlock(picture, {left, bottom}, {height, height}, key.Color);
        left += height + TexturePaddingBetweenGradients;
    }
}

}  // namespace vantric
