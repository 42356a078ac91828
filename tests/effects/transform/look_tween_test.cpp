/*
 * Runs tweens and oscillators on colours, alphas, material values and blend shapes, and compares
 * what shows after a number of tenths of a second. Make puts the components in place and The finds
 * one of them by its type. Curves are mostly linear, so the expected values follow from the share
 * of the duration that has passed. The red material is shared content, so a tween that touches it
 * has to leave it red in the end.
 */
#include "effects/transform/blend_shape_tweens.h"
#include "effects/transform/look_oscillators.h"
#include "effects/transform/material_color_property_tween.h"
#include "effects/transform/renderer_color_tweens.h"
#include "support/motion_test.h"
#include "support/scene_test.h"

namespace test {
namespace {

using namespace engine;
using namespace vantric;

/// A red material to tween, and a frame already run.
class LookTweens : public MotionTest {
protected:
    LookTweens() {
        WriteContent("test/red.json", R"({"class": "Material", "Colors": {"_TintColor": "#FF0000"}})");
        StepTenths(1);
    }

    static Color TintOf(Ref<Material> material) { return material->GetColor("_TintColor"); }
    static Ref<Material> Red() { return Get<Material>("@test/red"); }
};

TEST_F(LookTweens, ANewColourTakesOverFromTheOneThatShows) {
    Make(
        R"({"class": "LineRenderer"}, {"class": "LineRendererColorTween", "MyLineRenderer": ".", "ColorChangeCurve": LINEAR})");
    auto& tween = The<LineRendererColorTween>();
    tween.ChangeBothColors(Color::Black, Color::Black, 1);
    StepTenths(5);
    // After half a second both ends are halfway from white to black, at 0.5. The start goes on
    // from there, and half of the way to red is (0.75, 0.25, 0.25), while the end has no duration
    // and turns blue at once.
    tween.ChangeColor(Color::Red, true, 1);
    tween.ChangeColor(Color::Blue, false, 0);
    StepTenths(5);
    EXPECT_THAT(The<LineRenderer>().StartColor(), IsColor({0.75f, 0.25f, 0.25f}));
    EXPECT_THAT(The<LineRenderer>().EndColor(), IsColor(Color::Blue));
}

TEST_F(LookTweens, SpritesBlendFromTheFirstOnesColour) {
    Make(R"({"class": "SpriteRenderer", "Color": "#000000"}, {"class": "SpriteRenderer"},
        {"class": "MultipleSpriteColorTween", "ColorChangeCurve": LINEAR, "SpriteRendererList": [".", ".#SpriteRenderer:1"]})");
    auto& tween = The<MultipleSpriteColorTween>();
    tween.ChangeColor(Color::Red, 1);
    StepTenths(5);
    // This sprite was white, but the blend sets out from the first one's black, so halfway to red
    // is (0.5, 0, 0) and not (1, 0.5, 0.5).
    EXPECT_THAT(tween.SpriteRendererList[1]->Color, IsColor({0.5f, 0, 0}));
    tween.SpriteRendererList.clear();
    tween.ChangeColor(Color::Red, 1);
    EXPECT_EQ(Logged("SpriteRendererList is empty."), 1);
}

TEST_F(LookTweens, TheCopyReplacesTheSourceForAsLongAsTheTweenLives) {
    Make(R"({"class": "MeshRenderer", "Materials": ["@common/materials/unlit", "@test/red", "@test/red"]},
        {"class": "MaterialColorPropertyTween", "Renderer": ".", "UseMaterialIndex": true, "MaterialIndex": 1,
         "CreateMaterialInstance": true, "LoopTime": true, "EndColor": "#000000", "AnimationCurve": LINEAR})");
    auto& tween = The<MaterialColorPropertyTween>();
    // The tween is set to slot 1, but slot 2 held the same source, so the copy has to show there
    // too.
    const auto copy = The<Renderer>().Materials()[2];
    StepTenths(12);
    // The run from white to black takes 1 second and loops, so 1.2 seconds are 0.2 into the second
    // round, which leaves 0.8.
    EXPECT_THAT(TintOf(copy), IsColor({0.8f, 0.8f, 0.8f}));
    EXPECT_EQ(TintOf(Red()), Color::Red);

    // A run of no length has nothing to blend and shows its end colour straight away.
    tween.AnimationTime = 0;
    tween.Execute();
    EXPECT_EQ(TintOf(copy), Color::Black);
    tween.MaterialIndex = 3;
    tween.Execute();
    EXPECT_EQ(Logged("Materials has no entry 3."), 1);

    // The copy belongs to the tween and has to go with it, which empties the reference, and the
    // source returns to its slot.
    Destroy(tween);
    Step(2);
    EXPECT_FALSE(copy);
    EXPECT_EQ(The<Renderer>().Materials()[1], Red());
}

TEST_F(LookTweens, APulseRestoresOnlyAColourThatItHasRead) {
    const std::string pulse =
        R"({"class": "MaterialAlphaTween", "Material": "@test/red", "SinePeriod": 1, "AlphaRange": [0.2, 1]})";
    // The first pulse is replaced before the test steps, so it has not read a colour yet. Writing
    // one back on its way out would spoil the material for the second.
    Make(pulse);
    Make(pulse);
    StepTenths(5);
    // Half of the period of 1 second brings the alpha to the low end of its range.
    EXPECT_THAT(TintOf(Red()), IsColor({1, 0, 0, 0.2f}));
    Make("");
    EXPECT_EQ(TintOf(Red()), Color::Red);
}

TEST_F(LookTweens, InAPauseTheSpritePulsesAndTheMaterialFollowsItsOwnTime) {
    Make(R"({"class": "SpriteRenderer"}, {"class": "SpriteSineAlpha", "MySpriteRenderer": ".", "SinTimeScale": 0.25},
        {"class": "MaterialFloatSine", "Material": "@test/red", "ParamName": "_Glow", "CanUpdate": true,
         "UseEngineTime": false, "CustomTime": 2, "TimeScale": 0.5, "Offset": 3})");
    Time::SetScale(0);
    StepTenths(9);
    EXPECT_NEAR(The<SpriteRenderer>().Color.a, 0.5f, 1e-3f);
    // The engine's time is not used, so the value depends on the given numbers alone: 3 + sin(2 *
    // 0.5), in radians.
    EXPECT_FLOAT_EQ(Red()->GetFloat("_Glow"), 3 + std::sin(1.0f));
}

TEST_F(LookTweens, ARepeatedBlendJumpsBackAndEndsWithoutADuration) {
    const auto makeBlend = [this](std::string_view fields) {
        Make(Format(
            R"({{"class": "MeshFilter", "Mesh": {{"BlendShapes": [{{"Name": "Puff"}}]}}}}, {{"class": "MeshRenderer"}},
            {{"class": "RepetableTweenSkinnedMeshRendererBlendShapeEffect", "_skinnedMeshRenderer": ".",
              "_curve": LINEAR, "_randomTimeStart": false, {0}}})",
            fields));
        StepTenths(6);
        return The<MeshRenderer>().BlendShapeWeight(0);
    };
    // With a duration of 0.5, 0.6 seconds are 0.1 into the second run, a fifth of it, so the
    // weight is 20 of 100. A duration of 0 gives no share to work out and goes to the full weight.
    EXPECT_NEAR(makeBlend(R"("_duration": 0.5)"), 20, 0.01f);
    EXPECT_EQ(makeBlend(R"("_duration": 0)"), 100);
    // Disabling the tween has to take its weight off the mesh again.
    The<BlendShapeTween>().SetEnabled(false);
    EXPECT_EQ(The<MeshRenderer>().BlendShapeWeight(0), 0);
    makeBlend(R"("_blendShapeIndex": 1)");
    EXPECT_EQ(Logged("BlendShapes has no entry 1."), 1);
}

}  // namespace
}  // namespace test
