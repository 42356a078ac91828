/*
 * Turns numbers into text and back through std::to_chars and std::from_chars, which no locale
 * touches, and cuts, joins and escapes text. Print and TryParse carry the public number functions,
 * and Parse throws where TryParse gives nothing. UTF-8 is decoded in TakeCharacter alone, which
 * shortens the view it is given; its callers compare sizes before and after to learn which bytes
 * it took. Quoted and Shown share EscapedWithin, which passes a text to Escaped character by
 * character. No state is kept between calls.
 */
#include "engine/reflect/text.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "engine/reflect/error.h"

namespace engine {
namespace {

template <class... Arguments>
std::string Print(Arguments... arguments) {
    // Room for the longest case: the largest double in fixed form has 309 digits before the point,
    // and ToFixed asks for at most 20 after it.
    char digits[400];
    return {digits, std::to_chars(digits, std::end(digits), arguments...).ptr};
}

template <class Number>
std::string PrintShortest(Number number) {
    // Negative zero equals 0 too, so it loses its sign here.
    if (number == 0) return "0";
    // Within this range digits are written out: 100000 stays "100000", where plain to_chars would
    // pick the shorter "1e+05". Outside it, and for NaN, to_chars chooses the form.
    const bool isEveryday = std::abs(number) >= 1e-5 && std::abs(number) < 1e15;
    return isEveryday ? Print(number, std::chars_format::fixed) : Print(number);
}

template <class Number>
std::optional<Number> TryParse(std::string_view text) {
    text = Trim(text);
    // from_chars takes a minus but no plus, so one plus is dropped. "+-5" keeps its plus and
    // therefore fails, as does "++5".
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Stopping before the end refuses "12px". The last test refuses "inf" and "nan", which
    // from_chars reads as floating-point numbers.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
    return number;
}

template <class Number>
Number Parse(std::string_view text) {
    const std::optional<Number> number = TryParse<Number>(text);
    if (!number) throw DataError(Format("{0} is not a number of the kind needed", Quoted(text)));
    return *number;
}

/// How a message writes a character; `bytes` are those that it was read from.
enum class Escaping {
    /// Inside quotation marks: also the quotation mark, the backslash and the tab.
    Quotation,
    /// Plain text, tabs and all.
    Line,
};

std::string Escaped(std::optional<char32_t> code, std::string_view bytes, Escaping escaping) {
    // TakeCharacter gives up one byte at a time, so `bytes` holds just the one that is no UTF-8.
    if (!code) return "\\x" + Hexadecimal(static_cast<uint8_t>(bytes.front()), 2);
    const bool isQuotation = escaping == Escaping::Quotation;
    switch (*code) {
        case U'"': return isQuotation ? "\\\"" : "\"";
        case U'\\': return isQuotation ? "\\\\" : "\\";
        case U'\t': return isQuotation ? "\\t" : "\t";
        case U'\n': return "\\n";
        case U'\r': return "\\r";
        case U'\0': return "\\0";
        default: break;
    }
    if (!IsHiddenCharacter(*code)) return std::string(bytes);
    if (*code < 0x80) return "\\x" + Hexadecimal(*code, 2);
    return *code <= 0xFFFF ? "\\u" + Hexadecimal(*code, 4) : "\\U" + Hexadecimal(*code, 8);
}

/// The text escaped; once `longest` characters are written, the rest is left out and "…" and the whole size follow.
std::string EscapedWithin(std::string_view text, size_t longest, Escaping escaping, std::string_view closing) {
    const size_t wholeSize = text.size();
    std::string shown;
    for (size_t count = 0; !text.empty(); ++count) {
        // Tested only while text remains, so a text of exactly `longest` characters is shown
        // whole. An escape counts as one character, however long: 100 letters in Quoted give 80,
        // then "…", the closing mark and " (100 bytes)".
        if (count == longest) return shown + "…" + std::string(closing) + " (" + std::to_string(wholeSize) + " bytes)";
        const std::string_view rest = text;
        const std::optional<char32_t> code = TakeCharacter(text);
        shown += Escaped(code, rest.substr(0, rest.size() - text.size()), escaping);
    }
    return shown + std::string(closing);
}

}  // namespace

std::string ToText(float number) {
    return PrintShortest(number);
}
std::string ToText(double number) {
    return PrintShortest(number);
}

std::string ToFixed(double number, int decimals) {
    const std::string text = Print(number, std::chars_format::fixed, std::clamp(decimals, 0, 20));
    // A small negative number may round to nothing: -0.04 with one decimal prints as "-0.0" and is
    // given as "0.0". "-inf" has other characters and keeps its sign.
    const bool isNegativeZero = text.starts_with('-') && text.find_first_not_of("-0.") == std::string::npos;
    return isNegativeZero ? text.substr(1) : text;
}

std::optional<int> TryParseInt(std::string_view text) {
    return TryParse<int>(text);
}
std::optional<int64_t> TryParseInt64(std::string_view text) {
    return TryParse<int64_t>(text);
}
std::optional<float> TryParseFloat(std::string_view text) {
    return TryParse<float>(text);
}
std::optional<double> TryParseDouble(std::string_view text) {
    return TryParse<double>(text);
}
int ParseInt(std::string_view text) {
    return Parse<int>(text);
}
float ParseFloat(std::string_view text) {
    return Parse<float>(text);
}

std::string FormatTexts(std::string_view pattern, std::span<const std::string> arguments) {
    std::string result;
    for (size_t at = 0; at < pattern.size(); ++at) {
        const std::string_view rest = pattern.substr(at);
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            // Adds one brace and steps over it; the loop steps over its twin, so "{{0}}" becomes
            // "{0}".
            result += pattern[at++];
        } else if (rest[0] != '{' && rest[0] != '}') {
            result += rest[0];
        } else {
            const size_t close = rest.find('}');
            const bool isField = rest[0] == '{' && close != std::string_view::npos;
            // An empty field, a name or a negative index parses to nothing and throws below.
            const auto index = isField ? TryParse<size_t>(rest.substr(1, close - 1)) : std::nullopt;
            if (!index || *index >= arguments.size()) throw DataError("bad format " + Quoted(pattern));
            result += arguments[*index];
            // Moves to the closing brace, and the loop moves past it. The argument is not scanned
            // again, so braces inside it stay as they are.
            at += close;
        }
    }
    return result;
}

