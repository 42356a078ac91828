/*
 * Pins results of the engine's value types and text helpers, from rotations and curves to
 * formatting and quoting. The tests share no state. Many run a table of inputs through one
 * function or send a value out and back, with edge cases such as NaN, zero vectors and broken
 * UTF-8 beside plain ones.
 */
#include "support/scene_test.h"

namespace test {
namespace {

using namespace engine;

TEST(Rotations, EulerAnglesApplyRollPitchYawAndReadBackWrapped) {
    EXPECT_THAT(Quaternion::Euler(0, 90, 0) * Vector3::Forward, IsNear(Vector3::Right));
    // Roll takes Right to Up, pitch takes Up to Forward and yaw takes Forward back to Right;
    // another order would end elsewhere.
    EXPECT_THAT(Quaternion::Euler(90, 90, 90) * Vector3::Right, IsNear(Vector3::Right));
    const std::pair<Vector3, Vector3> cases[] = {
        {{10, 20, 30}, {10, 20, 30}}, {{-10, -20, 370}, {350, 340, 10}}, {{90, 40, 0}, {90, 40, 0}}, {{0, 360, 0}, {}}};
    for (const auto& [given, read] : cases) EXPECT_THAT(Quaternion::Euler(given).EulerAngles(), IsNear(read, 0.01f));
}

TEST(Rotations, DegenerateInputsGiveUsableRotations) {
    EXPECT_EQ(Quaternion::LookRotation({}), Quaternion::Identity);
    // Up and Down run along the usual up axis, and Back is opposite to Forward, so neither case
    // fixes a rotation axis by itself.
    for (const Vector3 direction : {Vector3::Up, Vector3::Down, Vector3::Back, Vector3{1, 2, 3}.Normalized()}) {
        EXPECT_THAT(Quaternion::LookRotation(direction) * Vector3::Forward, IsNear(direction));
        EXPECT_THAT(Quaternion::FromTo(Vector3::Forward, direction) * Vector3::Forward, IsNear(direction));
    }
    // The short way from 350 to 30 is 40 degrees, so halfway is 370, read as 10; a plain average
    // would give 190.
    EXPECT_THAT(Slerp(Quaternion::Euler(0, 350, 0), Quaternion::Euler(0, 30, 0), 0.5f), IsTurned({0, 10, 0}));
}

TEST(Scalars, ConversionsAreDefinedForEveryFloat) {
    // Halves go to the even neighbour, so 1.5 and 2.5 both give 2. NaN gives 0 and a value too
    // large stops at INT_MAX.
    const std::pair<float, int> cases[] = {{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {-1.5f, -2}, {NAN, 0}, {1e30f, INT_MAX}};
    for (const auto& [value, rounded] : cases) EXPECT_EQ(RoundToInt(value), rounded);
    EXPECT_EQ(WrapIndex(-1, 3), 2);
}

TEST(Curves, TheyHoldTheirEndsAndFollowTheirTangents) {
    EXPECT_EQ(Curve().Evaluate(1), 0);
    EXPECT_FLOAT_EQ(Curve::Linear(0, 1, 2, 5).Evaluate(0.5f), 2);
    // A smooth step: 3 * 0.25² - 2 * 0.25³ = 0.15625.
    EXPECT_FLOAT_EQ(Curve::EaseInOut().Evaluate(0.25f), 0.15625f);
    EXPECT_EQ(Curve::Linear().Evaluate(9), 1);

    // The colour keys are given out of time order. At 0.25 the blend is three quarters red, while
    // Fixed takes the colour of the next key, blue. The lone alpha key holds everywhere.
    Gradient gradient({{Color::Blue, 1}, {Color::Red, 0}}, {{0.5f, 0}});
    EXPECT_THAT(gradient.Evaluate(0.25f), IsColor({0.75f, 0, 0.25f, 0.5f}));
    gradient.Mode = GradientMode::Fixed;
    EXPECT_THAT(gradient.Evaluate(0.25f), IsColor({0, 0, 1, 0.5f}));
}

TEST(Colors, TheyGoThroughHsvAndHtmlUnchanged) {
    for (const char* code : {"3366CC", "FF8000", "10E040", "808080"}) {
        EXPECT_EQ(Color::FromHsv(Color::FromHtml(Format("#{0}", code))->ToHsv()).ToHtml(), code);
    }
    for (const char* bad : {"", "#", "#12345", "#GG0000", "123456"}) EXPECT_FALSE(Color::FromHtml(bad)) << bad;
}

TEST(RandomNumbers, IntegerRangesLeaveOutTheirEnd) {
    RandomSource source(3);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(source.Range(-1, 2));
    EXPECT_THAT(seen, ElementsAre(-1, 0, 1));
    EXPECT_EQ(source.Range(4, 4), 4);
}

TEST(Texts, NumbersAndFormatsAreExact) {
    EXPECT_EQ(Format("{1} {0} {{{2}}}", 0.1f, 100000.0f, "x"), "100000 0.1 {x}");
    for (const char* bad : {"{", "}", "{1}", "{x}", "{-1}"}) EXPECT_THROW(Format(bad, 1), Error) << bad;
    // The value rounds to zero and must not keep its minus sign.
    EXPECT_EQ(ToFixed(-0.001, 2), "0.00");
    EXPECT_EQ(TryParseInt(" +12 "), 12);
    for (const char* bad : {"", "1,5", "nan", "1e99", "2x"}) EXPECT_FALSE(TryParseFloat(bad)) << bad;
    // The key z stands before a, so the round trip also proves that keys are not sorted.
    const std::string json = R"({"z":[1,2.5,null,true],"a":"中\n"})";
    EXPECT_EQ(ToJson(ParseJson(json)), json);
}

// Messages once showed outside text raw: a cell's carriage return was invisible, and a value of ten million bytes
// filled the log.
TEST(Texts, AQuotationShowsWhatTheTextHoldsInOneShortLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"0\r", R"("0\r")"},
        {"a\"b\\c", R"("a\"b\\c")"},
        {std::string("\t\n\0\x1B\x7F", 5), R"("\t\n\0\x1b\x7f")"},
        {"\x85", R"("\x85")"},
        {"a\xE4\xB8", R"("a\xe4\xb8")"},
        {"\xED\xA0\x80", R"("\xed\xa0\x80")"},
        {"\xC2\x85 \u202E \uFEFF", R"("\u0085 \u202e \ufeff")"},
        {"\u200E \u200F \u061C \u2028 \u2066", R"("\u200e \u200f \u061c \u2028 \u2066")"},
        {"你好，怪兽", R"("你好，怪兽")"},
        {std::string(10'000'000, 'w'), '"' + std::string(80, 'w') + "…\" (10000000 bytes)"}};
    for (const auto& [text, quotation] : cases) EXPECT_EQ(Quoted(text), quotation) << quotation;

    std::string chinese;
    for (int i = 0; i < 100; ++i) chinese += "吃";
    // The limit counts characters, not bytes: 80 of three bytes each are kept, and the note gives
    // the full 300 bytes.
    EXPECT_EQ(Quoted(chinese), '"' + chinese.substr(0, 80 * 3) + "…\" (300 bytes)");
}

// An object's path and a line of the log are shown unquoted, with the same characters escaped.
TEST(Texts, ShownTextKeepsItsQuotesAndTabsAndCutsBetweenCharacters) {
    EXPECT_EQ(Shown("/UI/A\x1B[31mRED\rX \"q\" \\ \t\u200F"), "/UI/A\\x1b[31mRED\\rX \"q\" \\ \t\\u200f");
    EXPECT_EQ(Shown("ab吃吃", 3), "ab吃… (8 bytes)");
    // A broken byte counts as one character, so the cut falls after \xe5.
    EXPECT_EQ(Shown("ab\xE5\x90", 3), "ab\\xe5… (4 bytes)");
}

}  // namespace
}  // namespace test
