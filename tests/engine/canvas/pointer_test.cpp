/*
 * Sends presses, moves and releases through hit testing to buttons, toggles, sliders and event
 * triggers. Elements are stacked in the middle of the screen, so that the order of drawing,
 * groups, filters and canvases decides which one is hit. Direct hit queries answer at once,
 * whereas the controls react when a frame is stepped.
 */
#include "engine/canvas/controls.h"
#include "engine/canvas/event_trigger.h"
#include "engine/input/input.h"
#include "support/canvas_test.h"

namespace test {
namespace {

using namespace engine;

constexpr Vector2 Middle{270, 480};
constexpr std::string_view ButtonParts = R"({"class": "Image"}, {"class": "Button"})";

/// Lets hits through on the left half of the screen.
class RightHalfFilter : public Component, public HitFilter {
    bool AcceptsHit(Vector2 screenPoint) const override { return screenPoint.x > Middle.x; }

    ENGINE_CLASS(RightHalfFilter, Component)
};

ENGINE_DESCRIBE(RightHalfFilter)

/// Asks what the pointer hits, and swipes across the interface.
class CanvasPointer : public CanvasTest {
protected:
    static std::string HitAt(Vector2 point) {
        const Ref<Graphic> hit = HitTest::At(point);
        return hit ? hit->GetSceneObject().Name() : "";
    }

