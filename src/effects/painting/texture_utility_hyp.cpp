/*
 * Turns gradients into textures and keeps one shared settings object that supplies a default size.
 * TextureUtilityHyp does the pixel work; TextureCreationSettings calls it with its own width and
 * height and a fixed wrap and filter.
 */
#include "effects/painting/texture_utility_hyp.h"

#include "geometry/curves/sampling.h"

namespace vantric {

ENGINE_DESCRIBE(TextureCreationSettings, GradientToTextureWidth, GradientToTextureHeight, EditDefaultTextureSavePath,
                Instance, GenerateTextureFromGradient)
ENGINE_DESCRIBE(TextureExporterMono, Gradient, Width, Height, UseMip, WrapMode)

namespace {

/// The settings asset's name among the shared content.
constexpr std::string_view SettingsName = "TextureCreationSettings";

}  // namespace

engine::Ref<engine::Texture> TextureUtilityHyp::GenerateTextureFromGradient(const engine::Gradient& g, int w, int h,
                                                                            engine::TextureWrap wrapMode, bool useMip) {
    const auto texture = engine::CreateAsset<engine::Texture>(engine::Vector2Int{w, h});
    texture->Wrap = wrapMode;
    texture->Filter = useMip ? engine::TextureFilter::Mipmapped : engine::TextureFilter::Bilinear;
    for (int x = 0; x < w; ++x) {
        // The colour depends on the column alone, so the gradient is evaluated once per column and
        // the inner loop repeats the result downwards: a 512 by 4 texture takes 512 evaluations
        // for 2048 pixels.
        const engine::Color color = g.Evaluate(SampleFraction(x, w));
        for (int y = 0; y < h; ++y) texture->SetPixel(x, y, color);
    }
    return texture;
}

engine::Ref<TextureCreationSettings> TextureCreationSettings::Instance() {
    if (_instance) return _instance;
    _instance = engine::Content::TryLoad<TextureCreationSettings>(engine::Format("common/{0}", SettingsName));
    // The object with default values is stored in _instance like a loaded one, so later calls
    // return it at the first check and do not try the load again.
    if (!_instance) _instance = engine::CreateAsset<TextureCreationSettings>();
    return _instance;
}

engine::Ref<engine::Texture> TextureCreationSettings::GenerateTextureFromGradient(
    const engine::Gradient& gradient) const {
    return TextureUtilityHyp::GenerateTextureFromGradient(gradient, GradientToTextureWidth, GradientToTextureHeight,
                                                          engine::TextureWrap::Clamp, false);
}

}  // namespace vantric
