/*
 * Renders a tiny scene through cameras that carry one image effect each and compares single pixels
 * of the captured picture with colours worked out by hand. The fixture sets up the screen and the
 * two quads first, and a test then adds the camera whose effect it wants, since the capture needs
 * both. The last two tests leave pictures aside: one switches canvases between overlay and camera
 * mode and back, the other builds and clears a grid of chunks.
 */
#include "effects/imaging/canvases_adjuster.h"
#include "effects/imaging/post_process_effects.h"
#include "effects/imaging/voxel_grid.h"
#include "engine/device/screen.h"
#include "engine/render/drawing.h"
#include "support/scene_test.h"

namespace test {
namespace {

using namespace engine;
using namespace vantric;

/// A camera at the origin looking along Z at a red quad 5 away on the left and a blue wall 50 away on the right.
class ImageEffects : public SceneTest {
protected:
    // Pixel positions in the tests assume this 64 by 64 screen, so it is set before a camera
    // exists.
    ImageEffects() {
        Screen::Resize({64, 64});
        Load(R"({"name": "Near", "position": [-2, 0, 5], "scale": [3, 3, 1], "components": [
                 {"class": "MeshFilter", "Mesh": "@common/meshes/quad"},
                 {"class": "MeshRenderer", "Materials": ["@common/materials/unlit"], "Tint": "#FF0000"}]},
                {"name": "Far", "position": [20, 0, 50], "scale": [40, 40, 1], "components": [
                 {"class": "MeshFilter", "Mesh": "@common/meshes/quad"},
                 {"class": "MeshRenderer", "Materials": ["@common/materials/unlit"], "Tint": "#0000FF"}]})");
    }

    // Extra fields go straight behind the class name, so a non-empty text has to begin with a
    // comma. The background is black so that it adds nothing to the colours checked.
    template <class Effect>
    Ref<Effect> MakeCamera(std::string_view fields = {}) {
        return Load(Format(R"({{"name": "Camera", "components": [{{"class": "Camera", "FieldOfView": 60,
            "Clear": "Color", "BackgroundColor": "#000000"}}, {{"class": "{0}" {1}}}]}})",
                           Effect::StaticClass().Name(), fields))
            ->template GetComponent<Effect>();
    }

    // With a field of view of 60 the view reaches about 2.9 units to each side at depth 5. Column
    // 16 therefore lands near x = -1.4, inside the red quad, which spans -3.5 to -0.5.
    static Color NearColor(const Texture& picture) { return picture.Pixel(16, 32); }
    // Column 56 meets depth 50 near x = 22, inside the blue wall from 0 to 40, and passes the red
    // quad well to its right.
    static Color FarColor(const Texture& picture) { return picture.Pixel(56, 32); }
};

TEST_F(ImageEffects, GreyscaleDrainsThePictureUntilTheSaturationComesBack) {
    const auto grey = MakeCamera<PostProcessGrayscale>();
    grey->SetSaturation(1);
    // Pure red turns into its brightness weight of about 0.3 in all three channels.
    EXPECT_THAT(NearColor(*Drawing::Capture()), IsColor({0.3f, 0.3f, 0.3f}, 0.01f));
    // The same call as before the first capture now brings the colour back, so the effect depends
    // on what has been drawn in between as well as on the argument.
    grey->SetSaturation(1);
    EXPECT_THAT(NearColor(*Drawing::Capture()), IsColor(Color::Red, 0.01f));
    grey->SetSaturation(0.5f);
    // Blue weighs about 0.11 in brightness, so half way between grey and blue is 0.5 * 0.11 = 0.06
    // for red and green, and 0.06 + 0.5 = 0.56 for blue.
    EXPECT_THAT(FarColor(*Drawing::Capture()), IsColor({0.06f, 0.06f, 0.56f}, 0.01f));
}

