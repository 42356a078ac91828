/*
 * Drives button, canvas, slider and text effects on a test canvas and checks what they leave
 * behind: active flags, positions, alpha, colours and pixels. The tests build their elements from
 * JSON and set by hand the references or fields that the JSON leaves out. Then a press, a click or
 * stepped time moves the effect on before the next check. Where timing matters, Trace records a
 * value after every frame and Runs turns the record into lengths.
 */
#include "engine/render/drawing.h"
#include "support/canvas_test.h"
#include "ui/views/button_effects.h"
#include "ui/views/canvas_enabling_animation.h"
#include "ui/views/canvas_group_effects.h"
#include "ui/views/normalized_controllers.h"
#include "ui/views/slider_effects.h"

namespace test {
namespace {

using namespace vantric;
using engine::Vector2;
using engine::Vector3;

/// A canvas on which the widgets' effects are tried, frame by frame where their timing matters.
class WidgetEffects : public CanvasTest {
protected:
    /// Samples a value once a frame for so many frames.
    template <class Read>
    static std::vector<float> Trace(int frames, Read read) {
        // The world steps before each read, so index i holds the value after i + 1 frames, and the
        // state before the call is not recorded.
        std::vector<float> values;
        for (int frame = 0; frame < frames; ++frame) {
            SceneTest::TheWorld().Step(FrameTime);
            values.push_back(read());
        }
        return values;
    }

    /// How many frames in a row each value held.
    static std::vector<int> Runs(const std::vector<float>& values) {
        // A change starts a new count at 0, which the next line raises, so 1, 1, 0, 0, 0 gives 2,
        // 3. Values are compared exactly, so a glide would fall into runs of one.
        std::vector<int> runs;
        for (size_t i = 0; i < values.size(); ++i) {
            if (i == 0 || values[i] != values[i - 1]) runs.push_back(0);
            ++runs.back();
        }
        return runs;
    }
};

TEST_F(WidgetEffects, AToggleStartsQuietlyAndAClickSwitchesIt) {
    AddElement("On", "");
    AddElement("Off", "");
    Get("/UI/Off")->SetActive(false);
    const auto toggle = AddElement("Toggle", "", R"({"class": "Image"}, {"class": "Button"},
        {"class": "ButtonToggleController", "enabled": false})")
                            ->GetComponent<ButtonToggleController>();
    toggle->_activeObject = Get("/UI/On");
    toggle->_inactiveObject = Get("/UI/Off");
    Heard off(toggle->OnSetInactive);
    Heard values(toggle->OnSetActiveValue);
    EXPECT_TRUE(toggle->IsActive());
    EXPECT_EQ(values.Count(), 0);

    // One list shared by both listeners shows which event came first, which two separate recorders
    // could not.
    std::vector<std::string> order;
    toggle->OnSetInactive.AddListener([&] { order.push_back("inactive"); });
    toggle->OnSetActiveValue.AddListener([&](bool) { order.push_back("value"); });
    Click("/UI/Toggle");
    EXPECT_FALSE(toggle->IsActive());
    EXPECT_THAT(order, ElementsAre("inactive", "value"));
    EXPECT_FALSE(Get("/UI/On")->IsActiveSelf());
    EXPECT_TRUE(Get("/UI/Off")->IsActiveSelf());
    // The toggle is already inactive, so this must raise no second value: the list still holds
    // only the click's false.
    toggle->SetInactive();
    EXPECT_THAT(values.Values(), ElementsAre(false));

    const auto flipped = AddElement("Flipped", "", R"({"class": "Image"}, {"class": "Button"},
        {"class": "ButtonToggleController", "_initialIsActive": false})")
                             ->GetComponent<ButtonToggleController>();
    EXPECT_FALSE(flipped->IsActive());
}

TEST_F(WidgetEffects, APressSwapsObjectsAndPushesItsElementUntilReleased) {
    const auto key = Load(R"({"name": "Key", "components": [{"class": "RectTransform", "AnchoredPosition": [0, 100]},
        {"class": "Image"}, {"class": "Button"}, {"class": "ButtonPressOffsetEffect"},
        {"class": "ButtonPressActivateEffect", "_pressedObject": "./Down", "_releasedObject": "./Up"}],
      "children": [{"name": "Down", "components": [{"class": "RectTransform"}]},
                   {"name": "Up", "components": [{"class": "RectTransform"}]}]})");
    key->GetTransform().SetParent(Get<engine::Transform>("/UI"), engine::Keep::LocalPose);
    EXPECT_FALSE(Get("/UI/Key/Down")->IsActiveSelf());

