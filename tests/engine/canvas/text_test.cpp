/*
 * Checks how a text label counts characters, wraps into lines, shrinks to its box, draws, and cuts
 * input that is too long. Apart from the font test, the tests share the fixture's one label: they
 * change its string through SetText and read back a count, a size or captured pixels. The last two
 * concern the limit on characters laid out: one draws far past it, the other probes its exact
 * edge.
 */
#include "engine/canvas/text.h"

#include "engine/canvas/internal/glyph_atlas.h"
#include "engine/canvas/internal/text_layout.h"
#include "engine/render/drawing.h"
#include "support/canvas_test.h"

namespace test {
namespace {

using namespace engine;

/// A label of 100 by 50 pixels in a font of size 20.
class CanvasText : public CanvasTest {
protected:
    const Ref<Text> Label =
        AddElement("Label", R"("SizeDelta": [100, 50])", R"({"class": "Text", "FontSize": 20})")->GetComponent<Text>();
};

TEST_F(CanvasText, CountsCharactersWhateverTheBytesAndTags) {
    // A tag counts for nothing if it is understood, even a closing one too many; an unknown,
    // malformed or unfinished tag counts letter by letter, so "a<b>" gives 4. Bytes that are no
    // valid UTF-8 count one each, as the three of a lone surrogate do, while the four bytes of a
    // valid sequence make 1.
    const std::pair<std::string_view, int> cases[] = {{"", 0},
                                                      {"第1关", 3},
                                                      {"<color=#F00>a<size=150%>b</size></color></color>", 2},
                                                      {"a<b>", 4},
                                                      {"<size=x>", 8},
                                                      {"<color=red", 10},
                                                      {"\xFF\xC0\x80", 3},
                                                      {"a\xE4\xB8", 3},
                                                      {"\xED\xA0\x80", 3},
                                                      {"\xF0\x9F\x98\x80", 1}};
    for (const auto& [text, count] : cases) {
        Label->SetText(text);
        EXPECT_EQ(Label->CharacterCount(), count) << text;
    }
    // Neither counting nor a frame without a capture makes the glyph atlas.
    Step();
    EXPECT_EQ(World::SystemIfMade<GlyphAtlas>, nullptr);
}

TEST_F(CanvasText, WrapsAtSpacesAndBetweenIdeographs) {
    // Trailing spaces open no line, an empty line counts, and a word wider than the box breaks
    // inside. Five ideographs of 20 pixels fill the width of 100, so ten take 2 lines; a full stop
    // in sixth place may not begin a line and takes the fifth ideograph down with it, which makes
    // 3.
    const std::pair<std::string_view, int> cases[] = {
        {"one two   ", 1},         {"one two three", 2},        {"a\n\nb", 3},
        {"WWWWWWWWWWWW", 3},       {"一二三四五六七八九十", 2}, {"一二三四五。七八九十", 3},
        {"<size=200>ab</size>", 2}};
    for (const auto& [text, lines] : cases) {
        Label->SetText(text);
        EXPECT_EQ(Label->LineCount(), lines) << text;
    }
}

TEST_F(CanvasText, ShrinksUntilItFitsWithItsWordsWhole) {
    Label->ShrinkToFit = true;
    Label->SetText("Congratulations");
    EXPECT_EQ(Label->LineCount(), 1);
    EXPECT_NEAR(Label->TextSize().x, 99, 1);
    Label->SetText("Go");
    EXPECT_FLOAT_EQ(Label->TextSize().y, 24);
}

TEST_F(CanvasText, AMissingFontIsRefusedByName) {
    EXPECT_THAT([&] { Add<MeshText>(R"("Font": {"File": "Nowhere.ttf"})"); },
                testing::ThrowsMessage<Error>(HasSubstr("Nowhere.ttf")));
}

TEST_F(CanvasText, CharactersCanBeDrawnInShapesOfTheirOwnUntilTheTextChanges) {
    Label->SetText("I I");
    const std::vector<TextBase::CharacterQuad> quads = Label->CharacterQuads();
    // The space has no quad, so three characters give two.
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_LT(quads[0][2].x, quads[1][0].x);
    EXPECT_LT(quads[0][0].y, quads[0][1].y);

    // Local (0, 0) lies at pixel (270, 480). Each call captures anew, so it sees the quads set
    // last.
    const auto litAt = [](Vector2 local) {
        return Drawing::Capture()->Pixel(270 + RoundToInt(local.x), 480 + RoundToInt(local.y)).r > 0.5f;
    };
    const Vector2 middle = (quads[0][0] + quads[0][2]) / 2;
    const Vector2 away = middle + Vector2{0, -40};
    EXPECT_TRUE(litAt(middle));
    EXPECT_FALSE(litAt(away));

    std::vector<TextBase::CharacterQuad> moved = quads;
    for (Vector2& corner : moved[0]) corner += away - middle;
    Label->SetCharacterQuads(moved);
    EXPECT_FALSE(litAt(middle));
    EXPECT_TRUE(litAt(away));

    // One more space makes a different text, and that drops the shapes set by hand.
    Label->SetText("I  I");
    EXPECT_FALSE(litAt(away));
}

// Ten million characters, outlined, once handed the renderer more vertices than a buffer of the driver takes.
TEST_F(CanvasText, AnyLengthOfTextIsDrawnCutAndTheCutIsLoggedOnce) {
    Label->ShrinkToFit = true;
    Label->OutlineWidth = 4;
    Label->SetText(std::string(10'000'000, 'w'));
    Drawing::Capture();
    EXPECT_GT(Drawing::Statistics().Triangles, 0);
    EXPECT_LT(Drawing::Statistics().Triangles, 1'000'000);
    // A new size makes the label lay out the same string again, which must not log the cut a
    // second time.
    RectTransformOf(*Label).SetSizeDelta({200, 50});
    Drawing::Capture();
    EXPECT_EQ(Logged("(10000000 bytes) is shown only up to its first"), 1);
}

TEST_F(CanvasText, OnlyATextWithCharactersPastTheLimitIsCut) {
    const std::string full(MostCharactersLaidOut, 'w');
    // Tags that are understood take no room, so they may follow the last character allowed; "<b>"
    // is plain text and goes past the limit.
    const std::pair<std::string, bool> cases[] = {{full + "</color>", false},
                                                  {"<color=red>" + full + "</color>", false},
                                                  {full + "w", true},
                                                  {full + "<b>", true}};
    int cuts = 0;
    for (const auto& [text, isCut] : cases) {
        Label->SetText(text);
        EXPECT_EQ(Label->CharacterCount(), static_cast<int>(MostCharactersLaidOut));
        cuts += isCut ? 1 : 0;
        // The log keeps the lines of earlier cases, so the expected count runs 0, 0, 1, 2.
        EXPECT_EQ(Logged("is shown only up to its first"), cuts) << text.substr(text.size() - 10);
    }
}

}  // namespace
}  // namespace test
