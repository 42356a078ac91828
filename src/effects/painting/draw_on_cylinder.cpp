/*
 * Stamps a brush into a render texture at the texture coordinates under the pointer while the left
 * button is held. Each frame makes sure the texture exists, handles the clear key, moves the
 * marker and then stamps. The texture is created on demand and destroyed on disabling, so paint
 * does not outlast a disable. Stamp only fills in the parameters of RTMaterial; StampThrough does
 * the drawing.
 */
#include "effects/painting/draw_on_cylinder.h"

#include "core/services/camera_manager.h"
#include "effects/painting/uv_painting_controller.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"

namespace vantric {

ENGINE_DESCRIBE(DrawOnCylinder, CanPaint, PaintColor, ClearColor, Resolution, BrushTexture, RTMaterial, BrushScale,
                ShouldWrapUV, ShouldRepeatY, RTMeshMaterial, RT, UseHueColor, HueColorSatVal, HueColorPeriod,
                DrawingLayerMask, DisplayTool, ToolTransform, ToolObject, ToolMaterial, DidStartToDraw, ClearTexture,
                SetPaintColor, SetCanPaint, CurrentPaintColor)

namespace {

/// How far towards the viewer the tool marker stands off the surface.
constexpr float ToolLift = 0.1f;

// The layers are a parameter because the marker and the stamps use different masks.
std::optional<engine::RaycastHit> HitUnderPointer(engine::LayerMask layers) {
    const engine::Ray ray = CameraManager::Instance()->RayThrough(engine::ToVector3(engine::Input::PointerPosition()));
    return engine::Physics::Raycast(ray, std::numeric_limits<float>::max(), layers);
}

}  // namespace

void DrawOnCylinder::BeforeFirstFrame() {
    EnsureTexture();
}

void DrawOnCylinder::EnsureTexture() {
    // EachFrame calls this too, which gives a re-enabled component a new texture after
    // WhenDisabled dropped the old one.
    if (RT) return;
    RT = engine::CreateAsset<engine::RenderTexture>(engine::Vector2Int{Resolution, Resolution});
    if (RTMeshMaterial) RTMeshMaterial->SetMainTexture(RT);
    ClearTexture();
}

void DrawOnCylinder::WhenDisabled() {
    // The material is cleared only if it still shows this texture, so one set from elsewhere
    // stays. The comparison needs RT, so it must come before RT is reset.
    if (RTMeshMaterial && RTMeshMaterial->MainTexture() == RT) RTMeshMaterial->SetMainTexture({});
    if (RT) engine::Destroy(RT);
    RT = {};
}

void DrawOnCylinder::ClearTexture() {
    if (RT) RT->Fill(ClearColor);
}

void DrawOnCylinder::SetPaintColor(engine::Color c) {
    PaintColor = c;
    if (ToolMaterial) ToolMaterial->SetColor("_TintColor", c * 0.5f);
}

void DrawOnCylinder::SetCanPaint(bool value) {
    CanPaint = value;
    if (value) return;
    if (ToolObject) ToolObject->SetActive(false);
    // Lets the first stamp after painting is switched on again raise OnDidStartToDraw once more.
    DidStartToDraw = false;
    ClearTexture();
}

engine::Color DrawOnCylinder::CurrentPaintColor() const {
    if (!UseHueColor) return PaintColor;
    // The lower bound keeps a period of zero from reaching the division below.
    const float period = std::max(HueColorPeriod, engine::MinimumLength);
    // The hue is the elapsed part of the current cycle: with a period of 2, a time of 5 seconds
    // leaves 1, which gives hue 0.5.
    const float hue = std::fmod(engine::Time::RealNow(), period) / period;
    const engine::Hsv shade = HueColorSatVal.ToHsv();
    return engine::Color::FromHsv({hue, shade.Saturation, shade.Value});
}

void DrawOnCylinder::EachFrame() {
    if (!CanPaint) return;
    EnsureTexture();
    if (engine::Input::WasPressed(engine::Key::Space)) ClearTexture();
    if (DisplayTool) MoveTool();
    if (!engine::Input::IsHeld(engine::PointerButton::Left)) return;
    if (const auto hit = HitUnderPointer(engine::LayerMask::Everything)) Stamp(hit->UV);
}

void DrawOnCylinder::MoveTool() {
    const auto hit = HitUnderPointer(DrawingLayerMask);
    // The lift is a fixed step along negative z and does not follow the surface normal.
    if (hit) ToolTransform->SetPosition(hit->Point + engine::Vector3{0, 0, -ToolLift});
    ToolObject->SetActive(hit.has_value());
}

void DrawOnCylinder::Stamp(engine::Vector2 uv) {
    if (!RTMaterial) return engine::Log::Error("DrawOnCylinder has no RTMaterial to paint with.", this);
    RTMaterial->SetTexture("_Brush", BrushTexture);
    RTMaterial->SetFloat("_BrushScale", BrushScale);
    RTMaterial->SetVector("_PaintUV", {uv.x, uv.y, ShouldWrapUV ? 1.f : 0.f, 0});
    RTMaterial->SetFloat("_RepeatY", ShouldRepeatY ? 1.f : 0.f);
    RTMaterial->SetColor("_PaintColor", CurrentPaintColor());
    StampThrough(*RT, *RTMaterial);
    // The exchange sets the flag and yields its former value, so only the first stamp raises the
    // event. The flag is already set when listeners run.
    if (!std::exchange(DidStartToDraw, true)) OnDidStartToDraw.Invoke();
}

}  // namespace vantric
