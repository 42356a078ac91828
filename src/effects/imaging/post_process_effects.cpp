/*
 * Draws a camera's picture through an effect's material. For each picture, WhenRenderImage settles
 * the shader, camera and material in that order, lets the subclass prepare through BeforeDrawing,
 * adds depth data if wanted, and then blits. Subclasses supply the shader name and the field that
 * holds the material.
 */
#include "effects/imaging/post_process_effects.h"

namespace vantric {

ENGINE_DESCRIBE(PostProcessEffectBase, ENGINE_OWN(_camera), _shader)
ENGINE_DESCRIBE(PostProcessGrayscale, SetSaturation)
ENGINE_DESCRIBE(PostProcessTextureFog, Material, FogTex, FogStartColor, FogEndColor, FogStartDistance, FogEndDistance,
                FogLerpFactor, FogSampleDistance, FogSampleDistanceFactor)
ENGINE_DESCRIBE(PostProcessVisor, Material, _copyOriginalToRenderTexture, _copyOriginalRenderTexture)
ENGINE_DESCRIBE(PostProcessCaustics)

void PostProcessEffectBase::WhenRenderImage(engine::RenderTexture& source, engine::RenderTexture& destination) {
    // The result is kept in _shader, so the lookup repeats only while no shader is found.
    if (!_shader && !ShaderName().empty()) _shader = engine::Shader::TryFind(ShaderName());
    if (!_shader) return engine::RenderTexture::Blit(source, destination);
    if (!_camera) _camera = GetComponent<engine::Camera>();
    if (!_camera) return;

    // This refers to the subclass's own field, so a material made below stays there for later
    // frames.
    engine::Ref<engine::Material>& material = EffectMaterial();
    if (material) {
        material->Shader = _shader;
    } else {
        material = engine::CreateAsset<engine::Material>(_shader);
        // Remembered apart from the effect's field, so that WhenDestroyed destroys this material
        // and not one assigned from outside.
        _madeMaterial = material;
    }
    BeforeDrawing(source, *material);
    if (UsesDepth()) {
        // The flags are added with OR to keep depth modes already requested on the camera.
        _camera->DepthTextureMode |= engine::DepthTexture::Depth | engine::DepthTexture::DepthNormals;
        // The view matrix applies first, then the projection; the inverse leads from clip space
        // back to the world.
        const engine::Matrix4 worldToClip = _camera->ProjectionMatrix() * _camera->ViewMatrix();
        material->SetMatrix("_ViewProjectInverse", worldToClip.Inverse());
    }
    engine::RenderTexture::Blit(source, destination, material.Get());
}

void PostProcessEffectBase::WhenDestroyed() {
    if (_madeMaterial) engine::Destroy(_madeMaterial);
}

void PostProcessGrayscale::SetSaturation(float value) {
    if (_material) _material->SetFloat("_Saturation", value);
}

void PostProcessTextureFog::BeforeDrawing(engine::RenderTexture& /*source*/, engine::Material& material) {
    material.SetTexture("_FogTex", FogTex);
    material.SetColor("_FogStartColor", FogStartColor);
    material.SetColor("_FogEndColor", FogEndColor);
    material.SetFloat("_FogStartDistance", FogStartDistance);
    material.SetFloat("_FogEndDistance", FogEndDistance);
    material.SetFloat("_FogLerpFactor", FogLerpFactor);
    material.SetFloat("_FogSampleDistance", FogSampleDistance);
    material.SetFloat("_FogSampleDistanceFactor", FogSampleDistanceFactor);
}

void PostProcessVisor::BeforeDrawing(engine::RenderTexture& source, engine::Material& /*material*/) {
    if (_copyOriginalToRenderTexture && _copyOriginalRenderTexture) {
        // Blitting without the material, before the final draw, keeps the visor effect out of the
        // copy.
        engine::RenderTexture::Blit(source, *_copyOriginalRenderTexture);
    }
}

}  // namespace vantric
