/*
 * Paints a graphic in several passes, first its shadows, then its outlines, then the graphic
 * itself, so that later passes cover earlier ones. In each pass the graphic calls back to choose a
 * material and add polygons, which are clipped, shifted by the pass's offset and gathered as
 * triangles. The gathered triangles go to the draw list when the material or texture changes and
 * at the end of the graphic. The current pass, clips and buffers are shared state, so one graphic
 * is drawn at a time.
 */
#include "engine/canvas/internal/painter.h"

#include "engine/device/screen.h"

namespace engine {
namespace {

/// In world units, at a point.
float WorldPixelSize(Vector3 point, const Camera* viewer) {
    // Without a viewer, a world unit is a pixel.
    if (!viewer) return 1;
    // The near plane is the least distance, so a point at or behind the camera still gives a
    // positive size.
    const float distance = std::max(viewer->WorldToViewportPoint(point).z, viewer->NearClip);
    return 2 * viewer->HalfSizeAt(distance).y / static_cast<float>(Screen::Height());
}

template <class Effect, class Action>
void ForEachEffect(const Graphic& graphic, Action action) {
    for (Component* component : graphic.GetSceneObject().Components()) {
        if (const auto* effect = CastTo<Effect>(component); effect && effect->IsEnabled()) action(*effect);
    }
}

DrawVertex Between(const DrawVertex& from, const DrawVertex& to, float t) {
    return {Lerp(from.Position, to.Position, t), Lerp(from.Color, to.Color, t), Lerp(from.Uv, to.Uv, t)};
}

}  // namespace

void Painter::Draw(const Graphic& graphic, Color tint, DrawList& list, const Camera* viewer) {
    const Matrix4& matrix = graphic.GetTransform().LocalToWorld();
    const float scale = std::min(matrix.Columns[0].XYZ().Length(), matrix.Columns[1].XYZ().Length());
    // Leaves before the division by `scale` below, which a flattened graphic would make a division
    // by zero.
    if (tint.a * graphic.Alpha() <= 0 || scale <= 0) return;
    _list = &list;
    _draw.Matrix = matrix;
    _tint = tint;
    // Brings the size into the graphic's own space: a world pixel of 0.02 at scale 0.01 is 2
    // units.
    _pixelSize = WorldPixelSize(matrix.Translation(), viewer) / scale;

    Guarded(&graphic, "Drawing", [&] {
        float outlineWidth = 0;
        // With several outlines, the shadows take the width of the last one.
        ForEachEffect<Outline>(graphic, [&](const Outline& outline) { outlineWidth = outline.Width; });
        PaintShadows(graphic, outlineWidth);
        ForEachEffect<Outline>(graphic, [&](const Outline& outline) { PaintOutline(graphic, outline); });
        Paint(graphic, {});
    });
    // The next graphic has its own matrix, so none of these triangles may wait for it.
    Flush();
}

Color Painter::Shade(Color own) const {
    // White with the graphic's own alpha changes only the alpha of the silhouette, so transparent
    // parts stay transparent in shadows and outlines.
    return (_pass.Silhouette ? *_pass.Silhouette * Color::White.WithAlpha(own.a) : own) * _tint;
}

void Painter::Use(const Material* material, const Texture* texture) {
    // What has been gathered belongs to the old material, so it must go out before the change.
    // Passes that use the same one share a draw.
    if (material != _draw.Material || texture != _draw.Texture) Flush();
    _draw.Material = material;
    _draw.Texture = texture;
    // Clips therefore have to be set after this call, not before it.
    _clips.reset();
}

void Painter::AddPolygon(std::initializer_list<DrawVertex> corners) {
    _polygon.assign(corners);
    if (_clips) {
        for (const HalfPlane& kept : *_clips) Clip(kept);
    }
    const auto first = static_cast<uint32_t>(_vertices.size());
    // The offset is added after clipping, so a shadow is cut in the same shape as its graphic.
    for (const DrawVertex& corner : _polygon) _vertices.emplace_back(corner).Position += ToVector3(_pass.Offset);
    // A fan around the first corner: four corners give (0, 1, 2) and (0, 2, 3). A polygon clipped
    // to fewer than three corners adds no triangles.
    for (uint32_t i = 2; i < _polygon.size(); ++i) _indices.insert(_indices.end(), {first, first + i - 1, first + i});
}

void Painter::AddQuad(Rect rect, Rect uv, Color bottom, Color top) {
    const Vector2 far = rect.Max();
    AddPolygon({{{rect.x, rect.y, 0}, bottom, uv.Min()},
                {{rect.x, far.y, 0}, top, {uv.x, uv.Max().y}},
                {{far.x, far.y, 0}, top, uv.Max()},
                {{far.x, rect.y, 0}, bottom, {uv.Max().x, uv.y}}});
}

void Painter::PaintShadows(const Graphic& graphic, float outlineWidth) {
    ForEachEffect<Shadow>(graphic, [&](const Shadow& shadow) {
        // Swells the shadow by the outline's width, so that it matches the outlined shape.
        Paint(graphic, {shadow.Color, shadow.Offset, graphic.CanSwell() ? outlineWidth : 0});
    });
}

void Painter::PaintOutline(const Graphic& graphic, const Outline& outline) {
    if (graphic.CanSwell()) return Paint(graphic, {outline.Color, {}, outline.Width});
    // A graphic that cannot swell is painted at eight places on a circle, 45 degrees apart, which
    // together stand out around it.
    constexpr int Copies = 8;
    for (int i = 0; i < Copies; ++i) {
        const float angle = 2 * Pi * static_cast<float>(i) / Copies;
        Paint(graphic, {outline.Color, Vector2{std::cos(angle), std::sin(angle)} * outline.Width});
    }
}

void Painter::Paint(const Graphic& graphic, Pass pass) {
    _pass = pass;
    graphic.Paint(*this);
}

// Walks the edges, keeping the corners inside and adding a point where an edge crosses the line.
// Depths of 3 and -1 put that point at 0.75 of the way. A polygon wholly outside ends up empty.
void Painter::Clip(HalfPlane kept) {
    const auto depthOf = [&](const DrawVertex& corner) { return Dot(corner.Position.XY() - kept.Point, kept.Normal); };
    _clipped.clear();
    for (size_t i = 0; i < _polygon.size(); ++i) {
        const DrawVertex& from = _polygon[i];
        const DrawVertex& to = _polygon[(i + 1) % _polygon.size()];
        if (depthOf(from) >= 0) _clipped.push_back(from);
        if ((depthOf(from) >= 0) != (depthOf(to) >= 0)) {
            _clipped.push_back(Between(from, to, InverseLerp(depthOf(from), depthOf(to), 0)));
        }
    }
    _polygon.swap(_clipped);
}

void Painter::Flush() {
    _draw.Vertices = _vertices;
    _draw.Indices = _indices;
    if (!_indices.empty()) _list->Add(_draw);
    _vertices.clear();
    _indices.clear();
}

}  // namespace engine
