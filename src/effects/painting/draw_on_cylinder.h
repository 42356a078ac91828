#pragma once

#include "core/events/safe_event.h"
#include "engine/engine.h"
#include "engine/render/render_texture.h"

namespace vantric {

/// Lets the player paint strokes on a mesh with the pointer, in a fixed or hue-cycling colour, with a marker that
/// shows where the tool is.
class DrawOnCylinder : public engine::Component {
public:
    bool CanPaint = true;
    engine::Color PaintColor = engine::Color::Red;
    engine::Color ClearColor = engine::Color::White;
    /// The side of the square render texture, in pixels.
    int Resolution = 1024;
    engine::Ref<engine::Texture> BrushTexture;
    engine::Ref<engine::Material> RTMaterial;
    float BrushScale = 1;
    bool ShouldWrapUV = true;
    bool ShouldRepeatY = false;
    engine::Ref<engine::Material> RTMeshMaterial;
    engine::Ref<engine::RenderTexture> RT;
    /// Paints in a hue that goes round every `HueColorPeriod` seconds of real time.
    bool UseHueColor = false;
    /// Only its saturation and value count.
    engine::Color HueColorSatVal = engine::Color::White;
    float HueColorPeriod = 2;
    /// What the tool marker's ray sees.
    engine::LayerMask DrawingLayerMask = engine::LayerMask::Everything;
    bool DisplayTool = false;
    engine::Ref<engine::Transform> ToolTransform;
    engine::Ref<engine::SceneObject> ToolObject;
    engine::Ref<engine::Material> ToolMaterial;
    bool DidStartToDraw = false;
    SafeEvent<> OnDidStartToDraw;

    void ClearTexture();
    void SetPaintColor(engine::Color c);
    /// Switching painting off hides the tool, forgets that drawing started and clears the texture.
    void SetCanPaint(bool value);
    /// The colour that the next stamp paints with.
    engine::Color CurrentPaintColor() const;

private:
    void BeforeFirstFrame() override;
    void EachFrame() override;
    void WhenDisabled() override;
    void EnsureTexture();
    void MoveTool();
    void Stamp(engine::Vector2 uv);

    ENGINE_CLASS(DrawOnCylinder, engine::Component)
};

}  // namespace vantric
