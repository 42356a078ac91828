/*
 * Connects a text component's fields to its layout and paints the result as one textured quad for
 * each glyph. Measurements, quads and painting all go through `Layout`, which first brings the
 * layout up to date, so setters need only store their values. `Paint` draws the glyphs once for a
 * silhouette; otherwise it draws the outlines, if there are any, and then the faces. Quads set
 * from outside are tied to the layout's version and drop out when it changes.
 */
#include "engine/canvas/text.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/internal/canvas_renderer.h"
#include "engine/canvas/internal/glyph_atlas.h"
#include "engine/canvas/internal/painter.h"
#include "engine/canvas/internal/text_layout.h"

namespace engine {
namespace {

// Keeps the font size above zero, since both the layout's scale and the outline's width are
// divided by it.
constexpr float SmallestFontSize = 1e-3f;

using CharacterQuad = TextBase::CharacterQuad;

CharacterQuad QuadOf(const PlacedGlyph& glyph, const GlyphImage& image) {
    // The glyph's box is in ems about the pen. With the pen at (10, 0), a size of 20 and a box
    // from (0.1, -0.2) to (0.6, 0.8), the quad runs from (12, -4) to (22, 16).
    const Vector2 corner = glyph.Pen + image.Box.Min() * glyph.Size;
    const Vector2 far = corner + image.Box.Size() * glyph.Size;
    return {corner, {corner.x, far.y}, far, {far.x, corner.y}};
}

/// `colorOf` gives each glyph its colour; `quads` replace the first glyphs' own.
template <class ColorOf>
void PaintGlyphs(Painter& painter, const TextLayout& layout, std::span<const CharacterQuad> quads,
                 const Material& material, ColorOf colorOf) {
    auto& atlas = GetSystem<GlyphAtlas>();
    const std::span<const PlacedGlyph> glyphs = layout.Glyphs();
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const PlacedGlyph& glyph = glyphs[i];
        const GlyphImage& image = atlas.ImageOf(*glyph.Shape);
        // A glyph without a page is skipped but still uses up its index, so the replacement quads
        // after it stay with their glyphs. `CharacterQuads` counts it as well.
        if (!image.Page) continue;
        const CharacterQuad quad = i < quads.size() ? quads[i] : QuadOf(glyph, image);
        const Color color = painter.Shade(colorOf(glyph));
        const Rect& uv = image.Uv;
        const Vector2 far = uv.Max();
        painter.Use(&material, image.Page.Get());
        painter.AddPolygon({{ToVector3(quad[0]), color, uv.Min()},
                            {ToVector3(quad[1]), color, {uv.x, far.y}},
                            {ToVector3(quad[2]), color, far},
                            {ToVector3(quad[3]), color, {far.x, uv.y}}});
    }
}

TextSettings SettingsOf(const TextBase& text) {
    const Rect room = LocalRectOf(text);
    const float size = std::max(text.FontSize, SmallestFontSize);
    // A plain transform has a rectangle of zero width. Wrapping to that would put each character
    // on its own line, and shrinking could never succeed, so both are turned off.
    const bool hasRoom = room.width > 0;
    const bool shrinks = text.ShrinkToFit && hasRoom;
    return {.Face = &GetSystem<Fonts>().FaceOf(text.Font.Get(), text.Bold),
            .IsBold = text.Bold,
            .FontSize = size,
            .SmallestSize = shrinks ? Clamp(text.MinFontSize, SmallestFontSize, size) : size,
            .LineSpacing = text.LineSpacing,
            .Wraps = text.Wrap && hasRoom,
            .ReadsTags = text.RichText,
            .Placement = text.Alignment,
            .Room = room};
}

}  // namespace

ENGINE_DESCRIBE(TextBase, ENGINE_PROPERTY("Text", GetText, SetText), ENGINE_FIELD("Text", _text), SetText, Font,
                FontSize, Bold, Alignment, Wrap, ShrinkToFit, MinFontSize, LineSpacing, RichText, OutlineWidth,
                OutlineColor, CharacterCount, LineCount, TextSize)