TEST_F(ImageEffects, TextureFogCoversWhatIsFarByItsDepth) {
    const auto fog = MakeCamera<PostProcessTextureFog>(
        R"(, "FogStartColor": "#00FF00", "FogEndColor": "#00FF00", "FogStartDistance": 10, "FogEndDistance": 20)");
    const auto picture = Drawing::Capture();
    // At depth 5 the quad lies before the fog's start of 10, while the wall at 50 lies past its
    // end of 20 and is covered entirely.
    EXPECT_THAT(NearColor(*picture), IsColor(Color::Red, 0.01f));
    EXPECT_THAT(FarColor(*picture), IsColor(Color::Green, 0.01f));
    // The mode is a set of flags, held as an int so that it can be compared with the two joined by
    // |.
    const int modes = fog->GetComponent<Camera>()->DepthTextureMode;
    EXPECT_EQ(modes, DepthTexture::Depth | DepthTexture::DepthNormals);

    fog->FogLerpFactor = 0.5f;
    fog->FogEndDistance = 90;
    // 50 units away, 0.5 of the way from the start to the end, and half of that shows.
    EXPECT_THAT(FarColor(*Drawing::Capture()), IsColor({0, 0.25f, 0.75f}, 0.03f));
}

TEST_F(ImageEffects, WithoutAShaderThePicturePassesUnchanged) {
    const auto caustics = MakeCamera<PostProcessCaustics>();
    EXPECT_THAT(NearColor(*Drawing::Capture()), IsColor(Color::Red, 0.01f));
    // An effect that has no shader to run must not make the camera produce depth textures either.
    EXPECT_EQ(caustics->GetComponent<Camera>()->DepthTextureMode, DepthTexture::None);
}

TEST_F(ImageEffects, TheVisorCanKeepTheUnprocessedPicture) {
    WriteContent("test/kept.json", R"({"class": "RenderTexture", "Size": [8, 8]})");
    MakeCamera<PostProcessVisor>(
        R"(, "_copyOriginalToRenderTexture": true, "_copyOriginalRenderTexture": "@test/kept")");
    const auto kept = Get<RenderTexture>("@test/kept");
    const auto picture = Drawing::Capture();
    // Each pixel of the 8 by 8 copy stands for an 8 by 8 block of the screen. Pixel (1, 4) covers
    // columns 8 to 15 and rows 32 to 39, all of them inside the red quad.
    EXPECT_THAT(kept->Pixel(1, 4), IsColor(Color::Red, 0.02f));
    EXPECT_LT(NearColor(*picture).r, 0.9f) << "the visor tints what it shows";
}

TEST_F(ImageEffects, CausticsLightWhatFacesUpAndLeaveTheRest) {
    Load(R"({"name": "Floor", "position": [0, -20, 30], "rotation": [90, 0, 0], "scale": [60, 60, 1], "components": [
        {"class": "MeshFilter", "Mesh": "@common/meshes/quad"},
        {"class": "MeshRenderer", "Materials": ["@common/materials/unlit"], "Tint": "#404040"}]})");
    MakeCamera<PostProcessCaustics>(R"(, "_shader": "@common/shaders/effects/caustics")");
    const auto picture = Drawing::Capture();
    EXPECT_THAT(NearColor(*picture), IsColor(Color::Red, 0.01f)) << "a wall facing the camera";
    float brightest = 0;
    for (int x = 0; x < 64; ++x) {
        // Row 4 looks down steeply enough to meet the floor about 40 units away, before the blue
        // wall, and the floor is wide enough to fill the whole row.
        const Color floor = picture->Pixel(x, 4);
        // The floor's tint #404040 is 64 / 255 = 0.25, so no pixel may be darker than without the
        // effect. The light forms a pattern, which is why the brightest pixel of the row is
        // checked rather than a fixed one.
        EXPECT_GE(floor.g, 0.25f - 0.01f);
        brightest = std::max(brightest, floor.g);
    }
    EXPECT_GT(brightest, 0.4f);
}

