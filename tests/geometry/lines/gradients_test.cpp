/*
 * Checks gradient reversal, sorting a palette by hue, painting it into a texture and previewing it
 * in a scene. The palette tests change one `CustomGradientData` step by step, so later
 * expectations start from the state that earlier calls left. The exported texture and the preview
 * display both disappear with the next `Step`, so they are read before it.
 */
#include "../geometry_test.h"
#include "core/services/camera_manager.h"
#include "geometry/lines/custom_gradient_data.h"
#include "geometry/lines/custom_gradient_lr_display.h"
#include "geometry/lines/gradient_utility_hyp.h"

namespace test {
namespace {

using engine::Color;
using engine::Gradient;
using GradientsTest = SceneTest;

Gradient Hues(float start, float end) {
    return GradientUtilityHyp::GradFromColors(Color::FromHsv({start, 1, 1}), Color::FromHsv({end, 1, 1}));
}

TEST_F(GradientsTest, ReversingMirrorsEvenAHardEdge) {
    const Gradient original({{Color::Red, 0}, {Color::Red, 0.25f}, {Color::Blue, 0.25f}}, {{0, 0}, {1, 0.5f}});
    // The reversal rewrites the gradient it is given, so a clone is turned round and `original`
    // stays as the reference.
    Gradient reversed = GradientUtilityHyp::Clone(original);
    GradientUtilityHyp::ReverseToNew(reversed);
    // 0.2 and 0.3 lie on either side of the edge at 0.25. Mirrored, the edge is at 0.75, so 0.8
    // must be red and 0.7 blue.
    for (const float t : {0.f, 0.2f, 0.3f, 1.f}) EXPECT_THAT(reversed.Evaluate(1 - t), IsColor(original.Evaluate(t)));
}

TEST_F(GradientsTest, HueSortsKeepEqualGradientsInOrder) {
    CustomGradientData palette;
    palette.Gradients = {Hues(0.2f, 0.6f), Hues(0.6f, 0.2f), Hues(0.2f, 0.4f), Hues(0.5f, 0.9f)};
    // The four gradients end at different hues, so a list of end hues is enough to tell their
    // order.
    const auto expectEndHues = [&](std::vector<float> hues) {
        for (size_t i = 0; i < hues.size(); ++i) {
            EXPECT_NEAR(palette.Gradients[i].Evaluate(1).ToHsv().Hue, hues[i], 1e-3f) << i;
        }
    };
    palette.SortGradientsByLowestHue();
    expectEndHues({0.2f, 0.6f, 0.4f, 0.9f});
    palette.SortGradientsByHighestHue();
    expectEndHues({0.9f, 0.6f, 0.4f, 0.2f});
    // Just the gradient from 0.6 to 0.2 falls in hue. Turned round it ends at 0.6, and it keeps
    // its place in the list.
    palette.ReverseGradientsToLowerHue();
    expectEndHues({0.9f, 0.6f, 0.4f, 0.6f});
}

TEST_F(GradientsTest, APaletteIsPaintedBottomUpWithItsSwatchesClipped) {
    CustomGradientData palette;
    palette.Gradients = {{Color::Red, Color::Blue}, {}, {std::vector<Gradient::ColorKey>(10, {Color::Green}), {}}};
    palette.ExportColorsRightFromTextures = true;
    const auto picture = palette.SaveGradientsAsTexture();
    EXPECT_EQ(picture->Size(), (engine::Vector2Int{832, 112}));
    // Row 31 still shows the first gradient and row 32 is black, so a band is 32 rows high and the
    // bands do not touch.
    EXPECT_EQ(picture->Pixel(511, 31), Color::Blue);
    EXPECT_EQ(picture->Pixel(511, 32), Color::Black);
    EXPECT_EQ(picture->Pixel(520, 0), Color::Red);
    EXPECT_EQ(picture->Pixel(831, 111), Color::Green);
    Step();
    EXPECT_FALSE(picture);
}

TEST_F(GradientsTest, APreviewIsAGridThatTheCameraFrames) {
    EXPECT_FALSE(CustomGradientPreviewData::Instance());
    WriteContent("test/line.json", R"({"name": "Line", "components": [{"class": "LineRenderer"}]})");
    WriteContent("CustomGradientPreviewData.json",
                 R"({"class": "CustomGradientPreviewData", "GradientPreviewPrefab": "@test/line"})");
    Load(R"({"name": "Camera", "components": [{"class": "Camera"}, {"class": "CameraManager"}]})");

    const auto display = CustomGradientLRDisplay::Instance();
    display->PreviewGradientsInScene(std::vector<Gradient>(5));
    // Five previews need three columns at a spacing of 1.5. Child 4 is in row 1, column 1, which
    // is the centre of the grid.
    EXPECT_THAT(display->GetTransform().Child(0).Position(), IsNear({-1.5f, 1.5f, 0}));
    EXPECT_THAT(display->GetTransform().Child(4).Position(), IsNear({}));
    EXPECT_EQ(CameraManager::Instance()->Camera->OrthographicSize, 2.5f);
    display->ClearPreview();
    Step();
    EXPECT_FALSE(display);
}

}  // namespace
}  // namespace test
