/*
 * Stamps brushes into a render texture and reads pixels back to see where the paint landed. One
 * painter owns the texture and the brush, and the other components only turn a world position, a
 * trigger contact or a pointer ray into texture coordinates and pass them to it. The floor shows
 * the painter's texture, so both its creation and its removal have to reach the floor's material.
 * The last two tests cover gradient textures and a separate painter for cylinders that has a
 * texture of its own.
 */
#include "effects/painting/draw_on_cylinder.h"
#include "effects/painting/texture_utility_hyp.h"
#include "effects/painting/uv_painting_controller.h"
#include "effects/painting/world_space_uv_painting.h"
#include "engine/device/screen.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "support/scene_test.h"

namespace test {
namespace {

using namespace engine;
using namespace vantric;

/// A 4 by 4 unit floor "/Floor" whose 64 by 64 pixel paint a painter "/Painter" owns, with a square brush a quarter
/// of the texture across.
class Painting : public SceneTest {
protected:
    // Extra fields are appended to the painter, so a non-empty text has to begin with a comma. The
    // floor spans x from 8 to 12 and z from -2 to 2. Its texture may not exist yet when this
    // returns; it comes with the first clear or stamp.
    Ref<UVPaintingController> MakePainter(std::string_view fields = {}) {
        Load(Format(R"({{"name": "Painter", "components": [{{"class": "UVPaintingController", "ResolutionX": 64,
            "ResolutionY": 64, "RTMaterial": "@common/materials/paint_stamp", "BrushUVSizeX": 0.25,
            "BrushUVSizeY": 0.25, "PaintColor": "#FF0000" {0}}}]}},
            {{"name": "Floor", "position": [10, 0, 0], "scale": [4, 1, 4], "components": [
             {{"class": "MeshFilter", "Mesh": "@common/meshes/quad"}}, {{"class": "MeshRenderer"}},
             {{"class": "WorldSpaceUVPaintingController", "UVPaintingController": "/Painter",
               "Material": "@common/materials/unlit"}}]}},
            {{"name": "Ball", "position": [10, 0, 0]}})",
                    fields));
        return Get<UVPaintingController>("/Painter#UVPaintingController");
    }

    static Color At(const Ref<UVPaintingController>& painter, Vector2 uv) {
        // A coordinate of 1 would give pixel 64, one past the end, so it is held at 63.
        return painter->RT->Pixel(std::min(static_cast<int>(uv.x * 64), 63), std::min(static_cast<int>(uv.y * 64), 63));
    }
};

TEST_F(Painting, AStampPaintsAroundItsPointAndWrapsOverTheEdges) {
    const auto painter = MakePainter();
    Step();
    ASSERT_TRUE(painter->RT);
    EXPECT_THAT(At(painter, {0.5f, 0.5f}), IsColor(Color::White));
    painter->PaintOnUV({0.5f, 0.5f});
    EXPECT_THAT(At(painter, {0.5f, 0.5f}), IsColor(Color::Red, 0.01f));
    // The brush reaches 0.125 to each side. This point is 0.1 off on both axes, 0.14 in a straight
    // line, so it is red only because the brush is square.
    EXPECT_THAT(At(painter, {0.6f, 0.4f}), IsColor(Color::Red, 0.01f));
    EXPECT_THAT(At(painter, {0.7f, 0.5f}), IsColor(Color::White, 0.01f));

    painter->SetPaintColor(Color::Blue);
    // SetPaintColor leaves the alpha at 0.5, so one stamp of blue on white mixes to (0.5, 0.5, 1).
    EXPECT_FLOAT_EQ(painter->PaintColor.a, 0.5f);
    // Centred on the left edge, the brush covers -0.125 to 0.125, and the part below 0 comes back
    // at 0.875 to 1.
    painter->PaintOnUV({0, 0.2f});
    EXPECT_THAT(At(painter, {0.02f, 0.2f}), IsColor({0.5f, 0.5f, 1}, 0.01f));
    EXPECT_THAT(At(painter, {0.98f, 0.2f}), IsColor({0.5f, 0.5f, 1}, 0.01f)) << "wrapped";
    painter->WrapUVX = false;
    painter->PaintOnWholeY = true;
    // Without this the wrapped stamp from before would still be there and the next check would
    // read it.
    painter->ClearTexture();
    painter->PaintOnUV({0, 0.2f});
    EXPECT_THAT(At(painter, {0.98f, 0.2f}), IsColor(Color::White, 0.01f));
    // The stamp was at height 0.2, so paint at 0.9 comes from PaintOnWholeY alone.
    EXPECT_THAT(At(painter, {0.02f, 0.9f}), IsColor({0.5f, 0.5f, 1}, 0.01f)) << "the whole height";

    const auto shown = Get<MeshRenderer>("/Floor#MeshRenderer")->SharedMaterial();
    EXPECT_EQ(shown->MainTexture(), painter->RT);
    // The floor wears a copy of the material, because setting the texture on the shared asset
    // would show the paint on everything that uses it.
    EXPECT_NE(shown, Get<Material>("@common/materials/unlit"));
    const Ref<RenderTexture> paint = painter->RT;
    painter->SetEnabled(false);
    Step();
    // Disabling the painter destroys its texture although a Ref is still held here, and the
    // floor's material must drop it as well.
    EXPECT_FALSE(paint);
    EXPECT_FALSE(shown->MainTexture());
    EXPECT_FALSE(painter->RTMeshMaterial);
}