TEST_F(ImageEffects, OverlayCanvasesDrawThroughACameraUntilRestored) {
    Load(R"({"name": "Hud", "components": [{"class": "RectTransform"}, {"class": "Canvas", "PlaneDistance": 3}]},
        {"name": "Menu", "active": false, "components": [{"class": "RectTransform"}, {"class": "Canvas"}]},
        {"name": "Sign", "components": [{"class": "RectTransform"}, {"class": "Canvas", "Mode": "World"}]},
        {"name": "View", "components": [{"class": "Camera", "NearClip": 0.5}]})");
    const auto hud = Get<Canvas>("/Hud#Canvas");
    const auto menu = Get<Canvas>("/Menu#Canvas");
    const auto view = Get<Camera>("/View#Camera");
    // Restoring before anything was forced must leave the overlay canvases as they are.
    CanvasesAdjuster::RestoreOriginalRenderModes();
    EXPECT_TRUE(CanvasesAdjuster::AnyOverlayCameras());

    CanvasesAdjuster::ForceCameraRenderMode(view);
    EXPECT_FALSE(CanvasesAdjuster::AnyOverlayCameras());
    // The menu is inactive, yet it is switched too, so it would not appear as an overlay if it
    // were activated later.
    EXPECT_EQ(menu->Mode, CanvasMode::Camera);
    EXPECT_EQ(hud->Camera, view);
    // The plane moves from 3 to just beyond the camera's near clip of 0.5; nearer than that it
    // would be cut away.
    EXPECT_FLOAT_EQ(hud->PlaneDistance, 0.55f);
    // Forcing again and calling Setup while the canvases are already switched must not record
    // camera mode as the original, or the restore below would keep it.
    CanvasesAdjuster::ForceCameraRenderMode(view);
    CanvasesAdjuster::Setup();

    CanvasesAdjuster::RestoreOriginalRenderModes();
    EXPECT_TRUE(CanvasesAdjuster::AnyOverlayCameras());
    EXPECT_EQ(hud->Mode, CanvasMode::Overlay);
    EXPECT_FALSE(hud->Camera);
    EXPECT_FLOAT_EQ(hud->PlaneDistance, 3);
    EXPECT_EQ(menu->Mode, CanvasMode::Overlay);
    EXPECT_EQ(Get<Canvas>("/Sign#Canvas")->Mode, CanvasMode::World);
}

TEST_F(ImageEffects, TheVoxelGridStandsCentredOnItsOriginAndGoesWhole) {
    WriteContent("test/voxel.json", R"({"name": "Voxel", "components": [{"class": "VoxelGrid3DChunk"}]})");
    const auto grid = Load(R"({"name": "Grid", "components": [{"class": "VoxelGrid3DController",
        "VoxelPrefab": "@test/voxel"}]})")
                          ->GetComponent<VoxelGrid3DController>();
    grid->Setup();
    // An assertion that stops the test, because the indices up to 49 below need all the entries.
    // The 50 chunks stand 5 by 2 by 5.
    ASSERT_EQ(grid->ChunkInstanceList.size(), 50u);
    EXPECT_THAT(grid->ChunkInstanceList[0]->GetTransform().Position(), IsNear({-2, 0.5f, -2}));
    // One index further is one unit along Z, so Z runs fastest in the list.
    EXPECT_THAT(grid->ChunkInstanceList[1]->GetTransform().Position(), IsNear({-2, 0.5f, -1}));
    EXPECT_THAT(grid->ChunkInstanceList[49]->GetTransform().Position(), IsNear({2, 1.5f, 2}));
    EXPECT_EQ(&grid->ChunkInstanceList[0]->GetTransform().Parent()->GetSceneObject(), &grid->GetSceneObject());
    // Chunk centres run from -2 to 2, and half a chunk on each side gives 2.5. In height the
    // centres 0.5 and 1.5 give 0 to 2, so the grid stands on its origin and is centred only in X
    // and Z.
    EXPECT_THAT(grid->GetMinContentBound(), IsNear({-2.5f, 0, -2.5f}));
    EXPECT_THAT(grid->GetMaxContentBound(), IsNear({2.5f, 2, 2.5f}));

    VoxelGrid3DChunk& chunk = *grid->ChunkInstanceList[7];
    const Heard gone(chunk.OnInvisible);
    chunk.SetVisible(false);
    EXPECT_FALSE(chunk.GetSceneObject().IsActiveSelf());
    chunk.SetVisible(true);
    EXPECT_TRUE(chunk.GetSceneObject().IsActiveSelf());
    // Counted after both calls: hiding raised the event once and showing again added nothing.
    EXPECT_EQ(gone.Count(), 1);

    // A second Setup adds 50 chunks to the first 50 and does not replace them; one Unsetup then
    // takes away all 100.
    grid->Setup();
    EXPECT_EQ(grid->ChunkInstanceList.size(), 100u);
    grid->Unsetup(false);
    Step();
    EXPECT_THAT(grid->ChunkInstanceList, IsEmpty());
    EXPECT_EQ(grid->GetTransform().ChildCount(), 0);
}

}  // namespace
}  // namespace test
