#pragma once

#include "engine/canvas/graphic.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/scene/world.h"

namespace engine {

/// The points on the side of a line to which its normal points.
struct HalfPlane {
    Vector2 Point;
    Vector2 Normal;
};

/// Turns a graphic, with its shadows and outlines, into triangles. A graphic paints itself once for each of those.
class Painter : public System {
public:
    /// `viewer` is null on the screen.
    void Draw(const Graphic& graphic, Color tint, DrawList& list, const Camera* viewer);

    // The rest is for the graphic that is being drawn, in whose space all lengths are.

    /// The size of a screen pixel.
    float PixelSize() const { return _pixelSize; }
    /// How much larger than itself it should paint, all round.
    float Swelling() const { return _pass.Swelling; }
    bool IsSilhouette() const { return _pass.Silhouette.has_value(); }
    /// What to paint with in place of one of its own colours.
    Color Shade(Color own) const;

    /// Says what the following polygons show, and lets them show whole.
    void Use(const Material* material, const Texture* texture);
    /// Of the following polygons, keeps only what lies in both half planes.
    void ClipTo(HalfPlane first, HalfPlane second) { _clips = {first, second}; }
    /// It must be convex.
    void AddPolygon(std::initializer_list<DrawVertex> corners);
    void AddQuad(Rect rect, Rect uv, Color bottom, Color top);
    /// `own`, or else the interface's material.
    const Material* ImageMaterial(Ref<Material> own) const { return (own ? own : _interfaceMaterial).Get(); }

private:
    /// One painting of the graphic.
    struct Pass {
        std::optional<Color> Silhouette;
        Vector2 Offset;
        float Swelling = 0;
    };

    void PaintShadows(const Graphic& graphic, float outlineWidth);
    void PaintOutline(const Graphic& graphic, const Outline& outline);
    void Paint(const Graphic& graphic, Pass pass);
    void Clip(HalfPlane kept);
    void Flush();

    Ref<Material> _interfaceMaterial = Material::BuiltIn(BuiltInMaterial::Interface);
    DrawList* _list = nullptr;
    TriangleDraw _draw;
    Color _tint;
    float _pixelSize = 1;
    Pass _pass;
    std::optional<std::array<HalfPlane, 2>> _clips;

    // Kept from picture to picture for their capacity.
    std::vector<DrawVertex> _vertices;
    std::vector<uint32_t> _indices;
    std::vector<DrawVertex> _polygon;
    std::vector<DrawVertex> _clipped;
};

}  // namespace engine
