#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Numbers and texts, the same in every locale.
namespace engine {

// The shortest text that reads back as the same number.
std::string ToText(float number);
std::string ToText(double number);

template <std::integral T>
requires(!std::same_as<T, bool> && !std::same_as<T, char>) std::string ToText(T number) {
    return std::to_string(number);
}

inline std::string ToText(std::string_view text) {
    return std::string(text);
}

/// With exactly `decimals` digits after the point.
std::string ToFixed(double number, int decimals);

// The whole text, but for spaces around it, must be the number.
std::optional<int> TryParseInt(std::string_view text);
std::optional<int64_t> TryParseInt64(std::string_view text);
std::optional<float> TryParseFloat(std::string_view text);
std::optional<double> TryParseDouble(std::string_view text);
// These throw where the forms above give nothing.
int ParseInt(std::string_view text);
float ParseFloat(std::string_view text);

/// Replaces "{0}", "{1}"... by the arguments, and "{{" and "}}" by braces. A stray brace or index throws.
std::string FormatTexts(std::string_view pattern, std::span<const std::string> arguments);

template <class... Arguments>
std::string Format(std::string_view pattern, const Arguments&... arguments) {
    const std::initializer_list<std::string> texts = {ToText(arguments)...};
    return FormatTexts(pattern, texts);
}

/// Removes the first character of UTF-8 from a text that is not empty and gives it; gives nothing, and removes one
/// byte, where the bytes are no UTF-8.
std::optional<char32_t> TakeCharacter(std::string_view& text);
/// Removes the first character as `TakeCharacter` does, and gives its bytes.
std::string_view TakeCharacterBytes(std::string_view& text);

/// The first `count` characters of UTF-8, a byte that is no UTF-8 counting as one.
std::string_view FirstCharacters(std::string_view text, size_t count);

/// In small letters, with zeros in front up to `digits`.
std::string Hexadecimal(uint32_t number, size_t digits);

/// Characters of outside text that a message shows before it cuts the rest.
inline constexpr size_t LongestQuotation = 80;
/// Characters of an object's path that a message shows: paths are longer than most quotations.
inline constexpr size_t LongestPath = 200;

/// Whether a character would act on a terminal's line instead of showing, or shows nothing: a control (C0, DEL or C1),
/// a line or paragraph separator, a mark or control of writing direction, a byte-order mark, or another invisible
/// format character, such as a zero-width space or joiner, a soft hyphen or a tag.
bool IsHiddenCharacter(char32_t code);

/// Outside text as a message quotes it: in quotation marks, cut after a readable length, and with hidden characters
/// (`\n`, `\x1b`, `\u202e`, `\U000e0041`) and bytes that are no UTF-8 (`\xff`) escaped, so that the log shows what
/// the text holds and no more than a line of it.
std::string Quoted(std::string_view text);

/// Text as a message shows it outside quotation marks, such as a path or a line of the log: hidden characters, line
/// breaks among them, and bytes that are no UTF-8 escaped as `Quoted` escapes them, a tab kept, and the text cut after
/// `longest` characters, never inside one, with its whole size in bytes. Every path that a message names goes through
/// it, with `LongestPath`, before the message is built, so that what follows the path still shows.
std::string Shown(std::string_view text, size_t longest = LongestQuotation);

std::string_view Trim(std::string_view text);
/// The text without the byte-order mark that some editors write at the head of a UTF-8 file.
std::string_view WithoutByteOrderMark(std::string_view text);
/// Keeps empty pieces: n separators give n + 1 pieces.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(std::span<const std::string> pieces, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

}  // namespace engine
