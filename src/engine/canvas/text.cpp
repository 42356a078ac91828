#include "engine/canvas/text.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/internal/canvas_renderer.h"
#include "engine/canvas/internal/glyph_atlas.h"
#include "engine/canvas/internal/painter.h"
#include "engine/canvas/internal/text_layout.h"

namespace engine {
namespace {

constexpr float SmallestFontSize = 1e-3f;

/// `colorOf` gives each glyph its colour.
template <class ColorOf>
void PaintGlyphs(Painter& painter, const TextLayout& layout, const Material& material, ColorOf colorOf) {
    auto& atlas = GetSystem<GlyphAtlas>();
    for (const PlacedGlyph& glyph : layout.Glyphs()) {
        const GlyphImage& image = atlas.ImageOf(*glyph.Shape);
        if (!image.Page) continue;
        const Vector2 corner = glyph.Pen + image.Box.Min() * glyph.Size;
        const Vector2 size = image.Box.Size() * glyph.Size;
        const Color color = painter.Shade(colorOf(glyph));
        painter.Use(&material, image.Page.Get());
        painter.AddQuad({corner.x, corner.y, size.x, size.y}, image.Uv, color, color);
    }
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

Rect TextBase::Extent() const {
    const Rect room = LocalRectOf(*this);
    const Vector2 size = TextSize();
    const Vector2 share = LeadingShare(Alignment);
    const Vector2 corner = room.Min() + Scale(room.Size() - size, {share.x, 1 - share.y});
    return {corner.x, corner.y, size.x, size.y};
}

void TextBase::Paint(Painter& painter) const {
    const TextLayout& layout = Layout();
    const auto swollenBy = [&](float width) {
        return GetSystem<GlyphAtlas>().SwellingBy(width / std::max(FontSize, SmallestFontSize));
    };
    const auto faceColor = [&](const PlacedGlyph& glyph) {
        return glyph.TagColor ? glyph.TagColor->WithAlpha(glyph.TagColor->a * Alpha()) : Color();
    };
    const auto outlineColor = [&](const PlacedGlyph& glyph) {
        return OutlineColor.WithAlpha(OutlineColor.a * faceColor(glyph).a);
    };

    if (painter.IsSilhouette()) {
        return PaintGlyphs(painter, layout, *swollenBy(OutlineWidth + painter.Swelling()), faceColor);
    }
    // All outlines go first, so that none covers a neighbour's face.
    if (OutlineWidth > 0) PaintGlyphs(painter, layout, *swollenBy(OutlineWidth), outlineColor);
    PaintGlyphs(painter, layout, Material ? *Material : *swollenBy(0), faceColor);
}

const TextLayout& TextBase::Layout() const {
    const Rect room = LocalRectOf(*this);
    const float size = std::max(FontSize, SmallestFontSize);
    const bool hasRoom = room.width > 0;
    _layout->Update(_text, {.Face = &GetSystem<Fonts>().FaceOf(Font.Get(), Bold),
                            .IsBold = Bold,
                            .FontSize = size,
                            .SmallestSize = ShrinkToFit && hasRoom ? Clamp(MinFontSize, SmallestFontSize, size) : size,
                            .LineSpacing = LineSpacing,
                            .Wraps = Wrap && hasRoom,
                            .ReadsTags = RichText,
                            .Placement = Alignment,
                            .Room = room});
    return *_layout;
}

void MeshText::WhenCreated() {
    if (!GetComponentInParent<Canvas>()) CanvasRenderer::Of(*this);
}

}  // namespace engine
