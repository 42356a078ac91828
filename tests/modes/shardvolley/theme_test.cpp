/*
 * Tests how a colour theme reaches the scene and how a feature mode selects one. The first test
 * paints materials, trail and background from a theme asset and reads them back into another; the
 * second checks that converting a general theme copies its values; the third runs each feature
 * mode against a fresh scene. Theme assets are written as test content before they are fetched by
 * their "@test/" paths.
 */
#include "core/services/camera_manager.h"
#include "effects/transform/path_oscillators.h"
#include "modes/shardvolley/scene_color_info_mono_shardvolley.h"
#include "modes/shardvolley/shardvolley_test_video_features_manager.h"
#include "support/scene_test.h"

namespace test {
namespace {

using namespace vantric;
using engine::Color;
using ShardVolleyTheme = SceneTest;

// A scene with everything the painter refers to. The materials are written inline, one per field,
// so painting one leaves the others alone. The cannon's top and the floor track use the unlit
// shader and take a plain colour, while the other four use the standard one.
constexpr std::string_view Applier = R"(
    {"name": "Backdrop", "components": [{"class": "LineRenderer"}]},
    {"name": "Trail", "components": [{"class": "TrailRenderer"}, {"class": "SetTrailColor", "Trail": "."}]},
    {"name": "Scene", "components": [{"class": "SceneColorInfoMono_ShardVolley", "BackgroundLineRenderer": "/Backdrop",
      "BallTemplateTrailRenderer": "/Trail",
      "BallMaterial": {"class": "Material", "Shader": "@common/shaders/standard"},
      "CannonMaterial": {"class": "Material", "Shader": "@common/shaders/standard"},
      "CannonTopMaterial": {"class": "Material", "Shader": "@common/shaders/unlit"},
      "FloorTrackMaterial": {"class": "Material", "Shader": "@common/shaders/unlit"},
      "GlassMaterial": {"class": "Material", "Shader": "@common/shaders/standard"},
      "RingMaterial": {"class": "Material", "Shader": "@common/shaders/standard"}}]})";

TEST_F(ShardVolleyTheme, PaintsTheMaterialsTrailAndBackgroundAndReadsThemBack) {
    Load(Applier);
    auto& scene = *Get<SceneColorInfoMono_ShardVolley>("/Scene");
    WriteContent("test/theme.json", R"({"class": "ColorDataSO_ShardVolley", "ColorData": {
        "BackgroundGradient": {"Colors": [[0, "#102030"], [1, "#405060"]]},
        "CDSS_Ball": {"DiffuseColor": [1, 0, 0, 1]}, "CDSS_Glass": {"DiffuseColor": "#00FF00", "Glossiness": 0.5},
        "CannonTopUnlitColor": "#0000FF", "FloorTrackColor": "#FFFF00"}})");
    // Starts with a black UI colour so that the read-back has something to overwrite.
    WriteContent("test/cached.json", R"({"class": "ColorDataSO_ShardVolley", "ColorData": {"UIColor": "#000000"}})");
    WriteContent("test/other.json", R"({"class": "ColorDataSO_BashVault"})");
    const auto theme = Get<ColorDataSO_ShardVolley>("@test/theme");
    scene.SetCurrentColorDataToScene(theme, false);
    EXPECT_THAT(scene.BallMaterial->Color(), IsColor({1, 0, 0, 1}));
    EXPECT_THAT(scene.GlassMaterial->Color(), IsColor({0, 1, 0, 1}));
    EXPECT_THAT(scene.CannonTopMaterial->Color(), IsColor({0, 0, 1, 1}));
    const auto& trail = Get<engine::TrailRenderer>("/Trail")->ColorGradient;
    EXPECT_THAT(trail.Evaluate(0), IsColor({1, 0, 0, 1}));
    // The trail takes the ball's colour and fades out: the same red at both ends, with alpha 0 at
    // the far one.
    EXPECT_THAT(trail.Evaluate(1), IsColor({1, 0, 0, 0}));
    EXPECT_THAT(scene.BackgroundLineRenderer->ColorGradient.Evaluate(1), IsColor(*Color::FromHtml("#405060")));

    const auto cached = Get<ColorDataSO_ShardVolley>("@test/cached");
    scene.CacheColorsToColorDataSO(cached);
    const ColorData_ShardVolley& colors = cached->ColorData;
    // The scene has nothing to read a UI colour from, so it comes back white. The black written
    // above is gone, which shows that the whole record is replaced and not just the fields the
    // scene can supply.
    EXPECT_THAT(colors.UIColor, IsColor(Color::White));
    EXPECT_THAT(colors.CDSS_Glass.DiffuseColor, IsColor({0, 1, 0, 1}));
    // Glossiness has made the round trip through the glass material.
    EXPECT_FLOAT_EQ(colors.CDSS_Glass.Glossiness, 0.5f);
    EXPECT_THAT(colors.FloorTrackColor, IsColor({1, 1, 0, 1}));
    EXPECT_THAT(colors.BackgroundGradient.Evaluate(0), IsColor(*Color::FromHtml("#102030")));

    // Another mode's theme leaves the scene as it is.
    scene.SetCurrentColorDataToScene(Get<ColorDataBaseSO>("@test/other"), false);
    // The ball keeps the red of the last matching theme.
    EXPECT_THAT(scene.BallMaterial->Color(), IsColor({1, 0, 0, 1}));
}

