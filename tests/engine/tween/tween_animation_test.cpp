/*
 * Plays tween animations set up from serialized fields and checks where they leave their target
 * and which events they raise. The first test aims one animation after another at the same card,
 * each changing another property of it. The second drives a single animation by hand: forward,
 * turned round on the way, and then completed.
 */
#include "engine/tween/tween_animation.h"

#include "engine/canvas/image.h"
#include "support/canvas_test.h"

namespace test {
namespace {

using namespace engine;

using TweenAnimations = CanvasTest;

TEST_F(TweenAnimations, EachKindReachesItsEndValue) {
    const auto element = AddElement("Card", R"("AnchoredPosition": [10, 0], "SizeDelta": [100, 50])",
                                    R"({"class": "Image", "FillMethod": "Horizontal"}, {"class": "CanvasGroup"})");
    // Pairs the fields of an animation with a check of the card. The rotation is compared by
    // angular difference, since 350 and -10 degrees are the same turn.
    const std::pair<std::string_view, std::function<bool()>> cases[] = {
        {R"("Kind": "LocalMove", "EndValue": [0, 20, 0], "IsRelative": true)",
         [&] {
             // The relative move adds to the card's start: (10, 0) plus (0, 20) gives (10, 20).
             return element->AnchoredPosition() == Vector2{10, 20};
         }},
        {R"("Kind": "LocalRotate", "EndValue": [0, 0, 350])",
         [&] { return std::abs(DeltaAngle(element->LocalEuler().z, 350)) < 1e-3f; }},
        {R"("Kind": "Size", "EndValue": [40, 40, 0])",
         [&] {
             return element->Size() == Vector2{40, 40};
         }},
        {R"("Kind": "Fade", "EndValue": [0.25, 0, 0])",
         [&] { return element->GetComponent<CanvasGroup>()->Alpha() == 0.25f; }},
        {R"("Kind": "Color", "EndColor": "#FF0000")",
         [&] { return element->GetComponent<Image>()->Color() == Color::Red; }},
        {R"("Kind": "Fill", "EndValue": [0.5, 0, 0])", [&] { return element->GetComponent<Image>()->Fill() == 0.5f; }},
    };
    for (const auto& [fields, hasArrived] : cases) {
        const auto animation = Add<TweenAnimation>(std::string(fields) + R"(, "Duration": 0.5)");
        animation->Target = element->GetSceneObject();
        animation->CreateTween();
        // Outlasts the duration of 0.5, so the end value must be reached exactly.
        StepSeconds(0.6f);
        EXPECT_TRUE(hasArrived()) << fields;
    }
}

TEST_F(TweenAnimations, ItWaitsWhenToldAndRaisesOnlyTheEventsSwitchedOn) {
    const auto animation = AddElement("Dot", "", R"({"class": "Image"}, {"class": "TweenAnimation",
        "Kind": "AnchoredMove", "EndValue": [60, 0, 0], "Ease": "Linear", "AutoPlay": false, "AutoKill": false,
        "HasOnRewind": true})")
                               ->GetComponent<TweenAnimation>();
    Heard completed(animation->OnComplete);
    Heard rewound(animation->OnRewind);
    // With AutoPlay off, time alone must not move the dot.
    StepSeconds(0.5f);
    EXPECT_EQ(RectTransformOf(*animation).AnchoredPosition().x, 0);

    animation->PlayForward();
    StepSeconds(0.5f);
    animation->Flip();
    EXPECT_TRUE(animation->GetTween().IsPlaying());
    // After half a second forward, 0.6 seconds are enough to get back to the start.
    StepSeconds(0.6f);
    EXPECT_EQ(RectTransformOf(*animation).AnchoredPosition().x, 0);
    EXPECT_EQ(rewound.Count(), 1);
    animation->Complete();
    // Only HasOnRewind is switched on, so completing moves the dot to 60 but raises nothing.
    // AutoKill is off, which keeps the tween usable after the rewind.
    EXPECT_EQ(completed.Count(), 0);
    EXPECT_EQ(RectTransformOf(*animation).AnchoredPosition().x, 60);
}

}  // namespace
}  // namespace test