    // The canvas's middle is at 270, 480 and the key sits 100 above it, so this is the key's
    // centre.
    Press({270, 580});
    Step();
    EXPECT_TRUE(Get("/UI/Key/Down")->IsActiveSelf());
    EXPECT_FALSE(Get("/UI/Key/Up")->IsActiveSelf());
    EXPECT_THAT(Get<engine::RectTransform>("/UI/Key")->LocalPosition(), IsNear({0, 90, 0}));
    Release();
    Step();
    EXPECT_TRUE(Get("/UI/Key/Up")->IsActiveSelf());
    EXPECT_THAT(Get<engine::RectTransform>("/UI/Key")->LocalPosition(), IsNear({0, 100, 0}));
}

TEST_F(WidgetEffects, AFlipBookTurnsItsPagesOnItsOwnClock) {
    for (const char* name : {"P0", "P1", "P2"}) AddElement(name, "", R"({"class": "Image"}, {"class": "Canvas"})");
    const auto book = Add<CanvasEnablingAnimationView>();
    for (const char* path : {"/UI/P0", "/UI/P1", "/UI/P2"}) book->DataList.push_back({Get<engine::Canvas>(path), 1});
    // Gives the page as a float because Trace collects floats, and -1 when no page is enabled.
    const auto page = [&] {
        for (int i = 0; i < 3; ++i) {
            if (book->DataList[i].Canvas->IsEnabled()) return static_cast<float>(i);
        }
        return -1.0f;
    };
    book->Show();
    EXPECT_EQ(page(), 0);
    // The samples lie 60 frames apart, about one page's length, and the fourth shows the book
    // wrapping from page 2 to page 0.
    const std::vector<float> pages = Trace(250, page);
    EXPECT_EQ(pages[50], 0);
    EXPECT_EQ(pages[110], 1);
    EXPECT_EQ(pages[170], 2);
    EXPECT_EQ(pages[230], 0);

    engine::Time::SetScale(0);
    const float before = page();
    // 70 frames outlast one page but not the full round of three, so a running book cannot be back
    // where it began. With the scale at 0, it runs only on unscaled time.
    EXPECT_NE(Trace(70, page).back(), before);
    book->CurrentTimeSampling = TimeSampling::Scaled;
    const float stopped = page();
    EXPECT_EQ(Trace(70, page).back(), stopped);
    book->Hide();
    EXPECT_EQ(page(), -1);

    const auto empty = Add<CanvasEnablingAnimationView>(R"("ID": "none")");
    const auto controller = Add<CanvasEnablingAnimationController>();
    controller->ViewList = {book, empty};
    // The controller picks the view by its ID. This one has no pages, so it logs the message once,
    // and the hidden book stays hidden.
    controller->ShowAnimationWithID("none");
    EXPECT_EQ(Logged("DataList is empty."), 1);
    EXPECT_EQ(page(), -1);
}

TEST_F(WidgetEffects, AFadeFollowsItsCurveAndStopsTheOthers) {
    const auto group = AddElement("Panel", "", R"({"class": "Image"}, {"class": "CanvasGroup"},
        {"class": "CanvasGroupAlphaFade", "Duration": 1, "AlphaCurve": [[0, 0, 1, 1], [1, 1, 1, 1]]},
        {"class": "CanvasGroupAlphaFade", "Duration": 1, "AlphaCurve": [[0, 1, -1, -1], [1, 0, -1, -1]]})")
                           ->GetComponent<engine::CanvasGroup>();
    const auto fades = group->GetComponents<CanvasGroupAlphaFade>();
    fades[0]->StartTween();
    StepSeconds(0.5f);
    EXPECT_NEAR(group->Alpha(), 0.5f, 0.02f);
    // The first fade is only halfway, so the second stops it to have the alpha to itself. The 1.2
    // seconds below outlast the Duration of 1, so the end value can be compared exactly.
    fades[1]->AllFadesToStop = {fades[0]};
    fades[1]->StartTween();
    StepSeconds(1.2f);
    EXPECT_EQ(group->Alpha(), 0);

    // With no duration, StartTween itself applies the curve's end value; no frame runs before the
    // check.
    fades[0]->Duration = 0;
    fades[0]->StartTween();
    EXPECT_EQ(group->Alpha(), 1);
}