TEST_F(ShardVolleyTheme, TheConversionSharesNoRecordWithItsSource) {
    WriteContent("test/target.json", R"({"class": "ColorDataSO_ShardVolley"})");
    // The source names the asset that its conversion fills in.
    WriteContent("test/source.json", R"({"class": "ColorDataSO", "ColorDataShardVolley": "@test/target",
        "ColorData": {"CDSS_Glass": {"DiffuseColor": "#00FF00"}, "UIColor": "#FF0000"}})");
    const auto target = Get<ColorDataSO_ShardVolley>("@test/target");
    const auto source = Get<ColorDataSO>("@test/source");
    // Copies the source's colours into the target; the writes to the target below must then leave
    // the source unchanged.
    source->Apply();
    EXPECT_THAT(target->ColorData.CDSS_Glass.DiffuseColor, IsColor({0, 1, 0, 1}));
    EXPECT_THAT(target->ColorData.UIColor, IsColor({1, 0, 0, 1}));
    target->ColorData.CDSS_Glass.DiffuseColor = Color::Black;
    target->ColorData.CDSS_Ring.Glossiness = 0;
    EXPECT_THAT(source->ColorData.CDSS_Glass.DiffuseColor, IsColor({0, 1, 0, 1}));
    // The source's JSON does not set this field, so 1 is its default, and the 0 written to the
    // target has not reached it.
    EXPECT_EQ(source->ColorData.CDSS_Ring.Glossiness, 1);
}

TEST_F(ShardVolleyTheme, AFeatureModePicksThemesEffectsBallMotionAndCameraMount) {
    // mode, theme list, effects, ball motion, shifted mount
    const std::tuple<int, std::string, bool, bool, bool> cases[] = {
        {1, "/Default", false, true, false}, {2, "/Dark", false, false, false},     {3, "/Default", false, false, true},
        {4, "/Opaque", true, false, false},  {5, "/DarkOpaque", true, true, false}, {0, "/Unset", true, true, false},
        {6, "/Unset", true, true, false}};
    for (const auto& [mode, themes, hasEffects, hasBallMotion, isShifted] : cases) {
        // Written anew for every case, because a mode switches the component on the ball template
        // itself and not on a copy in the scene.
        WriteContent("test/ball.json", R"({"name": "Ball", "components": [{"class": "ChangeYByTime"}]})");
        // This part does not pass through Format, so its braces are single; those in the part
        // appended below are doubled.
        const std::string lists = R"(
            {"name": "Lists", "components": [{"class": "CameraManager"},
              {"class": "ColorRuntimeManager", "ColorDataManager": {"class": "ColorDataManager", "name": "Unset"}}]},
            {"name": "Camera", "tag": "MainCamera", "position": [4, 4, 4], "components": [{"class": "Camera"}]},
            {"name": "Default"}, {"name": "Shifted", "position": [1, 2, 3], "rotation": [0, 30, 0]},
            {"name": "Fire"}, {"name": "Knock"})";
        Load(lists + engine::Format(R"(,
            {{"name": "Features", "components": [{{"class": "ShardVolleyTestVideoFeaturesManager", "FeatureMode": {0},
              "CDMDefault": {{"class": "ColorDataManager", "name": "Default"}},
              "CDMDark": {{"class": "ColorDataManager", "name": "Dark"}},
              "CDMNonTransparent": {{"class": "ColorDataManager", "name": "Opaque"}},
              "CDMDarkNonTransparent": {{"class": "ColorDataManager", "name": "DarkOpaque"}},
              "VFXBallFire": "/Fire", "VFXGlassKnock": "/Knock", "BallTemplate": "@test/ball",
              "CameraTransformRootDefault": "/Default", "CameraTransformRootShifted": "/Shifted"}}]}})",
                                    mode));
        const auto& runtime = *ColorRuntimeManager::Instance();
        // The expected names are written like scene paths, hence the added slash.
        EXPECT_EQ("/" + runtime.ColorDataManager->Name(), themes) << mode;
        EXPECT_EQ(Get("/Fire")->IsActiveSelf(), hasEffects) << mode;
        EXPECT_EQ(Get("/Knock")->IsActiveSelf(), hasEffects) << mode;
        EXPECT_EQ(Get<ChangeYByTime>("@test/ball")->IsEnabled(), hasBallMotion) << mode;
        const auto& camera = *CameraManager::Instance()->CameraTransform;
        // An unknown mode does not mount the camera, so it stays where the scene placed it.
        if (mode < 1 || mode > 5) {
            EXPECT_THAT(camera.Position(), IsNear({4, 4, 4})) << mode;
        } else {
            EXPECT_EQ(camera.Parent(), Get<engine::Transform>(isShifted ? "/Shifted" : "/Default")) << mode;
            // The camera is moved onto its mount and not just attached: no offset remains, and it
            // takes over the mount's rotation, a turn of 30 degrees for the shifted one.
            EXPECT_THAT(camera.LocalPosition(), IsNear({0, 0, 0}));
            EXPECT_THAT(camera.Rotation(), IsTurned(isShifted ? engine::Vector3(0, 30, 0) : engine::Vector3()));
        }
        // Clears the scene, so the next mode starts from the loaded state and not from this one's
        // choices.
        Restart();
    }
}

}  // namespace
}  // namespace test