std::optional<char32_t> TakeCharacter(std::string_view& text) {
    // Indexed by length in bytes: a smaller code has a shorter form, so C0 80 for zero is refused.
    constexpr char32_t smallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    const auto lead = static_cast<uint8_t>(text.front());
    // Only the lead byte goes before the checks, so a failure costs one byte and the next call
    // starts at the byte after it. The text must not be empty.
    text.remove_prefix(1);
    // The ones at the top of the lead byte give the length: none for ASCII, one for a continuation
    // byte, which cannot start a character.
    const size_t length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4 || length - 1 > text.size()) return std::nullopt;

    // Keeps the lead's payload bits, then adds six from each further byte: E2 82 AC gives 2, 0x82
    // and at last 0x20AC.
    char32_t code = lead & (0x7F >> length);
    for (const char byte : text.substr(0, length - 1)) {
        if ((byte & 0xC0) != 0x80) return std::nullopt;
        code = code << 6 | (byte & 0x3F);
    }
    const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
    if (code < smallestOfLength[length] || code > 0x10FFFF || isSurrogate) return std::nullopt;
    text.remove_prefix(length - 1);
    return code;
}

std::string_view FirstCharacters(std::string_view text, size_t count) {
    std::string_view rest = text;
    // Each step removes at least one byte, so a `count` beyond the text gives all of it. The
    // result is a view into `text`.
    for (size_t taken = 0; taken < count && !rest.empty(); ++taken) TakeCharacter(rest);
    return text.substr(0, text.size() - rest.size());
}

std::string Hexadecimal(uint32_t number, size_t digits) {
    const std::string text = Print(number, 16);
    // The `min` keeps the subtraction from wrapping; a number longer than `digits` is written in
    // full.
    return std::string(digits - std::min(digits, text.size()), '0') + text;
}

bool IsHiddenCharacter(char32_t code) {
    const auto within = [code](char32_t first, char32_t last) { return code >= first && code <= last; };
    // Tabs and line breaks count as hidden as well; Escaped deals with them before it asks.
    const bool isControl = code < 0x20 || within(0x7F, 0x9F);
    const bool isSeparator = code == 0x2028 || code == 0x2029;
    const bool isDirectionMark = code == 0x200E || code == 0x200F || code == 0x061C;
    const bool turnsDirection = within(0x202A, 0x202E) || within(0x2066, 0x2069);
    // Zero-width spaces and joiners, the word joiner and invisible operators, and the deprecated format controls.
    const bool isInvisible = within(0x200B, 0x200D) || within(0x2060, 0x2064) || within(0x206A, 0x206F) ||
                             code == 0x00AD || code == 0x180E || code == 0xFEFF;
    // Annotation marks, shorthand and musical format controls, and tags.
    const bool formats = within(0xFFF9, 0xFFFB) || within(0x1BCA0, 0x1BCA3) || within(0x1D173, 0x1D17A) ||
                         code == 0xE0001 || within(0xE0020, 0xE007F);
    return isControl || isSeparator || isDirectionMark || turnsDirection || isInvisible || formats;
}

std::string Quoted(std::string_view text) {
    return '"' + EscapedWithin(text, LongestQuotation, Escaping::Quotation, "\"");
}

std::string Shown(std::string_view text, size_t longest) {
    return EscapedWithin(text, longest, Escaping::Line, "");
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view spaces = " \t\r\n";
    // Where there are only spaces the search gives npos, and `min` turns that into the whole size.
    // In the next line npos + 1 wraps to 0, so an empty text stays empty.
    text.remove_prefix(std::min(text.find_first_not_of(spaces), text.size()));
    return text.substr(0, text.find_last_not_of(spaces) + 1);
}

std::string_view TakeCharacterBytes(std::string_view& text) {
    const std::string_view whole = text;
    TakeCharacter(text);
    return whole.substr(0, whole.size() - text.size());
}

std::string_view WithoutByteOrderMark(std::string_view text) {
    constexpr std::string_view mark = "\xEF\xBB\xBF";
    if (text.starts_with(mark)) text.remove_prefix(mark.size());
    return text;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // What follows the last separator, even when empty: "a," gives "a" and "", and an empty text
    // gives one empty piece.
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
    std::string result;
    for (const std::string& piece : pieces) {
        // Compares addresses, not contents, so a later piece equal to the first still gets its
        // separator.
        if (&piece != pieces.data()) result += separator;
        result += piece;
    }
    return result;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match at 0 forever without shortening the text, so it replaces
    // nothing.
    for (size_t at = text.find(from); !from.empty() && at != std::string_view::npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        // Goes on behind the match and never searches what was put in: "aaa" with "aa" replaced by
        // "b" gives "ba".
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

}  // namespace engine
