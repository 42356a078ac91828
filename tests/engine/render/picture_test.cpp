/*
 * Renders small scenes into a 100 by 100 picture and compares single pixels with the expected
 * colours. A test puts shapes before the fixture's camera with Show and reads the result with
 * ColorAt, which captures a new frame at each call, so a change made between two calls is seen by
 * the second. The drawing statistics and the log are read after such a capture and tell how the
 * frame was drawn, not just how it looks.
 */
#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/render/drawing.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/render/shape_mesh.h"
#include "engine/render/sprite.h"
#include "support/scene_test.h"

namespace test {
namespace {

using namespace engine;

/// A camera at the origin that sees -5..5 in x and y, on black.
class PictureTest : public SceneTest {
protected:
    PictureTest() {
        // With 100 pixels for the 10 units in view, one unit is 10 pixels, which ColorAt relies
        // on.
        Screen::Resize({100, 100});
        Add<Camera>(R"("Orthographic": true, "Clear": "Color", "BackgroundColor": "#000000")");
    }

    // The scale of 2 makes the unit quad reach one unit to each side of `position`, unless the
    // caller sets another scale afterwards. Without a material the renderer is given an empty
    // reference.
    static Ref<MeshRenderer> Show(Shape shape, Vector3 position, Color tint, Ref<Material> material = {}) {
        const auto object = SceneObject::Create("Shape");
        object->GetTransform().SetPosition(position);
        object->GetTransform().SetLocalScale({2, 2, 2});
        object->AddComponent<MeshFilter>()->SetSharedMesh(BuiltInMesh(shape));
        const auto renderer = object->AddComponent<MeshRenderer>();
        renderer->Tint = tint;
        renderer->SetSharedMaterial(material);
        return renderer;
    }

    // Works on a copy, so that the blend mode is not set on the built-in material that other tests
    // use too.
    static Ref<Material> Unlit(BlendMode mode = BlendMode::Opaque) {
        const Ref<Material> material = Material::BuiltIn(BuiltInMaterial::Unlit)->Copy();
        material->SetBlendMode(mode);
        return material;
    }

    // World (0, 0) is pixel (50, 50), and (-2, 2) is pixel (30, 70); rows count upwards.
    static Color ColorAt(float x, float y) {
        return Drawing::Capture()->Pixel(RoundToInt(50 + x * 10), RoundToInt(50 + y * 10));
    }

    // Allows for the rounding of channels to whole steps.
    static testing::Matcher<Color> Shows(Color color) { return IsColor(color, 0.02f); }
};

/// Draws what it is given.
class FixedOverlay : public Overlay {
public:
    std::vector<TriangleDraw> Draws;