TEST_F(WidgetEffects, ABlinkGoesOnAndOffInItsShareOfTheDurationAndEndsInvisible) {
    const auto blink = AddElement("Light", "", R"({"class": "Image"}, {"class": "CanvasGroup"},
        {"class": "CanvasGroupBlink", "CanvasGroup": ".", "BlinkDataList": [{"BlinkCount": 2}, {"BlinkCount": 0}]})")
                           ->GetComponent<CanvasGroupBlink>();
    blink->SetGroupVisible(false);
    blink->StartBlink();
    const std::vector<float> alphas = Trace(80, [&] { return blink->CanvasGroup->Alpha(); });
    const std::vector<int> runs = Runs(alphas);
    // Two blinks give on, off, on, off. The entry with a count of 0 adds no run.
    ASSERT_EQ(runs.size(), 4u) << testing::PrintToString(runs);
    EXPECT_EQ(alphas.front(), 1);
    // The last run is left out because the group stays invisible after the blink, so that run
    // lasts until the trace ends.
    EXPECT_THAT(std::vector(runs.begin(), runs.end() - 1),
                testing::Each(testing::AllOf(testing::Ge(15), testing::Le(16))));
    EXPECT_EQ(alphas.back(), 0);
    EXPECT_FALSE(blink->IsRoutineRunning("BlinkCRT"));
    blink->SetGroupVisible(true);
    EXPECT_EQ(blink->CanvasGroup->Alpha(), 1);
}

TEST_F(WidgetEffects, ATimedSliderGlidesByTimeOrBySpeed) {
    const auto timed = AddElement("Bar", "", R"({"class": "Image"}, {"class": "Slider"}, {"class": "UISliderTimed"})")
                           ->GetComponent<UISliderTimed>();
    timed->SetValue(0.2f, true);
    // Passing false makes the value glide, at 1 per second by default: 0.2 + 0.25 = 0.45 after a
    // quarter second, and the whole 0.5 is covered before 0.55 seconds are up.
    timed->SetValue(0.7f, false);
    StepSeconds(0.25f);
    EXPECT_NEAR(timed->Slider->Value(), 0.45f, 0.02f);
    StepSeconds(0.3f);
    EXPECT_EQ(timed->Slider->Value(), 0.7f);

    // SetValue raises a speed of 0 to 0.01, so the glide still gets somewhere: 25 seconds cover
    // 0.25, from 0.7 down to 0.45.
    timed->LerpValuePerSecond = 0;
    timed->SetValue(0.2f, false);
    EXPECT_EQ(timed->LerpValuePerSecond, 0.01f);
    StepSeconds(25);
    EXPECT_NEAR(timed->Slider->Value(), 0.45f, 0.01f);

    timed->LerpType = UISliderLerpType::Time;
    timed->LerpTime = 0;
    timed->SetValue(1, false);
    EXPECT_EQ(timed->Slider->Value(), 1);
}

TEST_F(WidgetEffects, FactorsMapThroughTheirCurveAndRange) {
    const auto element = AddElement("Badge", "", R"({"class": "MeshText", "FontSize": 10},
        {"class": "CanvasGroup"}, {"class": "ScaleNormalizedController"}, {"class": "CanvasGroupNormalizedController",
         "ValueOnEnable": 1}, {"class": "MeshTextSizeNormalizedController", "SetValueOnEnable": false},
        {"class": "ScaleMeshTextFontSize", "Text": ".", "FontSizeFactor": 2})");
    // Nothing but enabling has run so far: a ValueOnEnable of 1 gives the group full alpha, while
    // SetValueOnEnable as false leaves the text at its own 10.
    EXPECT_THAT(element->LocalScale(), IsNear(Vector3::One));
    EXPECT_EQ(element->GetComponent<engine::CanvasGroup>()->Alpha(), 1);
    const auto text = element->GetComponent<engine::MeshText>();
    EXPECT_EQ(text->FontSize, 10);

    element->GetComponent<ScaleNormalizedController>()->UpdateValueByNormalizedFactor(0.5f);
    EXPECT_THAT(element->LocalScale(), IsNear(Vector3::One * 1.25f));
    element->GetComponent<MeshTextSizeNormalizedController>()->UpdateValueByNormalizedFactor(1);
    EXPECT_EQ(text->FontSize, 75);
    // The scaler works from the text's earlier size of 10, not from its present 75: 10 * 2 * 0.5 =
    // 10, whereas 75 would have stayed 75.
    element->GetComponent<ScaleMeshTextFontSize>()->Scale(0.5f);
    EXPECT_EQ(text->FontSize, 10);
}

