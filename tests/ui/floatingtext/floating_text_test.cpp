/*
 * Tests floating texts that move, scale and colour themselves along curves, and the spawners that
 * copy them from a template or pick their words from a list. A run starts when the component is
 * enabled, so the tests set the position and the listeners first, then enable the text or let a
 * spawner do so, and step frames. Values are checked at the start, on the way and at the end,
 * where the text is put exactly on its final state.
 */
#include "ui/floatingtext/floating_text.h"
#include "engine/canvas/image.h"
#include "support/canvas_test.h"
#include "ui/floatingtext/floating_text_spawners.h"
#include "ui/floatingtext/floating_text_ui.h"

namespace test {
namespace {

using namespace vantric;
using engine::Vector3;

// A key reads as time, value and two slopes: Linear climbs evenly from 0 to 1, and One stays at 1.
constexpr std::string_view Linear = "[[0, 0, 1, 1], [1, 1, 1, 1]]";
constexpr std::string_view One = "[[0, 1, 0, 0], [1, 1, 0, 0]]";

/// A canvas whose middle root spawns floating texts of 0.2-second runs.
class FloatingTexts : public CanvasTest {
protected:
    FloatingTexts() {
        WriteContent("test/pop.json", R"({"name": "Pop", "components": [{"class": "RectTransform"}, {"class": "Text"},
            {"class": "FloatingText", "enabled": false, "Text": "#Text", "Duration": 0.2,
             "PositionCurve": [[0, 0, 1, 1], [1, 1, 1, 1]]}]})");
        AddElement("Middle", R"("AnchoredPosition": [200, 300])", R"({"class": "FloatingTextUI",
            "FloatingTextWordPrefab": "@test/pop", "FloatingTextScreenMiddleRoot": "#RectTransform"})");
    }

    /// A disabled element at the canvas's corner, whose run starts when it is enabled.
    engine::Ref<FloatingText> AddText(std::string_view name, std::string_view fields) {
        // The caller's fields come last, so a key repeated there, such as ScaleCurve, replaces the
        // default above it. They follow a comma, so at least one is needed.
        return AddElement(name, "",
                          engine::Format(R"({{"class": "Text"}}, {{"class": "Image"}},
                              {{"class": "FloatingText", "enabled": false, "Text": "#Text", "GraphicsToColor": ["#Image"],
                                "PositionCurve": {0}, "ScaleCurve": {1}, "ColorCurve": {1}, {2}}})",
                                         Linear, One, fields))
            ->GetComponent<FloatingText>();
    }

    /// The texts of the floating texts under the middle root, oldest first.
    static std::vector<std::string> Shown() {
        std::vector<std::string> texts;
        for (const auto text : engine::FindAll<FloatingText>()) {
            if (text->GetTransform().Parent() == Get<engine::Transform>("/UI/Middle")) {
                texts.push_back(text->Text->GetText());
            }
        }
        return texts;
    }
};

TEST_F(FloatingTexts, ARunLastsItsDurationAndEndsOnTheEndsOfItsCurves) {
    const auto text = AddText("Pop", R"("PositionOffset": [0, 100, 0], "ScaleAmplitude": 2,
        "ScaleCurve": [[0, 1, 1, 1], [1, 2, 1, 1]], "ColorCurve": [[0, 0.5, 0, 0], [1, 0.5, 0, 0]],
        "Gradient": {"Colors": [[0, "#FFFFFF"], [1, "#FF0000"]], "Alphas": [[0, 1], [1, 0]]})");
    text->GetTransform().SetLocalPosition({10, 20, 0});
    std::vector<std::string> order;
    text->OnCompletedSafe.AddListener([&order](engine::Ref<FloatingText>) { order.push_back("safe"); });
    text->OnCompleted.AddListener([&order] { order.push_back("scene"); });
    const engine::Image& image = *Get<engine::Image>("/UI/Pop");
    // A frame passes while the text is disabled, and the run still begins at (10, 20, 0).
    Step();

    text->SetEnabled(true);
    EXPECT_THAT(text->GetTransform().LocalPosition(), IsNear({10, 20, 0}));
    EXPECT_THAT(text->GetTransform().LocalScale(), IsNear({2, 2, 2}));
    // ColorCurve says where to read the gradient: 0.5 lies halfway from white to red and from
    // opaque to clear, which gives (1, 0.5, 0.5, 0.5).
    EXPECT_THAT(image.Color(), IsColor({1, 0.5f, 0.5f, 0.5f}));
    Step(30);
    EXPECT_NEAR(text->GetTransform().LocalPosition().y, 70, 2);

    // Counts on from the 30 frames above; the limit of 100 keeps a run that never completes from
    // hanging the test.
    int frames = 30;
    while (order.empty() && frames < 100) {
        Step();
        ++frames;
    }
    EXPECT_NEAR(frames, 60, 1);
    EXPECT_THAT(order, ElementsAre("safe", "scene"));
    EXPECT_THAT(text->GetTransform().LocalPosition(), IsNear({10, 120, 0}));
    EXPECT_THAT(text->GetTransform().LocalScale(), IsNear({4, 4, 4}));
    // The end takes the gradient's last colour, although ColorCurve still reads 0.5 there.
    EXPECT_THAT(image.Color(), IsColor({1, 0, 0, 0}));
}

