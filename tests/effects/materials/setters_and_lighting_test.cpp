/*
 * Checks components that write colours, opacity and shadow modes into renderers and lights, then
 * lighting presets, then the fading copies a running character leaves behind. The setters are
 * called directly and read back at once. Presets and copies depend on order: a preset saves the
 * scene's settings when it is applied and returns them when it is switched off, and copies appear
 * and expire as frames pass.
 */
#include "effects/materials/after_image.h"
#include "effects/materials/lighting_settings.h"
#include "effects/materials/renderer_setters.h"
#include "effects/materials/trail_effects.h"
#include "engine/render/mesh_renderer.h"
#include "support/scene_test.h"

namespace test {
namespace {

using namespace engine;
using namespace vantric;

using RendererSetters = SceneTest;

TEST_F(RendererSetters, ColoursAndOpacityReachTheRenderers) {
    Load(R"({"name": "Trail", "components": [{"class": "TrailRenderer"}, {"class": "SetTrailColor"}]},
            {"name": "Line", "components": [{"class": "LineRenderer"},
                                            {"class": "SetLineRendererColor", "Color": "#00FF00"}]},
            {"name": "Sprite", "components": [{"class": "SetSpriteRendererAlphaEffect", "AlphaRange": [0.2, 0.8]}],
             "children": [{"name": "Face", "components": [{"class": "SpriteRenderer", "Color": "#FF0000"}]}]})");
    Get<SetTrailColor>("/Trail#SetTrailColor")->SetColorFade(Color::Red);
    const auto trail = Get<TrailRenderer>("/Trail#TrailRenderer");
    EXPECT_THAT(trail->StartColor(), IsColor(Color::Red));
    // The fade keeps the hue to the end and drops only the alpha, so the trail does not darken as
    // it vanishes.
    EXPECT_THAT(trail->EndColor(), IsColor(Color::Red.WithAlpha(0)));

    // Called without an argument, it uses the component's own Color field.
    Get<SetLineRendererColor>("/Line#SetLineRendererColor")->SetColor();
    const auto line = Get<LineRenderer>("/Line#LineRenderer");
    EXPECT_THAT(line->StartColor(), IsColor(Color::Green));
    EXPECT_THAT(line->EndColor(), IsColor(Color::Green));

    const auto alpha = Get<SetSpriteRendererAlphaEffect>("/Sprite#SetSpriteRendererAlphaEffect");
    const auto face = Get<SpriteRenderer>("/Sprite/Face#SpriteRenderer");
    // Factors are clamped to 0..1 and mapped onto the range 0.2 to 0.8: 1.5 counts as 1 and gives
    // 0.8, 0.5 gives 0.2 + 0.5 * 0.6 = 0.5, and -1 counts as 0. The inverse swaps the two ends.
    for (const auto& [factor, direct, inverse] : {std::tuple{1.5f, 0.8f, 0.2f}, {0.5f, 0.5f, 0.5f}, {-1, 0.2f, 0.8f}}) {
        alpha->SetFactor(factor);
        EXPECT_FLOAT_EQ(face->Color.a, direct) << factor;
        alpha->SetFactorInverse(factor);
        EXPECT_FLOAT_EQ(face->Color.a, inverse) << factor;
    }
    // Only the alpha is written; red, green and blue stay as loaded. The renderer sits on a child
    // of the effect's object, so children are reached as well.
    EXPECT_THAT(face->Color.WithAlpha(1), IsColor(Color::Red));
}

TEST_F(RendererSetters, ShadowTypesOutsideTheThreeAreRefused) {
    const auto mode = Load(R"({"name": "Sun", "components": [{"class": "Light"}, {"class": "SetLightShadowsMode"}]})")
                          ->GetComponent<SetLightShadowsMode>();
    mode->Apply(0);
    EXPECT_FALSE(mode->Light->CastShadows);
    mode->Apply(SetLightShadowsMode::Soft);
    EXPECT_TRUE(mode->Light->CastShadows);
    EXPECT_TRUE(mode->Light->SoftShadows);
    // Without an argument the component's own setting applies, which here takes the softness away
    // but keeps the shadows.
    mode->Apply();
    EXPECT_FALSE(mode->Light->SoftShadows);
    mode->Apply(7);
    // The refused value is logged and changes nothing, so the shadows from the call before remain.
    EXPECT_TRUE(mode->Light->CastShadows);
    EXPECT_EQ(Logged("7 is no shadow type"), 1);
}

TEST_F(RendererSetters, APulseWithoutAPeriodGetsTheShortestOne) {
    const auto pulse = Load(R"({"name": "Trail", "components": [{"class": "TrailRenderer"},
        {"class": "TrailGradientColorController", "SinePeriod": 0, "AlphaRange": [0.25, 0.75]}]})")
                           ->GetComponent<TrailGradientColorController>();
    Step();
    // The limit is written back into the field itself, so a period of zero never reaches later
    // frames.
    EXPECT_FLOAT_EQ(pulse->SinePeriod, 0.01f);
}

