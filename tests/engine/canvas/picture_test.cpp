#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/render/drawing.h"
#include "support/canvas_test.h"

namespace test {
namespace {

using namespace engine;

/// A camera that clears to black, and reads of the picture from the middle of the screen.
class CanvasPicture : public CanvasTest {
protected:
    CanvasPicture() {
        Load(R"({"name": "Eye", "components": [{"class": "Camera", "Clear": "Color", "BackgroundColor": "#000000"}]})");
    }

    /// Counted from the middle of the screen.
    static Color At(const Texture& picture, int x, int y) { return picture.Pixel(270 + x, 480 + y); }

    /// Which of the upper right, lower right, lower left and upper left quarters are lit.
    static std::string LitQuarters() {
        const auto picture = Drawing::Capture();
        std::string lit;
        for (const auto [x, y] : {Vector2Int{25, 25}, {25, -25}, {-25, -25}, {-25, 25}}) {
            lit += At(*picture, x, y).r > 0.5f ? '#' : '.';
        }
        return lit;
    }
};

TEST_F(CanvasPicture, FillsShowTheirPart) {
    const auto image = AddElement("Bar", "")->GetComponent<Image>();
    const std::tuple<FillMethod, bool, float, std::string_view> cases[] = {
        {FillMethod::Horizontal, false, 0.5f, "..##"}, {FillMethod::Vertical, true, 0.5f, "#..#"},
        {FillMethod::Radial, false, 0.25f, "#..."},    {FillMethod::Radial, true, 0.75f, ".###"},
        {FillMethod::Radial, false, 0.0f, "...."},     {FillMethod::None, false, 0.0f, "####"}};
    for (const auto& [method, isReversed, fill, lit] : cases) {
        image->FillMethod = method;
        image->FillReversed = isReversed;
        image->SetFill(fill);
        EXPECT_EQ(LitQuarters(), lit);
    }
}

TEST_F(CanvasPicture, APanelHasRoundCornersAnOutlineAndItsGroupsAlpha) {
    AddElement("Panel", "", R"({"class": "Image", "Color": "#FF0000", "CornerRadius": 30},
                               {"class": "Outline", "Color": "#00FF00", "Width": 4})");
    AddElement("Veil", R"("SizeDelta": [20, 20])", R"({"class": "Image"}, {"class": "CanvasGroup", "Alpha": 0.5})");
    const auto picture = Drawing::Capture();
    EXPECT_THAT(At(*picture, 47, 0), IsColor(Color::Red, 0.02f));
    EXPECT_THAT(At(*picture, 52, 0), IsColor(Color::Green, 0.02f));
    EXPECT_THAT(At(*picture, 47, 47), IsColor(Color::Black, 0.02f));
    EXPECT_NEAR(At(*picture, 0, 0).g, 0.5f, 0.02f);
}

TEST_F(CanvasPicture, SlicesKeepTheBorderAtItsSize) {
    const auto texture = CreateAsset<Texture>(Vector2Int{12, 12});
    texture->Fill(Color::Red);
    for (int i = 0; i < 16; ++i) texture->SetPixel(4 + i % 4, 4 + i / 4, Color::Blue);
    texture->Filter = TextureFilter::Point;
    const auto sprite = CreateAsset<Sprite>();
    sprite->Texture = texture;
    sprite->Border = {4, 4, 4, 4};
    AddElement("Frame", "")->GetComponent<Image>()->Sprite = sprite;
    const auto picture = Drawing::Capture();
    EXPECT_THAT(At(*picture, 47, 0), IsColor(Color::Red, 0.02f));
    EXPECT_THAT(At(*picture, 44, 44), IsColor(Color::Blue, 0.02f));
}

TEST_F(CanvasPicture, TextShowsOnACanvasAndInTheWorld) {
    // The cross has ink on its middle and none in its quarters, which the sign for a missing character has not.
    const auto label = AddElement("Label", "", R"({"class": "Text", "Text": "<color=red>十", "FontSize": 200})");
    EXPECT_THAT(At(*Drawing::Capture(), 0, -30), IsColor(Color::Red, 0.02f));
    EXPECT_EQ(LitQuarters()[1], '.');

    label->GetSceneObject().SetActive(false);
    Load(
        R"({"name": "Sign", "position": [0, 0, 5], "components": [{"class": "MeshText", "Text": "I", "FontSize": 2}]})");
    EXPECT_THAT(At(*Drawing::Capture(), 0, 0), IsColor(Color::White, 0.02f));
}

TEST_F(CanvasPicture, AnOutlineRingsAFallbackCharacterAsWideAsALatinOne) {
    // A bar from the default face and one from the Chinese fallback: along the middle row, white ink, then the ring.
    const auto label = AddElement("Label", R"("SizeDelta": [400, 300])",
                                  R"({"class": "Text", "FontSize": 200, "Bold": true, "OutlineWidth": 16,
                                      "OutlineColor": "#00FF00"})");
    for (const std::string_view bar : {"I", "丨"}) {
        label->GetComponent<Text>()->SetText(bar);
        const auto picture = Drawing::Capture();
        int x = 0;
        while (At(*picture, x, 0).b > 0.5f) ++x;
        const int inkEnd = x;
        while (At(*picture, x, 0).g > 0.5f) ++x;
        EXPECT_GT(inkEnd, 5) << bar;
        EXPECT_NEAR(x - inkEnd, 16, 2) << bar;
    }
}

}  // namespace
}  // namespace test
