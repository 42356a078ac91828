/*
 * Turns images into quads and polygons for the painter. `Image::Paint` settles the rectangle and
 * gathers picture and colours in a `Surface`, then chooses one of three shapes: nine slices, a
 * rounded panel or a plain quad. `PaintFilled` wraps that choice and may run it under clips, once
 * or twice, so the shapes know nothing of partial fills. The painter's material and texture are
 * set before any shape is added.
 */
#include "engine/canvas/image.h"

#include "engine/canvas/internal/painter.h"

namespace engine {
namespace {

/// A sprite with so many pixels for each unit has its border drawn one pixel to a canvas unit.
constexpr float ReferencePixelsPerUnit = 100;
// Limits the cost of large corners: each segment adds a triangle and a rim quad.
constexpr int MostCornerSegments = 24;

Rect Grown(Rect rect, float margin) {
    return {rect.x - margin, rect.y - margin, rect.width + 2 * margin, rect.height + 2 * margin};
}

/// An image's picture and colours, spread over a rectangle.
struct Surface {
    Rect Area;
    Rect Uv;
    Color Bottom;
    Color Top;

    // Colour depends on height alone, so shapes that take it at their own vertices share one
    // gradient.
    Color ColorAt(float y) const { return Lerp(Bottom, Top, InverseLerp(Area.y, Area.Max().y, y)); }

    DrawVertex At(Vector2 point, float opacity = 1) const {
        const Vector2 share{InverseLerp(Area.x, Area.Max().x, point.x), InverseLerp(Area.y, Area.Max().y, point.y)};
        return {ToVector3(point), ColorAt(point.y) * Color::White.WithAlpha(opacity),
                Uv.Min() + Scale(share, Uv.Size())};
    }
};

/// A fan, and around it a rim one pixel wide that fades out, which is what smooths the edge.
void PaintRounded(Painter& painter, const Surface& surface, float radius) {
    const float halfPixel = painter.PixelSize() / 2;
    const float largest = std::min(surface.Area.width, surface.Area.height) / 2;
    // The upper limit is applied last, so on a tiny panel half the shorter side wins over the half
    // pixel.
    radius = std::min(std::max(radius, halfPixel), largest);
    // Segments grow with the root of the radius in half pixels. A radius of 8 with pixels of size
    // 1 gives sqrt(16) * 1.3 = 5.2, so 6 segments.
    const int segments = ClampInt(CeilToInt(std::sqrt(radius / halfPixel) * 1.3f), 2, MostCornerSegments);
    const Rect centres = Grown(surface.Area, -radius);
    // Anticlockwise from the upper right, to match the angles, which start at the right and grow
    // towards the top.
    const Vector2 corners[] = {
        centres.Max(), {centres.x, centres.Max().y}, centres.Min(), {centres.Max().x, centres.y}};

    const auto edgeAt = [&](int index) {
        // Each corner has one more point than segments, and the next corner starts at the same
        // angle, which leaves the straight side between them. With 2 segments, index 2 ends the
        // first corner at 90 degrees and index 3 starts the second at 90. Index 12 wraps round to
        // index 0 and closes the shape.
        const int corner = index / (segments + 1) % 4;
        const int step = corner * segments + index % (segments + 1);
        const float angle = Pi / 2 * static_cast<float>(step) / static_cast<float>(segments);
        const Vector2 outward{std::cos(angle), std::sin(angle)};
        // The rim straddles the true edge: opaque half a pixel inside it, transparent half a pixel
        // outside.
        return std::pair(surface.At(corners[corner] + outward * std::max(radius - halfPixel, 0.0f)),
                         surface.At(corners[corner] + outward * (radius + halfPixel), 0));
    };
    const DrawVertex middle = surface.At(centres.Center());
    auto previous = edgeAt(0);
    for (int index = 1; index <= 4 * (segments + 1); ++index) {
        const auto [inner, outer] = edgeAt(index);
        painter.AddPolygon({middle, inner, previous.first});
        painter.AddPolygon({previous.first, inner, outer, previous.second});
        previous = {inner, outer};
    }
}

/// The ends of a range, and the cuts at two insets from them. Insets that do not fit shrink together.
std::array<float, 4> Cuts(float start, float length, float lowInset, float highInset) {
    const float insets = lowInset + highInset;
    // With length 30 and insets 20 and 40 the factor is 0.5, so the cuts from 0 are 0, 10, 10 and
    // 30, and the middle slice is empty. The comparison also avoids dividing by zero insets.
    const float fit = insets > length ? length / insets : 1;
    return {start, start + lowInset * fit, start + length - highInset * fit, start + length};
}

void PaintSliced(Painter& painter, const Surface& surface, const Sprite& sprite) {
    const auto& [area, uv, bottom, top] = surface;
    // A border of 12 pixels at 200 pixels per unit becomes 6 canvas units.
    const Vector4 border = sprite.Border * (ReferencePixelsPerUnit / sprite.PixelsPerUnit);
    // The same border as a share of the texture: 16 pixels of a 64-pixel sprite that spans 0.25 of
    // the texture are 0.0625. These cuts are separate from those of the area, so a small area
    // squeezes the corners without cropping their picture.
    const Vector4 uBorder = sprite.Border * (uv.width / sprite.PixelRect().width);
    const Vector4 vBorder = sprite.Border * (uv.height / sprite.PixelRect().height);
    const auto xs = Cuts(area.x, area.width, border.x, border.z);
    const auto ys = Cuts(area.y, area.height, border.y, border.w);
    const auto us = Cuts(uv.x, uv.width, uBorder.x, uBorder.z);
    const auto vs = Cuts(uv.y, uv.height, vBorder.y, vBorder.w);
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            painter.AddQuad({xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]},
                            {us[i], vs[j], us[i + 1] - us[i], vs[j + 1] - vs[j]}, surface.ColorAt(ys[j]),
                            surface.ColorAt(ys[j + 1]));
        }
    }
}

