/*
 * Checks the toolkit's greying, newcomer's guide, guide mask and pulsing item by their effect on
 * the interface. Elements come from JSON text, and the tests step frames, click, and read back
 * pixels, hit results or transforms. Where a picture matters, the colour drawn is compared as well
 * as the component's state. The guide's test also restarts the game, because whether the guide
 * appears depends on a stored value.
 */
#include "engine/canvas/hit_test.h"
#include "engine/device/store.h"
#include "engine/render/drawing.h"
#include "publishing/toolkit/guide_mask.h"
#include "publishing/toolkit/new_guide.h"
#include "publishing/toolkit/ui_animation_item.h"
#include "publishing/toolkit/ui_gray.h"
#include "support/canvas_test.h"

namespace test {
namespace {

using namespace vantric;
using engine::Vector2;

/// An interface drawn by a camera that clears to its colour, read back pixel by pixel.
class GuideTools : public CanvasTest {
protected:
    // The camera clears to a colour, so that a captured pixel does not depend on what an earlier
    // frame left there.
    GuideTools() { Load(R"({"name": "Eye", "components": [{"class": "Camera", "Clear": "Color"}]})"); }

    /// The colour at a point counted from the middle of the screen.
    static engine::Color At(int x, int y) { return engine::Drawing::Capture()->Pixel(270 + x, 480 + y); }
};

TEST_F(GuideTools, AGreyedImageDrawsGreyAndGetsBackWhatItWore) {
    const auto image =
        AddElement("Badge", "", R"({"class": "Image", "Color": "#FF0000"})")->GetComponent<engine::Image>();
    // A copy of its own gives the image a material that can be told apart from the shared one when
    // it is given back.
    const auto own = engine::Material::BuiltIn(engine::BuiltInMaterial::Interface)->Copy();
    image->Material = own;

    UIGrayManager::SetGray(image);
    // Greying twice must not record the grey material as the image's own, or the recovery below
    // would give back grey.
    UIGrayManager::SetGray(image);
    const engine::Color grey = At(0, 0);
    // Pure red turns into its share of brightness, 0.299, the same in red and green.
    EXPECT_NEAR(grey.r, 0.299f, 0.02f);
    EXPECT_NEAR(grey.g, grey.r, 0.01f);
    UIGrayManager::GrayRecovery(image);
    EXPECT_EQ(image->Material, own);
    EXPECT_THAT(At(0, 0), IsColor(engine::Color::Red, 0.02f));

    // One that was never greyed falls back on the interface's own material.
    UIGrayManager::GrayRecovery(image);
    EXPECT_FALSE(image->Material);
}

TEST_F(GuideTools, TheNewcomersGuideShowsUntilItsButtonIsPressedOnce) {
    // Loads the same screen for each run and returns its guide after one step. The template Hint
    // is inactive, and the guide works with a copy of it.
    const auto start = [this] {
        Load(R"({"name": "Screen", "components": [{"class": "RectTransform"}, {"class": "Canvas"}], "children": [
                   {"name": "Dim", "components": [{"class": "RectTransform"}, {"class": "Image"}, {"class": "CanvasGroup"}]},
                   {"name": "Hint", "active": false, "components": [{"class": "RectTransform"}], "children": [
                     {"name": "Ok", "components": [{"class": "RectTransform"}, {"class": "Image"}, {"class": "Button"}]}]},
                   {"name": "Guide", "components": [{"class": "RectTransform"},
                     {"class": "NewGuide", "guideTemplate": "/Screen/Hint", "bgObject": "/Screen/Dim"}]}]})");
        Step();
        return Get<NewGuide>("/Screen/Guide");
    };
    auto guide = start();
    // The lines below go through guideObject, so the test stops here if the guide was not made.
    ASSERT_TRUE(guide->guideObject);
    EXPECT_FLOAT_EQ(guide->canvasGroup->Alpha(), 0.38f);
    // The copy is switched on here, since a click needs an active button.
    guide->guideObject->SetActive(true);
    Click("/Screen/Guide/Hint(Clone)/Ok");
    EXPECT_EQ(Logged("新手引导点击完毕，回复正常"), 1);
    // The press gives the dimmed background its full alpha back and removes the copy.
    EXPECT_FLOAT_EQ(guide->canvasGroup->Alpha(), 1);
    EXPECT_FALSE(guide->guideObject);

