#pragma once

#include "engine/engine.h"
#include "engine/render/texture.h"

namespace vantric {

/// Makes textures out of other values.
class TextureUtilityHyp {
public:
    /// A new texture whose every row runs through the gradient from left to right. A texture one column wide shows
    /// the gradient's start.
    static engine::Ref<engine::Texture> GenerateTextureFromGradient(const engine::Gradient& g, int w, int h,
                                                                    engine::TextureWrap wrapMode, bool useMip);
};

/// The size of the textures made from gradients, from the shared settings asset of that name.
class TextureCreationSettings : public engine::Asset {
public:
    int GradientToTextureWidth = 1;
    int GradientToTextureHeight = 512;
    /// Where the editor saves textures.
    std::string EditDefaultTextureSavePath = "Assets/Vantric/HypFramework/Textures";

    /// The settings asset, loaded once; its defaults when there is none.
    static engine::Ref<TextureCreationSettings> Instance();

    /// At the asset's size, clamped and without mipmaps.
    engine::Ref<engine::Texture> GenerateTextureFromGradient(const engine::Gradient& gradient) const;

private:
    static inline engine::Ref<TextureCreationSettings> _instance;

    ENGINE_CLASS(TextureCreationSettings, engine::Asset)
};

/// Settings of a tool that saves a gradient as a texture; it does nothing in the game.
class TextureExporterMono : public engine::Component {
public:
    engine::Gradient Gradient;
    int Width = 512;
    int Height = 1;
    bool UseMip = false;
    engine::TextureWrap WrapMode = engine::TextureWrap::Clamp;

    ENGINE_CLASS(TextureExporterMono, engine::Component)
};

}  // namespace vantric