/// Runs `paintWhole` under each clip that together leave the filled part.
template <class Action>
void PaintFilled(Painter& painter, const Image& image, Rect area, Action paintWhole) {
    const float fill = image.Fill();
    if (image.FillMethod == FillMethod::None || fill >= 1) return paintWhole();
    if (fill <= 0) return;

    const auto paintWithin = [&](HalfPlane first, HalfPlane second) {
        painter.ClipTo(first, second);
        paintWhole();
    };
    const float sense = image.FillReversed ? -1 : 1;
    const Vector2 middle = area.Center();
    if (image.FillMethod != FillMethod::Radial) {
        const Vector2 forward = (image.FillMethod == FillMethod::Horizontal ? Vector2::Right : Vector2::Up) * sense;
        // The front lies at the filled share of the size, and the normal points back to the part
        // that stays. At a width of 100 and a fill of 0.25 it is 25 units from the starting side.
        const HalfPlane behindFront{middle + Scale(forward, area.Size()) * (fill - 0.5f), -forward};
        return paintWithin(behindFront, behindFront);
    }
    const HalfPlane firstHalf{middle, {sense, 0}};
    const HalfPlane secondHalf{middle, {-sense, 0}};
    // The normal points to the side that the hand has already swept. At a fill of 0.25 the hand
    // points right and the normal up, which with the right half leaves the upper right quarter.
    const HalfPlane behindHand{middle, {-sense * std::cos(2 * Pi * fill), std::sin(2 * Pi * fill)}};
    // Beyond one half the filled part is no longer the overlap of two half planes, so the first
    // half is painted whole and the rest in a second pass.
    if (fill > 0.5f) paintWithin(firstHalf, firstHalf);
    paintWithin(fill > 0.5f ? secondHalf : firstHalf, behindHand);
}

}  // namespace

ENGINE_DESCRIBE(Image, Sprite, PreserveAspect, FillMethod, FillReversed, CornerRadius, BottomColor,
                ENGINE_STORED(Fill, _fill))
ENGINE_DESCRIBE(RawImage, Texture, UvRect)

void Image::WhenCreated() {
    RectTransformOf(*this);
}

Rect Image::ShownRect() const {
    const Rect rect = LocalRectOf(*this);
    if (!PreserveAspect || !Sprite) return rect;
    const Vector2 picture = Sprite->PixelRect().Size();
    if (picture.x <= 0 || picture.y <= 0) return rect;
    // The smaller ratio makes the whole picture fit: 200 by 100 in a square of 100 becomes 100 by
    // 50.
    const Vector2 size = picture * std::min(rect.width / picture.x, rect.height / picture.y);
    // The pivot stays at the local origin, so it also decides how the spare room is shared between
    // the sides.
    const Vector2 corner = -Scale(size, RectTransformOf(*this).Pivot());
    return {corner.x, corner.y, size.x, size.y};
}

void Image::Paint(Painter& painter) const {
    const Rect rect = ShownRect();
    if (rect.width <= 0 || rect.height <= 0) return;
    const bool isGradient = BottomColor != engine::Color::Clear;
    const engine::Color bottom = isGradient ? BottomColor.WithAlpha(BottomColor.a * Alpha()) : Color();
    const Surface surface{Grown(rect, painter.Swelling()), Sprite ? Sprite->UvRect() : Rect{0, 0, 1, 1},
                          painter.Shade(bottom), painter.Shade(Color())};

    painter.Use(painter.ImageMaterial(Material), Sprite ? Sprite->Texture.Get() : nullptr);
    PaintFilled(painter, *this, surface.Area, [&] {
        if (Sprite && Sprite->Border != Vector4{}) {
            PaintSliced(painter, surface, *Sprite);
        } else if (CornerRadius > 0) {
            // The radius grows with the area, so the corners of a swollen shape keep their
            // centres.
            PaintRounded(painter, surface, CornerRadius + painter.Swelling());
        } else {
            painter.AddQuad(surface.Area, surface.Uv, surface.Bottom, surface.Top);
        }
    });
}

void RawImage::Paint(Painter& painter) const {
    const engine::Color color = painter.Shade(Color());
    painter.Use(painter.ImageMaterial(Material), Texture.Get());
    painter.AddQuad(LocalRectOf(*this), UvRect, color, color);
}

}  // namespace engine
