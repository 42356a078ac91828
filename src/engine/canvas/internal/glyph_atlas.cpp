/*
 * Renders each glyph once into a distance field and packs the fields into square texture pages. A
 * request for an image looks it up by the glyph's address and, if it is new, rasterises it at
 * twice the field's resolution, converts it and stores it on the current page. Materials for
 * swollen text are made on demand, one for each step of swelling.
 */
#include "engine/canvas/internal/glyph_atlas.h"

namespace engine {
namespace {

constexpr int PageSide = 1024;
constexpr int PixelsPerEm = 64;
constexpr int Oversampling = 2;
/// In pixels: how far a field reaches from the edge.
constexpr int Spread = 14;
/// In ems. It leaves room within the spread for a smooth edge.
constexpr float WidestSwelling = 1.0f / 6;

Rect RectOf(Vector2 corner, Vector2 size) {
    return {corner.x, corner.y, size.x, size.y};
}

}  // namespace

const GlyphImage& GlyphAtlas::ImageOf(const Glyph& glyph) {
    // Empty images are kept as well, so a space or a glyph that cannot be rendered is not tried
    // again.
    const auto [entry, isNew] = _images.try_emplace(&glyph);
    if (isNew) entry->second = Render(glyph);
    return entry->second;
}

Ref<Material> GlyphAtlas::SwellingBy(float ems) {
    // Rounding to steps bounds the number of materials at 65, and larger swellings are held at the
    // widest.
    const int step = RoundToInt(Clamp01(ems / WidestSwelling) * SwellingSteps);
    Ref<Material>& material = _materials[step];
    if (!material) {
        const float pixels = WidestSwelling * PixelsPerEm * static_cast<float>(step) / SwellingSteps;
        material = Material::BuiltIn(BuiltInMaterial::Text)->Copy();
        // A field's whole range covers 2 * Spread pixels. Swelling by 1/12 em is step 32, which
        // makes 5.33 pixels and a dilation of 5.33 / 28, about 0.19.
        material->SetFloat("_Dilate", pixels / (2 * Spread));
    }
    return material;
}

GlyphImage GlyphAtlas::Render(const Glyph& glyph) {
    const GlyphBitmap bitmap = glyph.Face->Rasterise(glyph, PixelsPerEm * Oversampling);
    if (bitmap.Coverage.Pixels.empty()) return {};
    const Bitmap field = MakeDistanceField(bitmap.Coverage, Oversampling, Spread);
    if (field.Size.x > PageSide || field.Size.y > PageSide) return {};

    // This has to come before `_page` is read below, because storing may start a new page.
    const Vector2 place = ToVector2(Store(field));
    const Vector2 size = ToVector2(field.Size);
    // The corner is in oversampled pixels and the field adds a margin: a corner of (4, -10)
    // becomes (2, -5), then (-12, -19).
    const Vector2 corner = ToVector2(bitmap.Corner) / Oversampling - Vector2::One * Spread;
    return {_page, RectOf(place / PageSide, size / PageSide), RectOf(corner / PixelsPerEm, size / PixelsPerEm)};
}

Vector2Int GlyphAtlas::Store(const Bitmap& field) {
    // The next row starts above the tallest field of the full one.
    if (_cursor.x + field.Size.x > PageSide) _cursor = {0, _cursor.y + std::exchange(_rowHeight, 0)};
    // Images made earlier still refer to their own page; new fields go to this one.
    if (!_page || _cursor.y + field.Size.y > PageSide) {
        _page = CreateAsset<Texture>(Vector2Int{PageSide, PageSide}, PixelFormat::Alpha);
        _page->Wrap = TextureWrap::Clamp;
        _cursor = {};
        _rowHeight = 0;
    }
    const Vector2Int place = _cursor;
    const std::span<uint8_t> bytes = _page->EditBytes();
    for (int y = 0; y < field.Size.y; ++y) {
        std::copy_n(&field.Pixels[y * field.Size.x], field.Size.x, &bytes[(place.y + y) * PageSide + place.x]);
    }
    _cursor.x += field.Size.x;
    _rowHeight = std::max(_rowHeight, field.Size.y);
    return place;
}

}  // namespace engine