    void DrawOverlay(DrawList& list) override {
        for (const TriangleDraw& draw : Draws) list.Add(draw);
    }
};

TEST_F(PictureTest, TintedCopiesShareADrawCallAndTheNearestShows) {
    const Ref<Material> material = Unlit();
    Show(Shape::Quad, {-2, 2, 5}, Color::Red, material);
    // Same place as the red quad but one unit farther, so red has to win.
    Show(Shape::Quad, {-2, 2, 6}, Color::Blue, material);
    const auto green = Show(Shape::Quad, {2, -2, 5}, Color::Green, material);
    // Spans x from 19 to 21, outside the view. It must not count below: three quads of two
    // triangles give 6.
    Show(Shape::Quad, {20, 0, 5}, Color::White, material);
    RenderSettings::Current()->AntiAliasing = AntiAliasing::Multisample;
    EXPECT_THAT(ColorAt(-2, 2), Shows(Color::Red));
    EXPECT_EQ(Drawing::Statistics().DrawCalls, 1);
    EXPECT_EQ(Drawing::Statistics().Triangles, 6);

    // A negative scale reverses the winding of the triangles, which must not make the face count
    // as a back face.
    green->GetTransform().SetLocalScale({-2, 2, 2});
    EXPECT_THAT(ColorAt(2, -2), Shows(Color::Green)) << "a mirrored face still looks at the camera";
    // Now the quad really turns its back to the camera and is left out, so the background shows.
    green->GetTransform().SetEuler({0, 180, 0});
    EXPECT_THAT(ColorAt(2, -2), Shows(Color::Black));
}

TEST_F(PictureTest, TransparentThingsBlendFromBackToFront) {
    const Ref<Material> fade = Unlit(BlendMode::Fade);
    // Half of this red over the opaque blue behind it gives (0.5, 0, 0.5).
    Show(Shape::Quad, {0, 0, 4}, Color::Red.WithAlpha(0.5f), fade);
    const auto far = Show(Shape::Quad, {0, 0, 6}, Color::Blue, fade);
    // Nearest of the three, but its alpha of 0.2 is too low for a cutout, so it must leave no
    // trace.
    Show(Shape::Quad, {0, 0, 2}, Color::Green.WithAlpha(0.2f), Unlit(BlendMode::Cutout));
    EXPECT_THAT(ColorAt(0, 0), Shows({0.5f, 0, 0.5f}));
    // The sorting order goes before distance: the far quad is now drawn last and, with an alpha of
    // 1, covers the red.
    far->SortingOrder = 1;
    EXPECT_THAT(ColorAt(0, 0), Shows(Color::Blue));
}

TEST_F(PictureTest, ACasterOutOfViewShadesAWallAndFogHidesIt) {
    // Turned 60 degrees about y, the light travels along (0.866, 0, 0.5).
    Load(R"({"name": "Sun", "rotation": [0, 60, 0], "components": [{"class": "Light"}]})");
    Show(Shape::Quad, {0, 0, 10}, Color::Gray)->GetTransform().SetLocalScale({10, 10, 1});
    // Ten units along the light from here is (0, 0, 10), the middle of the wall. The sphere has a
    // radius of 1 and ends at x = -7.66, so the camera, which sees to -5, never shows it.
    const auto caster = Show(Shape::Sphere, {-8.66f, 0, 5}, Color::White);
    // Three units above the middle, beyond the reach of a shadow of radius 1.
    const Color sunlit = ColorAt(0, 3);
    EXPECT_LT(ColorAt(0, 0).r, sunlit.r - 0.1f);
    caster->CastShadows = false;
    EXPECT_THAT(ColorAt(0, 0), Shows(sunlit));

    const Ref<RenderSettings> settings = RenderSettings::Current();
    settings->Fog = true;
    settings->FogStart = 0;
    // The wall stands at 10, behind the end of the fog, so nothing of its own colour is left.
    settings->FogEnd = 9;
    EXPECT_THAT(ColorAt(0, 0), Shows(settings->FogColor));
}

TEST_F(PictureTest, ChangesToAMeshAndToBlendWeightsShow) {
    const auto renderer = Show(Shape::Quad, {0, 0, 5}, Color::White, Unlit());
    // The renderer's own mesh is changed here, not the built-in quad that other objects share.
    const Ref<Mesh> mesh = renderer->GetComponent<MeshFilter>()->OwnMesh();
    // This capture draws the mesh once before it changes, so the later ones show that changes
    // reach what was already drawn.
    EXPECT_THAT(ColorAt(0, 0), Shows(Color::White));
    mesh->SetColors(std::vector(4, Color::Red));
    mesh->AddBlendShape({"Rise", std::vector(4, Vector3{0, 3, 0})});
    EXPECT_THAT(ColorAt(0, 0), Shows(Color::Red));
    // Half of the rise of 3, times the object's scale of 2, lifts the quad by 3: it now covers y
    // from 2 to 4 and leaves the middle empty.
    renderer->SetBlendShapeWeight(0, 50);
    EXPECT_THAT(ColorAt(0, 3), Shows(Color::Red));
    EXPECT_THAT(ColorAt(0, 0), Shows(Color::Black));
}

TEST_F(PictureTest, SpritesStandUprightAndLinesFaceTheCamera) {
    Texture flag({4, 4});
    flag.Fill(Color::Blue);
    // Paints rows 2 and 3, the upper half, as row 0 is the lowest. A sprite drawn upside down
    // would swap the two colours checked below.
    for (int i = 0; i < 8; ++i) flag.SetPixel(i % 4, 2 + i / 4, Color::Yellow);
    WriteContent("test/flag.png", flag.ToPng());
    Load(R"({"name": "Flag", "position": [0, 0, 5], "scale": [100, 100, 1], "components": [
        {"class": "SpriteRenderer", "Sprite": "@test/flag"},
        {"class": "LineRenderer", "Positions": [[-4, -4, 5], [4, -4, 5], [4, 4, 5]], "Tint": "#FF0000"}]})");
    EXPECT_THAT(ColorAt(0, 1), Shows(Color::Yellow));
    EXPECT_THAT(ColorAt(0, -1), Shows(Color::Blue));
    // The point lies outside both centre lines, past x = 4 and below y = -4, where two separate
    // strips would leave a notch.
    EXPECT_THAT(ColorAt(4.2f, -4.3f), Shows(Color::Red)) << "the corner is filled";
    EXPECT_THAT(ColorAt(0, -3.2f), Shows(Color::Black));
}

TEST_F(PictureTest, OverlaysCoverTheSceneInOrderAndWithinTheirClip) {
    Show(Shape::Quad, {0, 0, 1}, Color::Blue, Unlit());
    // Overlay corners are in pixels, so this covers the whole screen.
    const auto square = [](Color color) {
        return std::array<DrawVertex, 4>{{{{0, 0}, color}, {{100, 0}, color}, {{100, 100}, color}, {{0, 100}, color}}};
    };
    const auto red = square(Color::Red);
    const auto green = square(Color::Green);
    // One opaque texel lets the text material show the plain vertex colour.
    Texture solidGlyph({1, 1}, PixelFormat::Alpha);
    solidGlyph.Fill(Color::White);
    FixedOverlay overlay;
    // Green comes after red and covers it, but its clip ends at pixel row 20. World y = -4 is row
    // 10, inside the clip; y = 0 is row 50, outside.
    overlay.Draws = {{.Vertices = red},
                     {green, {}, Material::BuiltIn(BuiltInMaterial::Text).Get(), &solidGlyph, {}, Rect{0, 0, 100, 20}}};
    Drawing::AddOverlay(overlay);
    EXPECT_THAT(ColorAt(0, 0), Shows(Color::Red));
    EXPECT_THAT(ColorAt(0, -4), Shows(Color::Green));
    // The overlay and its vertices are locals, so it is taken out before they go.
    Drawing::RemoveOverlay(overlay);
}

TEST_F(PictureTest, AShaderFileGetsItsDefaultsAndTheMaterialsValues) {
    // The shader's name leads to this path: `Test/Two Tone` is looked up in lower case with an
    // underscore for the space.
    WriteContent("common/shaders/test/two_tone.glsl", R"(#pragma property _Red 1
        uniform float _Red;
        uniform vec2 _Rest;
        #ifdef FRAGMENT
        vec4 Shade() { return vec4(_Red, _Rest, 1.0); }
        #endif)");
    const auto material = CreateAsset<Material>(Shader::Find("Test/Two Tone"));
    material->SetVector("_Rest", {0, 1});
    Show(Shape::Quad, {0, 0, 5}, Color::White, material);
    EXPECT_THAT(ColorAt(0, 0), Shows(Color::Magenta));
}

TEST_F(PictureTest, EveryShippedShaderCompiles) {
    for (const auto& file : std::filesystem::recursive_directory_iterator(ContentFolder())) {
        // Files in an `include` folder are parts for other shaders, not shaders to load.
        if (file.path().extension() != ".glsl" || file.path().parent_path().filename() == "include") continue;
        const auto shader = Content::Load<Shader>(file.path().lexically_relative(ContentFolder()).string());
        // A quad in view makes the capture below draw with this shader.
        Show(Shape::Quad, {0, 0, 5}, Color::White, CreateAsset<Material>(shader));
    }
    Drawing::Capture();
}

TEST_F(PictureTest, BrokenThingsAreNamedOnceAndTheRestIsDrawn) {
    // Forty bytes hold a PNG's signature (8) and header chunk (25) and end inside the head of the
    // next chunk.
    WriteContent("test/torn.png", Texture({8, 8}).ToPng().substr(0, 40));
    EXPECT_THAT([] { Content::Load<Sprite>("test/torn"); }, testing::ThrowsMessage<Error>(HasSubstr("test/torn.png")));
    EXPECT_THAT([] { Shader::Find("Absent"); }, testing::ThrowsMessage<Error>(HasSubstr("shaders/absent.glsl")));

    WriteContent("test/wrong.glsl", "nonsense");
    // Both broken quads stand nearer than the green one, so green shows only if they are left out.
    // The shader loads without complaint here; its fault is logged when it is drawn.
    Show(Shape::Quad, {0, 0, 3}, Color::Red, CreateAsset<Material>(Get<Shader>("@test/wrong")));
    Show(Shape::Quad, {0, 0, 4}, Color::Red)->GetComponent<MeshFilter>()->OwnMesh()->SetTriangles({0, 1, 9});
    Show(Shape::Quad, {0, 0, 5}, Color::Green, Unlit());
    // Together with ColorAt this draws the broken things twice, yet each may be logged once.
    Drawing::Capture();
    EXPECT_THAT(ColorAt(0, 0), Shows(Color::Green));
    EXPECT_EQ(Logged("test/wrong.glsl"), 1);
    EXPECT_EQ(Logged("has no vertex 9"), 1);
}

}  // namespace
}  // namespace test