TEST_F(Painting, PaintingBeforeAnyClearMakesAndClearsTheTextureFirst) {
    const auto painter = MakePainter(R"(, "ClearOnStart": false, "ClearColor": "#00FF00")");
    Step();
    // With ClearOnStart off, a frame passes without a texture being made.
    EXPECT_FALSE(painter->RT);
    painter->PaintOnUV({0.5f, 0.5f});
    EXPECT_THAT(At(painter, {0.5f, 0.5f}), IsColor(Color::Red, 0.01f));
    // The area outside the stamp has the clear colour, so the new texture was cleared before the
    // stamp; the other order would have wiped the red.
    EXPECT_THAT(At(painter, {0.1f, 0.1f}), IsColor(Color::Green, 0.01f));
}

TEST_F(Painting, TheWorldSpacePainterFollowsItsTargetOverTheBox) {
    const auto painter = MakePainter();
    const auto world = Get<WorldSpaceUVPaintingController>("/Floor#WorldSpaceUVPaintingController");
    const auto ball = Get<Transform>("/Ball");
    Step();
    // Without a target there is nothing to follow, so the component is disabled after the first
    // frame.
    EXPECT_FALSE(world->IsEnabled());
    world->Size = {1, 0, 1};
    // Coordinates are the offset from the floor's centre over its width of 4, plus 0.5, and height
    // is ignored. For example x = 8 gives (8 - 10) / 4 + 0.5 = 0.
    EXPECT_THAT(world->UVOf({10, 3, 0}), IsNear2({0.5f, 0.5f}));
    EXPECT_THAT(world->UVOf({8, 0, 2}), IsNear2({0, 1}));
    // Points beside the box are not clamped, so a target that leaves the floor gets coordinates
    // outside 0..1.
    EXPECT_THAT(world->UVOf({7, 0, 0}), IsNear2({-0.25f, 0.5f}));

    ball->SetPosition({11, 0, -1});
    world->SetTargetTransform(ball);
    EXPECT_TRUE(world->IsEnabled());
    // Setting the target stamps at once, without waiting for a frame: (11 - 10) / 4 + 0.5 = 0.75
    // and (-1 - 0) / 4 + 0.5 = 0.25.
    EXPECT_THAT(At(painter, {0.75f, 0.25f}), IsColor(Color::Red, 0.01f));
    ball->SetPosition({9, 0, 1});
    // After 0.05 seconds the next stamp is not yet due; after 0.11 in total it has come, so the
    // painter works at intervals and not on every frame.
    StepSeconds(0.05f);
    EXPECT_THAT(At(painter, {0.25f, 0.75f}), IsColor(Color::White, 0.01f));
    StepSeconds(0.06f);
    EXPECT_THAT(At(painter, {0.25f, 0.75f}), IsColor(Color::Red, 0.01f));

    // Unequal sizes show whether both come back after the call and in the right places. The brush
    // of 0.2 would reach only from 0.4 to 0.6, so the red at 0.3 comes from the radius passed in.
    painter->BrushUVSizeX = 0.2f;
    painter->BrushUVSizeY = 0.3f;
    ball->SetPosition({10, 0, 0});
    world->CustomUpdateWithRadius(0.5f);
    EXPECT_THAT(At(painter, {0.3f, 0.5f}), IsColor(Color::Red, 0.01f));
    EXPECT_FLOAT_EQ(painter->BrushUVSizeX, 0.2f);
    EXPECT_FLOAT_EQ(painter->BrushUVSizeY, 0.3f);

    world->SetTargetTransform({});
    EXPECT_FALSE(world->IsEnabled());
}

TEST_F(Painting, ATriggerStampsItsOwnBrushWhereABodyWithAPainterEnters) {
    const auto painter = MakePainter();
    Load(R"({"name": "Puddle", "position": [11, 0, 1], "components": [{"class": "SphereCollider", "IsTrigger": true},
        {"class": "CustomTriggerEnterWorldSpaceUVPaintingController", "_radius": 0.1}]})");
    const auto floor = Get<SceneObject>("/Floor");
    // The body is kinematic so that the floor stays in place and does not fall before the trigger
    // notices it.
    floor->AddComponent<Rigidbody>()->SetIsKinematic(true);
    floor->AddComponent<BoxCollider>();
    Step(2);
    // The puddle's own position decides the spot: x = 11 and z = 1 lie a quarter of the floor from
    // its centre, hence 0.75 on both axes.
    EXPECT_THAT(At(painter, {0.75f, 0.75f}), IsColor(Color::Red, 0.01f));
    EXPECT_THAT(At(painter, {0.6f, 0.75f}), IsColor(Color::White, 0.01f));
    // The trigger paints with its own radius, and the painter's brush must be unchanged
    // afterwards.
    EXPECT_FLOAT_EQ(painter->BrushUVSizeX, 0.25f);
}

