/*
 * Turns marked-up UTF-8 into a flat list of characters that each carry their own size and colour,
 * so that layout needs no knowledge of tags. `ReadStyledText` offers the front of the remaining
 * text to `OpenTags` first; what is not taken as a tag is decoded as one character and styled by
 * the innermost open tags. Colours and sizes have separate stacks, so their tags may overlap
 * without nesting.
 */
#include "engine/canvas/internal/rich_text.h"

#include "engine/reflect/text.h"

namespace engine {
namespace {

constexpr char32_t Replacement = 0xFFFD;
constexpr size_t LongestTag = 32;
constexpr float LargestSize = 10'000;

/// "24", "150%", "+4" or "-4".
std::optional<float> ReadSize(std::string_view text, float fontSize) {
    // Percentages and signed amounts both refer to `fontSize`, not to an enclosing size tag. At
    // 28, "150%" gives 42, "+4" gives 32 and "-4" gives 24. A minus sign stays in the text, so
    // that the number itself comes out negative.
    const bool isPercentage = text.ends_with('%');
    const bool isRelative = text.starts_with('+') || text.starts_with('-');
    if (isPercentage) text.remove_suffix(1);
    if (text.starts_with('+')) text.remove_prefix(1);
    const std::optional<float> number = TryParseFloat(text);
    if (!number) return {};
    const float amount = isPercentage ? fontSize * *number / 100 : *number;
    return Clamp(isRelative ? fontSize + amount : amount, 0, LargestSize);
}

/// The tags that are open at some point of a text.
class OpenTags {
public:
    explicit OpenTags(float fontSize) : _fontSize(fontSize) {}

    /// Removes a tag from the start of the text and follows it, if there is one.
    bool TakeTag(std::string_view& text) {
        if (!text.starts_with('<')) return false;
        // Only the first 32 bytes are searched, so a stray `<` costs no scan of a long text. On
        // failure the text is left as it was, and the bracket is then read as a character.
        const size_t end = text.substr(0, LongestTag).find('>');
        if (end == std::string_view::npos || !Follow(text.substr(1, end - 1))) return false;
        text.remove_prefix(end + 1);
        return true;
    }

    StyledCharacter Style(char32_t code) const {
        StyledCharacter character{code, _sizes.empty() ? _fontSize : _sizes.back()};
        if (!_colors.empty()) character.TagColor = _colors.back();
        return character;
    }

private:
    bool Follow(std::string_view tag) {
        if (tag == "/color") return Close(_colors);
        if (tag == "/size") return Close(_sizes);
        // Without an equals sign `find` gives `npos`, and adding 1 wraps to 0. The value is then
        // the whole tag, which neither prefix below matches.
        std::string_view value = tag.substr(tag.find('=') + 1);
        if (value.size() > 1 && value.starts_with('"') && value.ends_with('"'))
            value = value.substr(1, value.size() - 2);
        if (tag.starts_with("color=")) return Open(_colors, Color::FromHtml(value));
        return tag.starts_with("size=") && Open(_sizes, ReadSize(value, _fontSize));
    }

    template <class T>
    static bool Open(std::vector<T>& stack, std::optional<T> value) {
        if (value) stack.push_back(*value);
        return value.has_value();
    }

    template <class T>
    static bool Close(std::vector<T>& stack) {
        // A closing tag with nothing to close is still taken, and so is not shown.
        if (!stack.empty()) stack.pop_back();
        return true;
    }

    float _fontSize;
    std::vector<Color> _colors;
    std::vector<float> _sizes;
};

}  // namespace

bool ReadStyledText(std::string_view text, float fontSize, bool readsTags, size_t mostCharacters,
                    std::vector<StyledCharacter>& characters) {
    characters.clear();
    OpenTags tags(fontSize);
    while (!text.empty() && characters.size() < mostCharacters) {
        if (readsTags && tags.TakeTag(text)) continue;
        characters.push_back(tags.Style(TakeCharacter(text).value_or(Replacement)));
    }
    // Tags that close the text after its last kept character cut nothing.
    while (readsTags && tags.TakeTag(text)) continue;
    return text.empty();
}

}  // namespace engine