    Restart();
    guide = start();
    // The press was remembered across the restart, so no copy is made. Deleting "isFirstTime" from
    // the store makes the next run count as the first again.
    EXPECT_FALSE(guide->guideObject);
    engine::Store::Delete("isFirstTime");
    Restart();
    EXPECT_TRUE(start()->guideObject);
}

TEST_F(GuideTools, TheMaskCyclesItsTargetsAndLetsThePointerThroughItsHoleOnly) {
    const auto screen = Load(R"({"name": "Screen", "components": [{"class": "RectTransform"}, {"class": "Canvas"}],
        "children": [
          {"name": "A", "components": [{"class": "RectTransform", "AnchoredPosition": [-150, 0], "SizeDelta": [80, 80]},
                                       {"class": "Image"}, {"class": "Button"}]},
          {"name": "B", "components": [{"class": "RectTransform", "SizeDelta": [80, 80]},
                                       {"class": "Image"}, {"class": "Button"}]},
          {"name": "C", "components": [{"class": "RectTransform", "AnchoredPosition": [150, 0], "SizeDelta": [80, 80]},
                                       {"class": "Image"}, {"class": "Button"}]},
          {"name": "Mask", "components": [
            {"class": "RectTransform", "AnchorMin": [0, 0], "AnchorMax": [1, 1], "SizeDelta": [0, 0]},
            {"class": "Image", "Material": "@common/materials/guide_mask"}, {"class": "EventPenetrate"},
            {"class": "CircleShaderController", "changeType": "EveryReduce", "unitReduce": 40, "targetCanvas": "/Screen",
             "Targets": ["/Screen/A", "/Screen/B", "/Screen/C"]}]}]})");
    const auto mask = Get<engine::SceneObject>("/Screen/Mask");
    const auto controller = mask->GetComponent<CircleShaderController>();
    EXPECT_EQ(controller->Target->GetSceneObject().Name(), "A");
    // The targets follow in the order of the list and start over after the last, so three changes
    // lead from A back to A.
    for (const std::string_view next : {"B", "C", "A"}) {
        controller->ChangeTarget();
        EXPECT_EQ(controller->Target->GetSceneObject().Name(), next);
    }

    // Half the diagonal of an 80 by 80 target, about 56.57: the smallest circle around its middle
    // that holds the whole square.
    const float radius = std::sqrt(2.0f) * 40;
    Step(30);
    const float slider = mask->GetComponent<engine::Image>()->Material->GetFloat("_Slider");
    ASSERT_TRUE(screen);
    // The circle shrinks by 40 at a time and stops once it is no larger than the radius. The last
    // reduction can overshoot by less than 40, so the end lies between about 16.57 and 56.57.
    EXPECT_LT(slider, radius + 0.01f);
    EXPECT_GT(slider, radius - 40);

    // The hole is over A, on the left; the veil covers B.
    EXPECT_EQ(engine::HitTest::At({270 - 150, 480})->GetSceneObject().Name(), "A");
    // B has a button of its own, but outside the hole the mask takes the pointer.
    EXPECT_EQ(engine::HitTest::At({270, 480})->GetSceneObject().Name(), "Mask");
    // The picture agrees with the pointer: A shows bright through the hole, and B is darkened by
    // the veil.
    EXPECT_GT(At(-150, 0).r, 0.9f);
    EXPECT_LT(At(0, 0).r, 0.5f);
}

TEST_F(GuideTools, AnItemPulsesOnTheGamesClockAndStandsStillWhilePaused) {
    const auto item =
        AddElement("Coin", "", R"({"class": "Image"}, {"class": "UIAnimationItem"})")->GetComponent<UIAnimationItem>();
    // Both start beyond the far end of the expected range of 0.5 to 1.5, so the sampled frames
    // replace them.
    float smallest = 10;
    float largest = 0;
    // The 300 frames must be enough for the pulse to reach both ends, or the extremes would miss
    // the tolerance of 0.01.
    for (int frame = 0; frame < 300; ++frame) {
        Step();
        smallest = std::min(smallest, item->GetTransform().LocalScale().x);
        largest = std::max(largest, item->GetTransform().LocalScale().x);
    }
    EXPECT_NEAR(smallest, 0.5f, 0.01f);
    EXPECT_NEAR(largest, 1.5f, 0.01f);

    engine::Time::SetScale(0);
    const engine::Vector3 scale = item->GetTransform().LocalScale();
    Step(30);
    EXPECT_EQ(item->GetTransform().LocalScale(), scale);

    // Switching the pulse off restores the plain scale at once, with no step and with the game
    // still paused.
    item->SetAnimateScale(false);
    EXPECT_EQ(item->GetTransform().LocalScale(), engine::Vector3::One);
}

}  // namespace
}  // namespace test
