/*
 * Tries small canvas widgets and helpers one at a time: a timed mover, a pointer tracker,
 * completion stars, a source of country names and a world canvas that picks up its camera. The
 * timed tests step whole frames at 60 a second and compare positions with the share of the
 * duration that has passed. Movers and the tracker are created disabled, set up, and then enabled,
 * because enabling starts their work.
 */
#include "engine/render/camera.h"
#include "support/canvas_test.h"
#include "ui/views/completion_stars.h"
#include "ui/views/country_name_manager.h"
#include "ui/views/generic_positioning_controller.h"
#include "ui/views/input_tracker_view.h"

namespace test {
namespace {

using namespace vantric;
using engine::Vector3;

/// A canvas on which movers and the other small widgets are tried.
class OtherWidgets : public CanvasTest {
protected:
    /// A disabled mover on the canvas, whose run starts when it is enabled.
    engine::Ref<GenericPositioningController> AddMover(std::string_view fields) {
        // The fields are pasted behind the enabled flag, so they must be bare JSON members, at
        // least one, without outer braces. Keeping the mover disabled lets a test add listeners
        // before the factor of 0 is sent on enabling.
        return AddElement(
                   "Mover", "",
                   engine::Format(R"({{"class": "GenericPositioningController", "enabled": false, {0}}})", fields))
            ->GetComponent<GenericPositioningController>();
    }
};

TEST_F(OtherWidgets, AMoverReportsItsProgressAndEndsExactlyAtItsEnd) {
    const auto mover = AddMover(R"("StartPosition": [0, 0, 0], "EndPosition": [60, 0, 0], "PositionLerpCurve":
                                   [[0, 0, 1, 1], [1, 1, 1, 1]])");
    Heard factors(mover->OnCurrentNormalizedDurationFactorChanged);
    Heard completed(mover->OnCompletedWithSelfReference);
    mover->SetEnabled(true);
    EXPECT_THAT(mover->GetTransform().Position(), IsNear({0, 0, 0}));
    // The run lasts one second, so 30 frames are half of it, and a straight curve puts the mover
    // at half of 60. The 40 frames after that pass the end by about ten.
    Step(30);
    EXPECT_NEAR(mover->GetTransform().Position().x, 30, 1.5f);
    Step(40);

    const std::vector<float>& values = factors.Values();
    // At least 62 reports are due: the 0 on enabling, about one for each of the 60 frames, and the
    // closing 1.
    ASSERT_GE(values.size(), 62u);
    EXPECT_EQ(values.front(), 0);
    EXPECT_NEAR(values[3] - values[2], 1 / 60.0f, 1e-5f);
    // The last value is left out of the order check because it is set to exactly 1. The one before
    // it only has to lie within a frame of the end or beyond.
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end() - 1));
    EXPECT_GE(values[values.size() - 2], 1 - 1 / 60.0f);
    EXPECT_EQ(values.back(), 1);
    EXPECT_THAT(completed.Values(), ElementsAre(mover));
    EXPECT_THAT(mover->GetTransform().Position(), IsNear({60, 0, 0}));
}

// Dividing the elapsed time by a duration of 0 could give a value that is not a number. Instead,
// enabling alone reports 0 and then 1 and places the mover at its end, without a single frame.
TEST_F(OtherWidgets, AMoverOfNoDurationArrivesAtOnceWithoutANonNumber) {
    const auto mover = AddMover(R"("Duration": 0, "EndPosition": [10, 20, 0])");
    Heard factors(mover->OnCurrentNormalizedDurationFactorChanged);
    mover->SetEnabled(true);
    EXPECT_THAT(factors.Values(), ElementsAre(0, 1));
    EXPECT_EQ(mover->CurrentNormalizedDurationFactor(), 1);
    EXPECT_THAT(mover->GetTransform().Position(), IsNear({10, 20, 0}));
}

TEST_F(OtherWidgets, AMoverFollowsAMovingStartAndCanBeCutShort) {
    const auto start = AddElement("Start", R"("AnchoredPosition": [100, 0])");
    const auto mover = AddMover(R"("Duration": 2, "UseStartTransform": true, "UseOffsetFromStart": true,
                                   "DeltaPositionOffset": [0, 50, 0])");
    mover->StartRectTransform = start;
    Heard completed(mover->OnCompleted);
    mover->SetEnabled(true);
    const Vector3 origin = start->Position();
    // Sixty frames are half of the two seconds. The start then jumps 100 to the left and the mover
    // must follow at the next frame, while its own rise, about half of 50, goes on.
    Step(60);
    start->SetPosition(origin + Vector3{-100, 0, 0});
    Step();
    EXPECT_NEAR(mover->GetTransform().Position().x, origin.x - 100, 1e-3f);
    EXPECT_GT(mover->GetTransform().Position().y, origin.y + 20);

    // Completing early jumps to the full offset from where the start is now, not from where it was
    // when the run began.
    mover->Complete();
    EXPECT_THAT(mover->GetTransform().Position(), IsNear(origin + Vector3{-100, 50, 0}));
    // With these 90 frames the total is 151, past the 120 of a full run, so a second completion at
    // the regular end would be noticed.
    Step(90);
    EXPECT_EQ(completed.Count(), 1);
}

