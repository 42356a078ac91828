/*
 * Keeps paint in a render texture and changes it by stamps, fills and clears. ClearTexture is
 * where the texture is created, and the paint and fill methods call it when there is none, so each
 * of the three works as the first call. StampThrough is a free function that other painters can
 * use with their own texture and material.
 */
#include "effects/painting/uv_painting_controller.h"

namespace vantric {

ENGINE_DESCRIBE(UVPaintingController, PaintColorPresetAlpha, PaintOrigin, PaintColor, ClearColor, ResolutionX,
                ResolutionY, BrushTexture, RTMaterial, BrushUVSizeX, BrushUVSizeY, WrapUVX, WrapUVY, PaintOnWholeX,
                PaintOnWholeY, RTMeshMaterial, RTMeshTextureName, ClearOnStart, InitialTextureMaterial, RT, PaintOnUV,
                ClearTexture, FillTexture, SetMeshMaterial, SetPaintColor)

namespace {

float AsFlag(bool value) {
    return value ? 1.f : 0.f;
}

}  // namespace

void StampThrough(engine::RenderTexture& texture, const engine::Material& material) {
    // The material reads the paint so far while it draws, and a texture should not be read and
    // written in the same draw. The result therefore goes to a temporary texture first and is
    // copied back without the material.
    const engine::Ref<engine::RenderTexture> stamped = engine::RenderTexture::GetTemporary(texture.Size());
    engine::RenderTexture::Blit(texture, *stamped, &material);
    engine::RenderTexture::Blit(*stamped, texture);
    // Released only after the copy back; the temporary texture must not be used beyond this point.
    engine::RenderTexture::ReleaseTemporary(stamped);
}

void UVPaintingController::BeforeFirstFrame() {
    if (ClearOnStart) ClearTexture();
}

void UVPaintingController::PaintOnUV(engine::Vector2 uv) {
    if (!RTMaterial) return engine::Log::Error("UVPaintingController has no RTMaterial to paint with.", this);
    // This also covers ClearOnStart being off: the first stamp then lands on a freshly cleared
    // texture.
    if (!RT) ClearTexture();
    RTMaterial->SetTexture("_Brush", BrushTexture);
    RTMaterial->SetFloat("_BrushScaleX", BrushUVSizeX);
    RTMaterial->SetFloat("_BrushScaleY", BrushUVSizeY);
    // One vector carries the position and both wrap flags: (0.25, 0.5) with wrapping in x only
    // becomes (0.25, 0.5, 1, 0).
    RTMaterial->SetVector("_PaintUV", {uv.x, uv.y, AsFlag(WrapUVX), AsFlag(WrapUVY)});
    RTMaterial->SetFloat("_RepeatX", AsFlag(PaintOnWholeX));
    RTMaterial->SetFloat("_RepeatY", AsFlag(PaintOnWholeY));
    RTMaterial->SetColor("_PaintColor", PaintColor);
    StampThrough(*RT, *RTMaterial);
}

void UVPaintingController::ClearTexture() {
    if (!RT) RT = engine::CreateAsset<engine::RenderTexture>(engine::Vector2Int{ResolutionX, ResolutionY});
    // Comes after the creation above, because SetMeshMaterial hands the current RT to the
    // material.
    SetMeshMaterial(RTMeshMaterial);
    // The fill must precede the initial image, which it would otherwise cover.
    RT->Fill(ClearColor);
    if (InitialTextureMaterial) RT->DrawQuad(*InitialTextureMaterial);
}

void UVPaintingController::FillTexture() {
    if (!RT) ClearTexture();
    RT->Fill(PaintColor);
}

void UVPaintingController::SetMeshMaterial(engine::Ref<engine::Material> m) {
    RTMeshMaterial = m;
    // RT may still be null if this runs before the first clear; ClearTexture repeats the call once
    // the texture exists.
    if (RTMeshMaterial) RTMeshMaterial->SetTexture(RTMeshTextureName, RT);
}

void UVPaintingController::SetPaintColor(engine::Color c) {
    PaintColor = c.WithAlpha(PaintColorPresetAlpha);
}

void UVPaintingController::WhenDisabled() {
    if (RTMaterial) {
        RTMaterial->SetVector("_PaintUV", {});
        RTMaterial->SetFloat("_BrushScale", 1);
    }
    if (RTMeshMaterial) {
        RTMeshMaterial->SetTexture(RTMeshTextureName, {});
        if (RT) engine::Destroy(RT);
        RT = {};
        RTMeshMaterial = {};
    }
}

}  // namespace vantric
