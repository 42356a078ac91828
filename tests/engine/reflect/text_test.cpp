/*
 * Checks how text is made fit for logs and messages: Shown and Quoted escape what cannot be seen
 * or would break a line, and ToJson does so in a form that ParseJson turns back into the same
 * text. The cases are tables of raw text and the expected escape.
 */
#include "engine/reflect/json.h"
#include "support/scene_test.h"

namespace test {
namespace {

using namespace engine;

// Characters that show nothing passed the log unescaped: a zero-width joiner or a tag could make two names look alike,
// or hide words in a line.
TEST(Texts, EveryCharacterThatShowsNothingIsEscapedAndStillReadsBackFromJson) {
    // Code points of up to four hex digits are written with a small u, larger ones with a capital
    // U and eight digits.
    const std::pair<std::string, std::string> cases[] = {
        {"\u00AD", "\\u00ad"},         {"\u180E", "\\u180e"},         {"\u200B", "\\u200b"},
        {"\u200D", "\\u200d"},         {"\u2060", "\\u2060"},         {"\u2064", "\\u2064"},
        {"\u206A", "\\u206a"},         {"\u206F", "\\u206f"},         {"\uFFF9", "\\ufff9"},
        {"\uFFFB", "\\ufffb"},         {"\U0001BCA0", "\\U0001bca0"}, {"\U0001D17A", "\\U0001d17a"},
        {"\U000E0001", "\\U000e0001"}, {"\U000E0020", "\\U000e0020"}, {"\U000E007F", "\\U000e007f"}};
    for (const auto& [character, escape] : cases) {
        const std::string text = "a" + character + "b";
        EXPECT_EQ(Shown(text), "a" + escape + "b") << escape;
        EXPECT_EQ(Quoted(text), "\"a" + escape + "b\"") << escape;
        const std::string json = ToJson(Value(text));
        EXPECT_EQ(json.find(character), std::string::npos) << escape;
        EXPECT_EQ(ParseJson(json).AsText(), text) << json;
    }
    // JSON has no eight-digit escape, so a surrogate pair is due: 0xE0041 - 0x10000 = 0xD0041,
    // whose upper bits give 0xDB40 and whose low ten bits give 0xDC41.
    EXPECT_EQ(ToJson(Value("\U000E0041")), R"("\udb40\udc41")");
    // Some of these are close neighbours of hidden characters: U+2065 follows U+2064, and U+E0080
    // follows U+E007F.
    for (const char32_t visible : {U'a', U'吃', U'\u00A0', U'\u2010', U'\u2065', U'\U0001F600', U'\U000E0080'}) {
        EXPECT_FALSE(IsHiddenCharacter(visible)) << static_cast<int>(visible);
    }
}

// A path with a line break in it, put whole into a message, broke the message's line.
TEST(Texts, AShownPathNeverBreaksALine) {
    // Some literals are split before a "b" because a hex escape takes in every hex digit that
    // follows it.
    const std::pair<std::string, std::string> cases[] = {{"a\nb", "a\\nb"},
                                                         {"a\r\nb", "a\\r\\nb"},
                                                         {"a\vb\fc", "a\\x0bb\\x0cc"},
                                                         {"a\xC2\x85"
                                                          "b",
                                                          "a\\u0085b"},
                                                         {"a\xE2\x80\xA8"
                                                          "b\xE2\x80\xA9",
                                                          "a\\u2028b\\u2029"},
                                                         {std::string(300, '\n'), [] {
                                                              std::string shown;
                                                              // The limit counts characters before escaping: 200
                                                              // line breaks are kept, though they take 400
                                                              // characters to show. The note gives the full length
                                                              // in bytes.
                                                              for (int i = 0; i < 200; ++i) shown += "\\n";
                                                              return shown + "… (300 bytes)";
                                                          }()}};
    for (const auto& [path, shown] : cases) {
        EXPECT_EQ(Shown(path, LongestPath), shown);
        EXPECT_EQ(Quoted(path).find('\n'), std::string::npos);
    }
}

}  // namespace
}  // namespace test