/// A night preset in a container that waits, inactive, to be switched on.
class LightingPresets : public SceneTest {
protected:
    // The preset is written before the object that refers to it is loaded. The object starts
    // inactive so that a test can arrange the scene first. The fields follow a comma and must not
    // be empty.
    Ref<LightingSettingsDataContainerMono> MakeContainer(std::string_view fields) {
        WriteContent("test/night.json", R"({"class": "LightingSettingsDataSO", "Data": {
            "SkyColor": "#101030", "EquatorColor": "#202040", "GroundColor": "#000000", "IsFogEnabled": true,
            "FogColor": "#000010", "FogMode": "ExponentialSquared", "FogDensity": 0.05}})");
        return Load(Format(R"({{"name": "Night", "active": false, "components": [
            {{"class": "LightingSettingsDataContainerMono", "Data": "@test/night", {0}}}]}})",
                           fields))
            ->GetComponent<LightingSettingsDataContainerMono>();
    }
};

TEST_F(LightingPresets, APresetHoldsWhileEnabledAndTheSceneComesBackAfter) {
    const auto container = MakeContainer(R"("ApplyOnEnable": true)");
    RenderSettings& scene = *RenderSettings::Current();
    // The preset gives no fog start, so this value shows whether the restore also covers settings
    // the preset leaves out.
    scene.FogStart = 12;
    // A copy, needed because scene is a reference whose values change as soon as the preset is
    // applied.
    const Atmosphere before = scene;

    container->GetSceneObject().SetActive(true);
    EXPECT_THAT(scene.AmbientSky, IsColor(*Color::FromHtml("#101030")));
    EXPECT_THAT(scene.AmbientEquator, IsColor(*Color::FromHtml("#202040")));
    EXPECT_TRUE(scene.Fog);
    EXPECT_EQ(scene.FogMode, FogMode::ExponentialSquared);
    EXPECT_FLOAT_EQ(scene.FogDensity, 0.05f);

    container->GetSceneObject().SetActive(false);
    EXPECT_THAT(scene.AmbientSky, IsColor(before.AmbientSky));
    EXPECT_THAT(scene.AmbientEquator, IsColor(before.AmbientEquator));
    EXPECT_EQ(scene.Fog, before.Fog);
    EXPECT_EQ(scene.FogMode, before.FogMode);
    EXPECT_FLOAT_EQ(scene.FogStart, 12);
}

// Without ApplyOnEnable nothing is saved on the way in. A restore on the way out would overwrite
// the blue sky with values that were never read.
TEST_F(LightingPresets, SettingsThatWereNeverReadAreNotPutBack) {
    const auto container = MakeContainer(R"("ApplyOnEnable": false)");
    RenderSettings& scene = *RenderSettings::Current();
    scene.AmbientSky = Color::Blue;
    container->GetSceneObject().SetActive(true);
    container->GetSceneObject().SetActive(false);
    EXPECT_THAT(scene.AmbientSky, IsColor(Color::Blue));
    EXPECT_FALSE(scene.SkyMaterial);
}