TEST_F(FloatingTexts, JitterMirrorsTheTravelAndAStillTextJumpsToTheEnd) {
    const auto jittery = AddText("Jittery", engine::Format(R"("PositionOffset": [100, 100, 0], "UseNormalJitter": true,
        "NormalJitterCurvesList": [{0}], "JitterAmplitudeRange": [10, 10], "UseJitterAmplitudeAsScreenPercentage": false)",
                                                           One));
    const auto still = AddText("Still", R"("PositionOffset": [0, 50, 0], "ShouldTweenPosition": false,
                                           "UseNormalJitter": true)");
    jittery->SetEnabled(true);
    still->SetEnabled(true);
    EXPECT_EQ(Logged("NormalJitterCurvesList is empty."), 1);
    // The jitter curve holds 1 and the amplitude is fixed at 10, so the text starts 10 units off
    // along the diagonal: 10 / √2 = 7.071 on both axes. At the end the jitter is gone, although
    // its curve still reads 1.
    EXPECT_THAT(jittery->GetTransform().LocalPosition(), IsNear({7.071f, 7.071f, 0}));
    Step(30);
    EXPECT_THAT(still->GetTransform().LocalPosition(), IsNear({0, 0, 0}));
    Step(40);
    EXPECT_THAT(jittery->GetTransform().LocalPosition(), IsNear({100, 100, 0}));
    EXPECT_THAT(still->GetTransform().LocalPosition(), IsNear({0, 50, 0}));
}

TEST_F(FloatingTexts, TheSpawnerPlacesCopiesAndAFlightToATransformEndsThere) {
    const auto target = AddElement("Target", R"("AnchoredPosition": [400, 500])");
    const auto spawner = FloatingTextUI::Instance();
    const auto middle = spawner->SpawnScreenSpaceFloatingText("+1");
    EXPECT_THAT(middle->GetTransform().Position(), IsNear(Get<engine::Transform>("/UI/Middle")->Position()));
    const auto flying = spawner->SpawnScreenSpaceFloatingText("+2", {}, {}, Vector3{50, 60, 0}, Vector3{10, 0, 0},
                                                              Vector3{0, 5, 0}, target);
    // The start offset is added to the given start, 50 + 10 = 60, as the end offset is added to
    // the target below.
    EXPECT_THAT(flying->GetTransform().Position(), IsNear({60, 60, 0}));
    EXPECT_THAT(Shown(), ElementsAre("+1", "+2"));
    Step(20);
    EXPECT_THAT(flying->GetTransform().Position(), IsNear(target->Position() + Vector3{0, 5, 0}));
}

TEST_F(FloatingTexts, ListSpawnersGoRoundInOrderOrEmptyABagBeforeRepeating) {
    const auto ordered = Add<SpawnFloatingTextEffect>();
    for (int i = 0; i < 5; ++i) ordered->Spawn();
    EXPECT_THAT(Shown(), ElementsAre("Cool!", "Great!", "Awesome!", "Nice!", "Cool!"));

    // Removes the ordered texts, which Shown() would otherwise list together with those of the
    // bag.
    for (const auto text : engine::FindAll<FloatingText>()) engine::DestroyImmediate(text->GetSceneObject());
    const auto bag = Add<SpawnCustomFloatingTextsController>();
    for (int i = 0; i < 5; ++i) bag->Spawn();
    std::vector<std::string> shown = Shown();
    // The bag's order is random, so the words are sorted; five spawns must give five different
    // words.
    std::ranges::sort(shown);
    EXPECT_THAT(shown, ElementsAre("Amazing!", "Awesome!", "Fantastic!", "Great!", "Wow!"));

    ordered->TextList.clear();
    bag->TextList.clear();
    bag->Spawn();
    bag->Spawn();
    ordered->Spawn();
    // No frame has passed, so the five texts from the bag are still there, and the three spawns
    // from empty lists added none.
    EXPECT_EQ(Shown().size(), 5u);
    EXPECT_EQ(Logged("TextList is empty."), 3);
}

}  // namespace
}  // namespace test