TEST_F(Painting, ThePointerPaintsWhereItsRayMeetsTheMesh) {
    // On a screen of 100 by 100, a press at (50, 50) sends the ray along the middle of the view to
    // the centre of the board. The floor has no collider, so only the board can be hit.
    Screen::Resize({100, 100});
    const auto painter = MakePainter();
    Load(R"({"name": "Camera", "tag": "MainCamera", "position": [10, 0, -3], "components": [{"class": "Camera"}]},
            {"name": "Input", "components": [{"class": "UVPaintingSimpleInputController"}]},
            {"name": "Board", "position": [10, 0, 0], "components": [
             {"class": "MeshCollider", "SharedMesh": "@common/meshes/quad"}]})");
    Get<UVPaintingSimpleInputController>("/Input#UVPaintingSimpleInputController")->UVPaintingController = painter;
    Step();
    Press({50, 50});
    // The press is held over a frame so that the input component sees it before it is released.
    Step();
    Release();
    EXPECT_THAT(At(painter, {0.5f, 0.5f}), IsColor(Color::Red, 0.01f));
    EXPECT_THAT(At(painter, {0.1f, 0.5f}), IsColor(Color::White, 0.01f));
}

TEST_F(Painting, GradientTexturesRunFromStartToEnd) {
    const Gradient blackToRed(Color::Black, Color::Red);
    const auto wide = TextureUtilityHyp::GenerateTextureFromGradient(blackToRed, 512, 1, TextureWrap::Clamp, false);
    // The first and last pixels hold the exact end colours, so the gradient is spread over 511
    // gaps and not 512.
    EXPECT_THAT(wide->Pixel(0, 0), IsColor(Color::Black));
    EXPECT_THAT(wide->Pixel(511, 0), IsColor(Color::Red));
    EXPECT_EQ(wide->Wrap, TextureWrap::Clamp);
    const auto tall = TextureCreationSettings::Instance()->GenerateTextureFromGradient(blackToRed);
    EXPECT_EQ(tall->Size(), (Vector2Int{1, 512}));
    EXPECT_THAT(tall->Pixel(0, 300), IsColor(Color::Black));
}

TEST_F(Painting, TheCylinderPainterCyclesHuesOnRealTime) {
    const auto cylinder = Add<DrawOnCylinder>(R"("UseHueColor": true, "HueColorSatVal": "#FF0000", "Resolution": 8)");
    Step();
    const float start = Time::RealNow();
    const auto hueAt = [&](float seconds) {
        // The wait is measured from the start and not from the last call, so overshoot from whole
        // frames does not add up.
        StepSeconds(seconds - (Time::RealNow() - start));
        return cylinder->CurrentPaintColor();
    };
    const Color first = cylinder->CurrentPaintColor();
    // The hue goes round once in two seconds: after one it stands half a turn on, after two it is
    // back. The first colour is read from the painter because its hue depends on when the test
    // runs.
    EXPECT_THAT(hueAt(1), IsColor(Color::FromHsv({first.ToHsv().Hue + 0.5f, 1, 1}), 0.03f));
    EXPECT_THAT(hueAt(2), IsColor(first, 0.03f));
    cylinder->HueColorSatVal = Color::White;
    // HueColorSatVal gives only saturation and value. White has no saturation, so the running hue
    // no longer shows.
    EXPECT_THAT(cylinder->CurrentPaintColor(), IsColor(Color::White));

    // A marked pixel and the flag set by hand show that forbidding paint both ends the stroke and
    // wipes the texture back to white.
    cylinder->RT->SetPixel(1, 1, Color::Blue);
    cylinder->DidStartToDraw = true;
    cylinder->SetCanPaint(false);
    EXPECT_FALSE(cylinder->DidStartToDraw);
    EXPECT_THAT(cylinder->RT->Pixel(1, 1), IsColor(Color::White));
}

}  // namespace
}  // namespace test
