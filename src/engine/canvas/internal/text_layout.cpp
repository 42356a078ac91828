/*
 * Lays a text out in four steps, each of which needs the result of the one before: read the
 * characters, measure them, choose a scale and with it the line breaks, then place the glyphs.
 * `_characters` and `_measures` run in parallel, and lines refer to both by index. Breaking works
 * at the full font size, and only `PlaceGlyphs` applies the scale. The steps run again only when
 * the text or its settings differ from the last ones.
 */
#include "engine/canvas/internal/text_layout.h"

namespace engine {
namespace {

// In ems, and the same for every face, so that mixed scripts share a line. Capitals sit in the middle of it.
constexpr float LineHeight = 1.2f;
constexpr float Ascent = 0.96f;

constexpr int ShrinkingSteps = 8;

bool IsSpace(char32_t code) {
    return code <= U' ' || code == U'\u3000';
}

/// Whether the character is of a script that is written without spaces.
bool IsIdeographic(char32_t code) {
    return (code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xF900 && code <= 0xFAFF) ||
           (code >= 0xFF00 && code <= 0xFFEF);
}

bool MayStartLine(char32_t code) {
    return std::u32string_view(U"，。、！？：；）》」』】”’…,.!?:;)%").find(code) == std::u32string_view::npos;
}

bool MayEndLine(char32_t code) {
    return std::u32string_view(U"（《「『【“‘(").find(code) == std::u32string_view::npos;
}

}  // namespace

bool TextLayout::Update(const std::string& text, const TextSettings& settings) {
    const bool isNewText = text != _text;
    if (!isNewText && settings == _settings) return false;
    _text = text;
    _settings = settings;
    ++_version;
    _placed.clear();
    const bool isCut = !ReadStyledText(text, settings.FontSize, settings.ReadsTags, MostCharactersLaidOut, _characters);
    MeasureCharacters();
    ChooseScale();
    PlaceGlyphs();
    // The same text laid out again with other settings answers false even if it is cut, so the
    // caller hears of each new text once.
    return isNewText && isCut;
}

void TextLayout::MeasureCharacters() {
    auto& fonts = GetSystem<Fonts>();
    _measures.clear();
    for (const StyledCharacter& character : _characters) {
        const char32_t code = character.Code == U'\t' ? U' ' : character.Code;
        // Control characters, the line feed among them, get an empty measure rather than none,
        // which keeps the indices of both lists equal.
        if (code < U' ') {
            _measures.emplace_back();
            continue;
        }
        const Glyph& glyph = fonts.GlyphOf(code, *_settings.Face, _settings.IsBold);
        // Kerning depends on the following glyph, so it is added to the previous advance once that
        // glyph is known.
        if (!_measures.empty() && _measures.back().Shape) {
            _measures.back().Advance += glyph.Face->Kerning(*_measures.back().Shape, glyph) * character.Size;
        }
        _measures.push_back({IsSpace(code) ? nullptr : &glyph, glyph.Advance * character.Size});
    }
}

void TextLayout::ChooseScale() {
    _scale = 1;
    if (BreakLines(_scale) || _settings.SmallestSize >= _settings.FontSize) return;
    float tooLarge = 1;
    _scale = _settings.SmallestSize / _settings.FontSize;
    // Bisects between the smallest allowed scale and 1, which has just failed. From 28 down to 8,
    // the first trial is at a size of 18, and eight halvings leave the result within about 0.08 of
    // the limit. If not even the smallest scale fits, it is used all the same.
    for (int step = 0; step < ShrinkingSteps; ++step) {
        const float middle = (_scale + tooLarge) / 2;
        (BreakLines(middle) ? _scale : tooLarge) = middle;
    }
    // The last trial may have been one that failed, so the lines and the size are made again for
    // the scale that was kept.
    BreakLines(_scale);
}

bool TextLayout::BreakLines(float scale) {
    // Enlarging the room stands in for shrinking every measure: at a scale of 0.5, a room 200 wide
    // takes 400 units of full-size text.
    const Vector2 room = _settings.Room.Size() / scale;
    _lines.clear();
    _size = {};
    bool areWordsWhole = true;
    for (size_t begin = 0; begin < _characters.size();) {
        const size_t end = FindLineEnd(begin, _settings.Wraps ? room.x : Infinity);
        AddLine(begin, end);
        areWordsWhole = areWordsWhole && (end == _characters.size() || MayBreakBefore(end));
        begin = end;
    }
    return areWordsWhole && _size.x <= room.x && _size.y <= room.y;
}

size_t TextLayout::FindLineEnd(size_t begin, float width) const {
    size_t lastBreak = begin;
    float pen = 0;
    for (size_t i = begin; i < _characters.size(); ++i) {
        if (_characters[i].Code == U'\n') return i + 1;
        pen += _measures[i].Advance;
        // The first character is accepted whatever its width, so that each line advances by at
        // least one. White space never overflows a line but hangs over its end.
        if (i == begin || !_measures[i].Shape) continue;
        if (MayBreakBefore(i)) lastBreak = i;
        // With advances of 10 and a width of 35, "ab cd" overflows at the c, and the line ends
        // before it. A word with no earlier break is cut at the character that overflows.
        if (pen > width) return lastBreak > begin ? lastBreak : i;
    }
    return _characters.size();
}

bool TextLayout::MayBreakBefore(size_t index) const {
    const char32_t before = _characters[index - 1].Code;
    const char32_t after = _characters[index].Code;
    if (IsSpace(before)) return true;
    return (IsIdeographic(before) || IsIdeographic(after)) && MayEndLine(before) && MayStartLine(after);
}

void TextLayout::AddLine(size_t begin, size_t end) {
    Line line{begin, end};
    float pen = 0;
    for (size_t i = begin; i < end; ++i) {
        pen += _measures[i].Advance;
        // Trailing white space does not count towards the width, so it does not shift a centred or
        // right-aligned line.
        if (_measures[i].Shape) line.Width = pen;
        line.Height = std::max(line.Height, _characters[i].Size * LineHeight);
    }
    _size.x = std::max(_size.x, line.Width);
    _size.y += line.Height * (_lines.empty() ? 1 : _settings.LineSpacing);
    _lines.push_back(line);
}

void TextLayout::PlaceGlyphs() {
    const Rect& room = _settings.Room;
    const Vector2 share = LeadingShare(_settings.Placement);
    // `share` is the part of the spare room that goes to the left and above. With y upwards, 40
    // units of spare height and a share of 0.5 start the text 20 below the top.
    float bottom = room.Max().y - (room.height - Size().y) * share.y;
    for (const Line& line : _lines) {
        const float height = line.Height * _scale;
        // These factors must match those in `AddLine`, or the lines would not fill the height that
        // `Size` reports.
        bottom -= height * (&line == &_lines.front() ? 1 : _settings.LineSpacing);
        // The baseline lies a fifth of the line's height above its bottom: 4.8 for a height of 24.
        // Characters of different sizes on one line share it.
        Vector2 pen{room.x + (room.width - line.Width * _scale) * share.x, bottom + height * (1 - Ascent / LineHeight)};
        for (size_t i = line.Begin; i < line.End; ++i) {
            const StyledCharacter& character = _characters[i];
            if (_measures[i].Shape) {
                _placed.push_back({_measures[i].Shape, pen, character.Size * _scale, character.TagColor});
            }
            pen.x += _measures[i].Advance * _scale;
        }
    }
}

}  // namespace engine