ENGINE_DESCRIBE(Text)
ENGINE_DESCRIBE(MeshText)

TextBase::TextBase() : _layout(std::make_unique<TextLayout>()) {
    TakesHits = false;
}

// Defined here because the header only declares `TextLayout`, and deleting it through the
// `unique_ptr` needs the complete type.
TextBase::~TextBase() = default;

int TextBase::CharacterCount() const {
    return Layout().CharacterCount();
}

int TextBase::LineCount() const {
    return Layout().LineCount();
}

Vector2 TextBase::TextSize() const {
    return Layout().Size();
}

std::vector<CharacterQuad> TextBase::CharacterQuads() const {
    auto& atlas = GetSystem<GlyphAtlas>();
    std::vector<CharacterQuad> quads;
    for (const PlacedGlyph& glyph : Layout().Glyphs()) quads.push_back(QuadOf(glyph, atlas.ImageOf(*glyph.Shape)));
    return quads;
}

void TextBase::SetCharacterQuads(std::vector<CharacterQuad> quads) {
    _quads = std::move(quads);
    // Asking for the layout applies pending changes first, so the version is that of the current
    // text. Quads set before a change of text would be ignored after it.
    _quadsVersion = Layout().Version();
}

Rect TextBase::Extent() const {
    const Rect room = LocalRectOf(*this);
    const Vector2 size = TextSize();
    const Vector2 share = LeadingShare(Alignment);
    // The corner is the lower left while `share.y` counts from the top, hence 1 minus it: 40 units
    // of spare height and a share of 0 put the lower edge 40 above the room's. Quads set from
    // outside do not alter this extent.
    const Vector2 corner = room.Min() + Scale(room.Size() - size, {share.x, 1 - share.y});
    return {corner.x, corner.y, size.x, size.y};
}

void TextBase::Paint(Painter& painter) const {
    const TextLayout& layout = Layout();
    const std::span<const CharacterQuad> quads =
        _quadsVersion == layout.Version() ? std::span(_quads) : std::span<const CharacterQuad>();
    const auto swollenBy = [&](float width) {
        // The atlas takes the width in ems, so 2 units at a font size of 28 become about 0.07. The
        // `FontSize` field counts here, not a size from a tag or from shrinking.
        return GetSystem<GlyphAtlas>().SwellingBy(width / std::max(FontSize, SmallestFontSize));
    };
    const auto faceColor = [&](const PlacedGlyph& glyph) {
        return glyph.TagColor ? glyph.TagColor->WithAlpha(glyph.TagColor->a * Alpha()) : Color();
    };
    const auto outlineColor = [&](const PlacedGlyph& glyph) {
        // Multiplying by the face's alpha lets an outline fade together with its character.
        return OutlineColor.WithAlpha(OutlineColor.a * faceColor(glyph).a);
    };

    if (painter.IsSilhouette()) {
        // One pass is enough here, as the outline's width is simply added to the swelling that the
        // painter asks for.
        return PaintGlyphs(painter, layout, quads, *swollenBy(OutlineWidth + painter.Swelling()), faceColor);
    }
    // All outlines go first, so that none covers a neighbour's face.
    if (OutlineWidth > 0) PaintGlyphs(painter, layout, quads, *swollenBy(OutlineWidth), outlineColor);
    // A material of the text's own replaces that of the faces only; outlines and silhouettes keep
    // the atlas's.
    PaintGlyphs(painter, layout, quads, Material ? *Material : *swollenBy(0), faceColor);
}

const TextLayout& TextBase::Layout() const {
    // `Update` answers true once for each new text that is cut, so repeated queries and frames do
    // not repeat the warning.
    if (_layout->Update(_text, SettingsOf(*this))) {
        Log::Warning(
            Format("The text {0} is shown only up to its first {1} characters", Quoted(_text), MostCharactersLaidOut),
            this);
    }
    return *_layout;
}

void MeshText::WhenCreated() {
    // This also runs after each change of parent, which may have taken the text out from under its
    // canvas.
    if (!GetComponentInParent<Canvas>()) CanvasRenderer::Of(*this);
}

}  // namespace engine