TEST_F(OtherWidgets, TheTrackerFollowsThePointerOrGlidesWhereItIsSent) {
    AddElement("Pressed", "", R"({"class": "Image", "TakesHits": false})");
    AddElement("Unpressed", "", R"({"class": "Image", "TakesHits": false})");
    const auto tracker = AddElement("Tracker", "", R"({"class": "InputTrackerView", "enabled": false,
        "Transform": ".", "TweenTime": 0.5})")
                             ->GetComponent<InputTrackerView>();
    tracker->PressedImage = Get<engine::Image>("/UI/Pressed");
    tracker->UnpressedImage = Get<engine::Image>("/UI/Unpressed");
    tracker->SetEnabled(true);
    EXPECT_EQ(InputTrackerView::Instance(), tracker);
    Heard pressed(tracker->OnPressed);
    Heard released(tracker->OnReleased);
    Press({120, 300});
    Step();
    EXPECT_THAT(tracker->Transform->Position(), IsNear({120, 300, 0}));
    EXPECT_TRUE(tracker->PressedImage->IsEnabled());
    EXPECT_FALSE(tracker->UnpressedImage->IsEnabled());
    Release();
    Step();
    EXPECT_EQ(pressed.Count(), 1);
    EXPECT_EQ(released.Count(), 1);
    EXPECT_TRUE(tracker->UnpressedImage->IsEnabled());

    // Under manual control the tracker moves by the calls below and no longer by the pointer.
    tracker->IsManuallyControlled = true;
    Heard arrived(tracker->OnTweenFinished);
    // The glide goes from x 120 to 220 in 0.5 seconds, or 30 frames. After 15 it is halfway at
    // 170, and after 31 it has arrived and reported once.
    tracker->TweenToPosition({220, 300, 0});
    Step(15);
    EXPECT_NEAR(tracker->Transform->Position().x, 170, 2);
    Step(16);
    EXPECT_THAT(tracker->Transform->Position(), IsNear({220, 300, 0}));
    EXPECT_EQ(arrived.Count(), 1);
    tracker->TweenToPosition({0, 0, 0});
    // Setting a position cancels the glide just begun. The 40 frames exceed its 30, so neither a
    // later move nor a second arrival can be pending.
    tracker->SetPosition({5, 5, 0});
    Step(40);
    EXPECT_THAT(tracker->Transform->Position(), IsNear({5, 5, 0}));
    EXPECT_EQ(arrived.Count(), 1);
}

TEST_F(OtherWidgets, StarsShowTheCountFromTheFirst) {
    // This view has to be made before the controller is added, as it shows that a view without one
    // disables itself.
    const auto lonely = AddElement("Lonely", "", R"({"class": "CompletionStarsView"})");
    EXPECT_FALSE(lonely->GetComponent<CompletionStarsView>()->IsEnabled());

    const auto controller = Add<CompletionStarsController>();
    for (const char* name : {"A", "B", "C"}) AddElement(name, "");
    const auto view =
        AddElement("Stars", "", R"({"class": "CompletionStarsView"})")->GetComponent<CompletionStarsView>();
    for (const char* path : {"/UI/A", "/UI/B", "/UI/C"}) view->StarImageList.push_back(Get<engine::Image>(path));
    controller->SetStarCount(2);
    std::vector<bool> shown;
    for (const auto star : view->StarImageList) shown.push_back(star->IsEnabled());
    EXPECT_THAT(shown, ElementsAre(true, true, false));
    EXPECT_EQ(controller->CurrentStarCount, 2);
}

TEST_F(OtherWidgets, CountryNamesComeFromTheirLinesAndRepeatOnlyWhenAllAreUsed) {
    // The first field of a line is its code and gives no name, spaces around names are trimmed,
    // and the blank line uses up no entry, so FR fills entry 1. IT would need entry 2, which the
    // list of two lacks, so it is logged and dropped.
    WriteContent("test/countries.txt", "DE; Anna ;Bert\n\nFR;Chloé\nIT;Surplus\n");
    const auto countries = Add<CountryNameManager>(R"("TextAsset": "@test/countries",
        "CountryNameDataList": [{"CountryNames": ["old"]}, {}])");
    countries->ParseTextAsset();
    EXPECT_EQ(Logged("CountryNameDataList has no entry 2."), 1);
    EXPECT_THAT(countries->CountryNameDataList[0].CountryNames, ElementsAre("Anna", "Bert"));
    EXPECT_THAT(countries->CountryNameDataList[1].CountryNames, ElementsAre("Chloé"));

    // With only Anna and Bert left, five names take three rounds. The first two are both names in
    // either order, the next two differ again, and the fifth begins another round.
    countries->CountryNameDataList.pop_back();
    std::vector<std::string> names;
    std::vector<int> indices;
    countries->GenerateData(5, names, indices);
    EXPECT_THAT(std::vector(names.begin(), names.begin() + 2), testing::UnorderedElementsAre("Anna", "Bert"));
    EXPECT_NE(names[2], names[3]);
    EXPECT_THAT(indices, testing::Each(0));

    EXPECT_FALSE(countries->GetImageForCountryIndex(3));
    EXPECT_EQ(Logged("CountryNameDataList has no entry 3."), 1);
    countries->CountryNameDataList.clear();
    // The vectors still hold five items from the call before, and they come back with two, so old
    // contents are replaced. An empty list gives empty names and a log line.
    countries->GenerateData(2, names, indices);
    EXPECT_EQ(Logged("The list of names is empty."), 1);
    EXPECT_THAT(names, ElementsAre("", ""));
}

TEST_F(OtherWidgets, AWorldCanvasWithoutACameraTakesTheScenes) {
    Load(R"({"name": "Eye", "components": [{"class": "Camera"}, {"class": "CameraManager"}]})");
    const auto canvas = AddElement("Board", "", R"({"class": "Canvas", "Mode": "World"},
        {"class": "WorldSpaceAssignCamera"})")
                            ->GetComponent<engine::Canvas>();
    EXPECT_EQ(canvas->Camera, Get<engine::Camera>("/Eye"));
}

}  // namespace
}  // namespace test
