#pragma once

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/image_effect.h"

namespace vantric {

/// What the full-screen effects share: they find their shader and camera, make their material from that shader, and
/// draw the camera's picture through it. Without a shader the picture passes unchanged; without a camera they do
/// nothing.
class PostProcessEffectBase : public engine::Component, public engine::ImageEffect {
public:
    void WhenRenderImage(engine::RenderTexture& source, engine::RenderTexture& destination) override;

protected:
    /// Looked up when `_shader` is not set; empty when it must be set.
    virtual std::string_view ShaderName() const = 0;
    virtual engine::Ref<engine::Material>& EffectMaterial() = 0;
    /// Whether the shader reads the camera's depth and places pixels in the world.
    virtual bool UsesDepth() const { return true; }
    virtual void BeforeDrawing(engine::RenderTexture& /*source*/, engine::Material& /*material*/) {}

    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::Shader> _shader;

private:
    void WhenDestroyed() override;

    /// The material that the effect made, which goes with it.
    engine::Ref<engine::Material> _madeMaterial;

    ENGINE_CLASS(PostProcessEffectBase, engine::Component)
};

/// Drains the colours of the camera's picture.
class PostProcessGrayscale : public PostProcessEffectBase {
public:
    /// Writes "_Saturation": 0 is all grey, 1 the picture as it is. Without effect before the first processed frame.
    void SetSaturation(float value);

private:
    std::string_view ShaderName() const override { return "Hidden/PostProcessGrayscale"; }
    engine::Ref<engine::Material>& EffectMaterial() override { return _material; }
    bool UsesDepth() const override { return false; }

    engine::Ref<engine::Material> _material;

    ENGINE_CLASS(PostProcessGrayscale, PostProcessEffectBase)
};

/// Covers the distance in fog patterned by a texture, from a start colour to an end colour.
class PostProcessTextureFog : public PostProcessEffectBase {
public:
    engine::Ref<engine::Material> Material;
    engine::Ref<engine::Texture> FogTex;
    engine::Color FogStartColor = engine::Color::White;
    engine::Color FogEndColor = engine::Color::White;
    float FogStartDistance = 100;
    float FogEndDistance = 300;
    float FogLerpFactor = 1;
    /// The length in the world over which the fog texture repeats, times `FogSampleDistanceFactor`.
    float FogSampleDistance = 300;
    float FogSampleDistanceFactor = 1;

private:
    std::string_view ShaderName() const override { return "Hidden/PostProcessTextureFog"; }
    engine::Ref<engine::Material>& EffectMaterial() override { return Material; }
    void BeforeDrawing(engine::RenderTexture& source, engine::Material& material) override;

    ENGINE_CLASS(PostProcessTextureFog, PostProcessEffectBase)
};

/// Shows the picture as seen through a visor, and can keep the unprocessed picture in a render texture.
class PostProcessVisor : public PostProcessEffectBase {
public:
    engine::Ref<engine::Material> Material;

private:
    std::string_view ShaderName() const override { return "Hidden/PostProcessVisor"; }
    engine::Ref<engine::Material>& EffectMaterial() override { return Material; }
    void BeforeDrawing(engine::RenderTexture& source, engine::Material& material) override;

    bool _copyOriginalToRenderTexture = false;
    engine::Ref<engine::RenderTexture> _copyOriginalRenderTexture;

    ENGINE_CLASS(PostProcessVisor, PostProcessEffectBase)
};

/// Lays wavering light over what faces up; its shader must be given.
class PostProcessCaustics : public PostProcessEffectBase {
private:
    std::string_view ShaderName() const override { return {}; }
    engine::Ref<engine::Material>& EffectMaterial() override { return _material; }

    engine::Ref<engine::Material> _material;

    ENGINE_CLASS(PostProcessCaustics, PostProcessEffectBase)
};

}  // namespace vantric