TEST_F(WidgetEffects, ASliderColoursByItsGradient) {
    AddElement("Swatch", "");
    AddElement("Label", "", R"({"class": "MeshText", "Text": "ok"})");
    const auto slider = AddElement("Bar", R"("SizeDelta": [200, 40])", R"({"class": "Image"}, {"class": "Slider"},
        {"class": "UISliderGradientColorValueChangeImageView", "_slider": ".", "_gradient":
          {"Colors": [[0, "#000000"], [1, "#FFFFFF"]]}},
        {"class": "UISliderGradientColorValueChangeTextView", "_slider": ".", "_gradient":
          {"Colors": [[0, "#FF0000"], [1, "#0000FF"]]}})")
                            ->GetComponent<engine::Slider>();
    // The targets are set before the first frame, after which the swatch must already show the
    // colour for 0 although the slider has not moved.
    Get<UISliderGradientColorValueChangeImageView>("/UI/Bar")->_image = Get<engine::Image>("/UI/Swatch");
    Get<UISliderGradientColorValueChangeTextView>("/UI/Bar")->_text = Get<engine::MeshText>("/UI/Label");
    Step();
    EXPECT_THAT(Get<engine::Image>("/UI/Swatch")->Color(), IsColor(engine::Color::Black));
    // The bar is 200 wide about x = 270, so it starts at 170 and this press gives (320 - 170) /
    // 200 = 0.75. Red to blue at 0.75 leaves 0.25 of red.
    Press({320, 480});
    Step();
    Release();
    Step();
    EXPECT_NEAR(slider->Value(), 0.75f, 0.01f);
    EXPECT_THAT(Get<engine::Image>("/UI/Swatch")->Color(), IsColor({0.75f, 0.75f, 0.75f}, 0.01f));
    EXPECT_THAT(Get<engine::MeshText>("/UI/Label")->Color(), IsColor({0.25f, 0, 0.75f}, 0.01f));
}

TEST_F(WidgetEffects, TheWobbleScalesEachCharacterAboutItsMiddle) {
    const auto element = AddElement("Word", R"("SizeDelta": [300, 100])", R"({"class": "MeshText", "Text": "I",
        "FontSize": 30}, {"class": "TextAnimationIncrease", "TextComponent": ".", "enabled": false})");
    const auto wobble = element->GetComponent<TextAnimationIncrease>();
    // Counts the bright pixels in one column through the canvas's middle, where the letter stands,
    // so the count is its height. The 160 rows about y = 480 leave room for the doubled letter.
    const auto inkHeight = [] {
        const auto picture = engine::Drawing::Capture();
        int lit = 0;
        for (int y = 400; y < 560; ++y) lit += picture->Pixel(270, y).r > 0.5f;
        return lit;
    };
    const int plain = inkHeight();
    // The checks below allow 3 pixels either way, which would prove nothing for a tiny or missing
    // letter.
    ASSERT_GT(plain, 10);

    wobble->BaseSize = 2;
    wobble->Amplitude = 0;
    wobble->SetEnabled(true);
    Step();
    EXPECT_NEAR(inkHeight(), 2 * plain, 3);

    // Below zero the character turns inside out.
    wobble->BaseSize = 1;
    // With a Frequency of 0 the size holds still at 1 - 1.5 = -0.5: mirrored, and half as tall.
    wobble->Amplitude = -1.5f;
    wobble->Frequency = 0;
    Step();
    EXPECT_NEAR(inkHeight(), plain / 2, 3);
}

}  // namespace
}  // namespace test
