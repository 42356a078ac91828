#pragma once

#include "engine/canvas/alignment.h"
#include "engine/canvas/font_asset.h"
#include "engine/canvas/graphic.h"

namespace engine {

class TextLayout;

/// What both kinds of text share: UTF-8 with `<color=…>` and `<size=…>` tags, laid out in the object's rectangle.
/// Unlike an image, a text takes no hits unless told to.
class TextBase : public Graphic {
public:
    ~TextBase() override;

    Ref<FontAsset> Font;
    /// The height of an em, in the object's own units.
    float FontSize = 28;
    bool Bold = false;
    engine::Alignment Alignment = engine::Alignment::Center;
    bool Wrap = true;
    /// Uses a smaller size, down to `MinFontSize`, when the text would not fit the rectangle.
    bool ShrinkToFit = false;
    float MinFontSize = 8;
    float LineSpacing = 1;
    /// Whether tags are read or shown.
    bool RichText = true;
    /// At most a sixth of the font size counts.
    float OutlineWidth = 0;
    engine::Color OutlineColor = engine::Color::Black;

    const std::string& GetText() const { return _text; }
    void SetText(std::string_view text) { _text = text; }

    /// Without the tags, and up to where a very long text is cut.
    int CharacterCount() const;
    int LineCount() const;
    /// The size of the laid-out text, which may exceed the rectangle.
    Vector2 TextSize() const;

    /// Where a character is drawn, in the text's own space: lower left, upper left, upper right, lower right.
    using CharacterQuad = std::array<Vector2, 4>;
    /// Each visible character's quad as the layout places it, in the order of the characters.
    std::vector<CharacterQuad> CharacterQuads() const;
    /// Draws the visible characters in these shapes, in order, until the text or its layout next changes. Quads must
    /// stay convex. A character beyond the list keeps its own.
    void SetCharacterQuads(std::vector<CharacterQuad> quads);

    void Paint(Painter& painter) const override;
    bool CanSwell() const override { return true; }
    Rect Extent() const override;

protected:
    TextBase();

private:
    /// Lays the text out if anything has changed since the last time.
    const TextLayout& Layout() const;

    std::string _text;
    mutable std::unique_ptr<TextLayout> _layout;
    std::vector<CharacterQuad> _quads;
    /// The layout for which `_quads` were set.
    uint64_t _quadsVersion = 0;

    ENGINE_CLASS(TextBase, Graphic)
};

/// A text on a canvas.
class Text : public TextBase {
    ENGINE_CLASS(Text, TextBase)
};

/// A text on a canvas or, with no canvas above it, in the world, where it is read looking along its forward axis.
/// On a plain transform it is aligned about the object's position and does not wrap.
class MeshText : public TextBase {
private:
    void WhenCreated() override;
    void WhenReparented() override { WhenCreated(); }

    ENGINE_CLASS(MeshText, TextBase)
};

}  // namespace engine
