#pragma once

#include "engine/canvas/alignment.h"
#include "engine/canvas/internal/fonts.h"
#include "engine/canvas/internal/rich_text.h"
#include "engine/math/shapes.h"

namespace engine {

/// Everything but the text itself on which a layout depends.
struct TextSettings {
    FontFace* Face = nullptr;
    bool IsBold = false;
    float FontSize = 0;
    /// Below the font size, it allows shrinking.
    float SmallestSize = 0;
    float LineSpacing = 1;
    bool Wraps = false;
    bool ReadsTags = false;
    Alignment Placement = Alignment::Center;
    Rect Room;

    bool operator==(const TextSettings&) const = default;
};

/// A visible character in its place.
struct PlacedGlyph {
    const Glyph* Shape = nullptr;
    Vector2 Pen;
    float Size = 0;
    std::optional<Color> TagColor;
};

/// A text is laid out up to this many characters and cut there. No screen shows more, and each character costs four
/// vertices each time it is painted: ten million outlined ones overflowed what the graphics driver takes in a buffer.
constexpr size_t MostCharactersLaidOut = 100'000;

/// Breaks a text into lines and places its glyphs. It needs their measures only, never their pixels.
class TextLayout {
public:
    /// Does nothing when both are as they were the last time. Answers whether it has cut a text that it was not given
    /// before.
    bool Update(const std::string& text, const TextSettings& settings);

    std::span<const PlacedGlyph> Glyphs() const { return _placed; }
    int CharacterCount() const { return static_cast<int>(_characters.size()); }
    int LineCount() const { return static_cast<int>(_lines.size()); }
    Vector2 Size() const { return _size * _scale; }
    /// Grows each time the layout changes.
    uint64_t Version() const { return _version; }

private:
    // Characters and lines are measured at the full font size; `_scale` applies when they are placed.
    struct Measure {
        /// Null for white space.
        const Glyph* Shape = nullptr;
        float Advance = 0;
    };

    /// A run of characters that share one line, by index, with its measured size.
    struct Line {
        size_t Begin = 0;
        size_t End = 0;
        float Width = 0;
        float Height = 0;
    };

    void MeasureCharacters();
    void ChooseScale();
    /// Answers whether the text then fits its room with every word whole.
    bool BreakLines(float scale);
    size_t FindLineEnd(size_t begin, float width) const;
    bool MayBreakBefore(size_t index) const;
    void AddLine(size_t begin, size_t end);
    void PlaceGlyphs();

    std::string _text;
    TextSettings _settings;
    std::vector<StyledCharacter> _characters;
    std::vector<Measure> _measures;
    std::vector<Line> _lines;
    std::vector<PlacedGlyph> _placed;
    Vector2 _size;
    float _scale = 1;
    uint64_t _version = 0;
};

}  // namespace engine
