#pragma once

#include "engine/canvas/internal/fonts.h"
#include "engine/math/shapes.h"
#include "engine/render/material.h"

namespace engine {

/// Where a glyph's distance field is kept.
struct GlyphImage {
    /// Empty for a glyph that shows nothing.
    Ref<Texture> Page;
    Rect Uv;
    /// In ems, from the pen.
    Rect Box;
};

/// Keeps the distance field of each glyph that has been drawn. One field serves every size.
class GlyphAtlas : public System {
public:
    const GlyphImage& ImageOf(const Glyph& glyph);
    /// The text material that draws glyphs larger all round by so many ems.
    Ref<Material> SwellingBy(float ems);

private:
    static constexpr int SwellingSteps = 64;

    GlyphImage Render(const Glyph& glyph);
    /// Answers where on `_page`, which may be a new one.
    Vector2Int Store(const Bitmap& field);

    std::unordered_map<const Glyph*, GlyphImage> _images;
    std::array<Ref<Material>, SwellingSteps + 1> _materials;
    Ref<Texture> _page;
    /// Pages fill in rows from the bottom left.
    Vector2Int _cursor;
    int _rowHeight = 0;
};

}  // namespace engine
