#pragma once

#include "engine/engine.h"
#include "engine/render/texture.h"

namespace vantric {

/// Samples a picture's edges take, for the cube-map baking tool.
enum class AntialiasingType { None = 0, AA_2 = 2, AA_4 = 4, AA_8 = 8 };
ENGINE_ENUM(AntialiasingType, None, AA_2, AA_4, AA_8)

/// Settings of a tool that bakes a cube map around a point; it does nothing in the game.
class BakeStaticCubemap : public engine::Component {
public:
    engine::Ref<engine::Transform> RenderPosition;
    engine::Ref<engine::Texture> Cubemap;
    /// The side of each face, in pixels.
    int CubemapSize = 256;
    /// Bits of depth.
    int CameraDepth = 24;
    engine::LayerMask CameraLayerMask = engine::LayerMask::Everything;
    engine::Color CameraBackgroundColor = engine::Color::Black;
    float CameraNearPlane = 0.1f;
    float CameraFarPlane = 2500;
    bool CameraUseOcclusion = true;
    bool CameraHDR = false;
    engine::TextureFilter CubemapFilterMode = engine::TextureFilter::Mipmapped;
    AntialiasingType AntiAliasing = AntialiasingType::AA_4;
    bool CreateIndividualImages = false;
    bool ShouldRotateOriginal = true;

    ENGINE_CLASS(BakeStaticCubemap, engine::Component)
};

}  // namespace vantric