/// A running character that leaves fading copies of a ghost template.
class AfterImages : public SceneTest {
protected:
    // Copies are due every 0.1 seconds and last 0.3, so about three exist at a time while the
    // character runs. Ghost and runner have the same animation states, which lets a copy take up
    // the runner's state by name. The fields must not be empty.
    Ref<SceneObject> MakeRunner(std::string_view fields) {
        WriteContent("test/ghost.json", R"({"name": "Ghost", "components": [
            {"class": "MeshFilter", "Mesh": "@common/meshes/box"}, {"class": "MeshRenderer"},
            {"class": "Animator", "Controller": {"Layers": [{"States": [{"Name": "Idle"}, {"Name": "Run"}]}]}},
            {"class": "SkinnedMeshRendererAfterImageInstanceController", "_skinnedMeshRenderer": ".",
             "_animator": "."}]})");
        return Load(Format(R"({{"name": "Runner", "components": [
            {{"class": "Animator", "Controller": {{"Layers": [{{"States": [{{"Name": "Idle"}}, {{"Name": "Run"}}]}}]}}}},
            {{"class": "SkinnedMeshRendererAfterImageController", "_useUnscaledTime": false, "_cacheDelay": 0.1,
              "_afterImageDuration": 0.3, "_cacheAnimator": ".", "_cacheTransform": ".", "_prefab": "@test/ghost",
              "_afterImageMaterial": {{"class": "Material", "Mode": "Fade", "Colors": {{"_Color": "#FFFFFF80"}}}},
              {0}}}]}})",
                           fields));
    }

    static std::vector<Ref<SkinnedMeshRendererAfterImageInstanceController>> Copies() {
        return FindAll<SkinnedMeshRendererAfterImageInstanceController>();
    }
};

TEST_F(AfterImages, AMovingCharacterLeavesFadingCopiesInItsPose) {
    const auto runner = MakeRunner(R"("_canCache": true)");
    runner->GetComponent<Animator>()->Play("Run");
    const auto run = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            runner->GetTransform().Translate({0.1f, 0, 0});
            Step();
        }
    };
    run(7);
    // Stops the test if there is no copy, since the next line takes the first entry.
    ASSERT_EQ(Copies().size(), 1u);
    SkinnedMeshRendererAfterImageInstanceController& copy = *Copies()[0];
    EXPECT_EQ(copy.GetComponent<Animator>()->CurrentStateName(), "Run");
    // Speed 0 holds the copy in the pose it was made in.
    EXPECT_FLOAT_EQ(copy.GetComponent<Animator>()->Speed, 0);
    // Held as a Ref, which turns false once the material is destroyed; the plain reference to the
    // copy must not be used after the copy expires.
    const Ref<Material> worn = copy.GetComponent<MeshRenderer>()->SharedMaterial();
    // The template's alpha of 80 in hex is 128 / 255 = 0.502, so a value just under 0.5 shows that
    // the fade has begun and is still near its start.
    EXPECT_LT(worn->Color().a, 0.5f);
    EXPECT_GT(worn->Color().a, 0.4f);
    run(20);
    EXPECT_EQ(Copies().size(), 3u);
    // Standing still adds no copies, and the existing three run out.
    Step(20);
    EXPECT_THAT(Copies(), IsEmpty());
    // Each copy wears a material of its own, which has to be destroyed with it or every copy would
    // leave one behind.
    EXPECT_FALSE(worn);
}

TEST_F(AfterImages, NoCopiesWithoutTheSwitchOrWithoutMovement) {
    for (const std::string_view fields : {R"("_canCache": false)", R"("_canCache": true)"}) {
        const auto runner = MakeRunner(fields);
        // The text of the fields doubles as the switch for the loop below, where the runner that
        // may cache stands still at first.
        const bool isSwitchedOn = fields.find("true") != std::string_view::npos;
        for (int i = 0; i < 30; ++i) {
            // Still, then creeping at 0.05 a frame once the delay has run out.
            if (i > 10 || !isSwitchedOn) runner->GetTransform().Translate({0.05f, 0, 0.05f});
            Step();
        }
        EXPECT_THAT(Copies(), IsEmpty()) << fields;
        // Removed at once, so the next round has a single runner in the scene.
        DestroyImmediate(runner);
    }
}

}  // namespace
}  // namespace test