    // Press, move and release get a frame each, so the interface sees the pointer held at both
    // ends before it is let go.
    void Swipe(Vector2 from, Vector2 to) {
        Press(from);
        Step();
        MovePointer(to);
        Step();
        Release();
        Step();
    }
};

TEST_F(CanvasPointer, TheForemostWillingGraphicTakesTheHit) {
    // Added first, it would lie behind its siblings; its own sort order lifts it above them.
    AddElement("Raised", "", R"({"class": "Canvas", "OverrideSorting": true, "SortOrder": 1}, {"class": "Image"})");
    AddElement("Back", "");
    const auto front = AddElement("Front", "", R"({"class": "Image"}, {"class": "CanvasGroup", "Alpha": 0})");
    EXPECT_EQ(HitAt(Middle), "Raised");
    Get<Canvas>("/UI/Raised")->SetEnabled(false);
    // Front is wholly transparent and still takes the hit, as alpha does not decide that.
    EXPECT_EQ(HitAt(Middle), "Front");
    front->AddComponent<RightHalfFilter>();
    EXPECT_EQ(HitAt({260, 480}), "Back");
    EXPECT_EQ(HitAt({280, 480}), "Front");
    front->GetComponent<CanvasGroup>()->TakesHits = false;
    EXPECT_EQ(HitAt({280, 480}), "Back");
    Get<Transform>("/UI/Back")->SetLocalScale({});
    // Back has shrunk to nothing, Front declines, and Raised is out of reach while its canvas is
    // disabled.
    EXPECT_EQ(HitAt(Middle), "");
}

TEST_F(CanvasPointer, AButtonNeedsPressAndReleaseOnItselfWhileInteractable) {
    const auto button = AddElement("Play", "", ButtonParts)->GetComponent<Button>();
    // The icon covers the middle of the button, so the click below lands on a child and must still
    // reach the button.
    AddElement("Icon", R"("SizeDelta": [20, 20])", R"({"class": "Image"})", "/UI/Play");
    const Heard clicks(button->OnClick);
    Click("/UI/Play");
    EXPECT_EQ(clicks.Count(), 1);
    EXPECT_TRUE(HitTest::IsPointerOverInterface());

    Swipe(Middle, {10, 10});
    Swipe({10, 10}, Middle);
    // The group sits on the canvas, so the button is disabled through its parent.
    const auto group = Get("/UI")->AddComponent<CanvasGroup>();
    group->Interactable = false;
    Click("/UI/Play");
    EXPECT_EQ(clicks.Count(), 1);
    EXPECT_EQ(button->Tint(), button->DisabledTint);

    group->Interactable = true;
    // The listener destroys the button while its own click is being raised, which the event has to
    // survive.
    button->OnClick.AddListener([button] { DestroyImmediate(button->GetSceneObject()); });
    Press(Middle);
    Release();
    Step();
    // Press and release were fed together, yet the press shows for one frame and the click follows
    // in the next. The tint must be read here, as the button is gone after that step.
    EXPECT_EQ(button->Tint(), button->PressedTint);
    Step();
    EXPECT_EQ(clicks.Count(), 2);
}

TEST_F(CanvasPointer, ClickingWhatCannotBeReachedFails) {
    AddElement("Play", "", ButtonParts);
    const auto cover = AddElement("Cover", "");
    EXPECT_THAT([] { Click("/UI/Play"); }, testing::ThrowsMessage<Error>(HasSubstr("/UI/Cover takes the hit")));
    // With the cover gone from the way, the last check fails because of the disabled canvas alone.
    cover->GetSceneObject().SetActive(false);
    EXPECT_THAT([] { Click("/UI/Cover"); }, testing::ThrowsMessage<Error>(HasSubstr("inactive")));
    Get<Canvas>("/UI")->SetEnabled(false);
    EXPECT_THROW(Click("/UI/Play"), Error);
}

TEST_F(CanvasPointer, CameraAndWorldCanvasesAreHitThroughTheCamera) {
    Load(R"({"name": "Eye", "position": [3, 2, -9], "rotation": [10, 0, 0], "components": [{"class": "Camera"}]})");
    const auto toggle =
        AddElement("Sound", R"("AnchoredPosition": [100, 200])", R"({"class": "Image"}, {"class": "Toggle"})")
            ->GetComponent<Toggle>();
    const auto canvas = Get<Canvas>("/UI");
    canvas->Mode = CanvasMode::Camera;
    // The toggle is centred at (370, 680) and 100 wide, so its right edge is at 420. A camera
    // canvas keeps to the screen, however the camera is placed and turned.
    EXPECT_EQ(HitAt({415, 725}), "Sound");
    EXPECT_EQ(HitAt({425, 725}), "");

    canvas->Mode = CanvasMode::World;
    canvas->GetTransform().SetPositionAndRotation({2, 0, 0}, Quaternion::Euler({0, 40, 0}));
    // Shrinks the canvas from hundreds of units to a few, a size that the camera can take in.
    canvas->GetTransform().SetLocalScale(Vector3::One / 100);
    Click("/UI/Sound");
    EXPECT_TRUE(toggle->IsOn());
}

TEST_F(CanvasPointer, ASliderFollowsTheFingerAndRaisesOnlyRealChanges) {
    const auto slider = AddElement("Bar", R"("SizeDelta": [200, 20])",
                                   R"({"class": "Image"}, {"class": "Slider", "MaxValue": 4, "WholeNumbers": true})")
                            ->GetComponent<Slider>();
    slider->FillRect = AddElement("Fill", R"("SizeDelta": [0, 20])", R"({"class": "Image"})", "/UI/Bar");
    const Heard values(slider->OnValueChanged);
    // The bar runs from x = 170 to 370. The press at 225 gives 55 / 200 * 4 = 1.1, rounded to 1;
    // the move far past the end gives 4, although the pointer has left the bar.
    Swipe({225, 480}, {600, 100});
    // Limited to 4, the value it already has, so no change is raised. The lower maximum then
    // forces a change to 2.
    slider->SetValue(9);
    slider->SetMaxValue(2);
    slider->SetValue(1);
    EXPECT_THAT(values.Values(), ElementsAre(1, 4, 2, 1));
    // A value of 1 out of 2 fills half of the 200.
    EXPECT_THAT(slider->FillRect->Size(), IsNear2({100, 20}));
}

TEST_F(CanvasPointer, ADragTakesTheClickFromAButtonInsideIt) {
    const auto trigger = AddElement("List", "", R"({"class": "EventTrigger"})")->GetComponent<EventTrigger>();
    const Heard clicks(AddElement("Item", "", ButtonParts, "/UI/List")->GetComponent<Button>()->OnClick);
    std::vector<std::string> heard;
    // Listens for every kind of event, so that the list below also shows which ones the trigger
    // was not sent.
    for (const Enumerator& kind : EnumeratorsOf(PointerEventKind())) {
        trigger->Entries.push_back({static_cast<PointerEventKind>(kind.Number)});
        trigger->Entries.back().Callback.AddListener([&heard, kind] { heard.emplace_back(kind.Name); });
    }
    // Two pixels are too few for a drag, so this is a click on the item. The 30 of the next swipe
    // start a drag, which goes to the list and cancels the click.
    Swipe(Middle, Middle + Vector2{2, 0});
    Swipe(Middle, Middle + Vector2{30, 0});
    EXPECT_THAT(heard, ElementsAre("BeginDrag", "Drag", "EndDrag"));
    EXPECT_EQ(clicks.Count(), 1);
}

}  // namespace
}  // namespace test
