/*
 * Checks drawing into render textures, first directly and then through image effects on a camera.
 * Blits and quads are read back pixel by pixel against blends worked out by hand, and temporary
 * textures are checked for reuse. TintEffect multiplies a camera's picture by its material's
 * colour, so two of them in a row show whether the output of one becomes the input of the next.
 */
#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/render/drawing.h"
#include "engine/render/image_effect.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "support/scene_test.h"

namespace test {
namespace {

using namespace engine;

/// Tints its camera's picture through a material, or passes it on when `Material` is empty.
class TintEffect : public Component, public ImageEffect {
public:
    // The member has the same name as its type, which therefore needs the `engine::` in front.
    Ref<engine::Material> Material;

    void WhenRenderImage(RenderTexture& source, RenderTexture& destination) override {
        // With no material the destination is left unwritten, and the picture is still expected to
        // come through unchanged.
        if (Material) RenderTexture::Blit(source, destination, Material.Get());
    }

    ENGINE_CLASS(TintEffect, Component)
};

ENGINE_DESCRIBE(TintEffect, Material)

/// Makes unlit materials of one colour.
class RenderTextures : public SceneTest {
protected:
    // Colour and blend mode are set on a copy, which leaves the shared built-in material as it
    // was.
    static Ref<Material> Tinted(Color color, BlendMode mode = BlendMode::Opaque) {
        const Ref<Material> material = Material::BuiltIn(BuiltInMaterial::Unlit)->Copy();
        material->SetColor(color);
        material->SetBlendMode(mode);
        return material;
    }
};

TEST_F(RenderTextures, BlitsDrawThroughMaterialsAndQuadsBlendOverWhatIsThere) {
    Texture halves({4, 2});
    for (int x = 0; x < 4; ++x) {
        // Columns 0 and 1 are red, 2 and 3 blue.
        for (int y = 0; y < 2; ++y) halves.SetPixel(x, y, x < 2 ? Color::Red : Color::Blue);
    }
    const auto same = CreateAsset<RenderTexture>(Vector2Int{4, 2});
    // The material's grey multiplies the source, so full red comes out as 0.5.
    RenderTexture::Blit(halves, *same, Tinted({0.5f, 0.5f, 0.5f}).Get());
    EXPECT_THAT(same->Pixel(0, 1), IsColor({0.5f, 0, 0}, 0.01f));
    EXPECT_THAT(same->Pixel(3, 0), IsColor({0, 0, 0.5f}, 0.01f));

    // Each target pixel covers a 2 by 2 block of one colour, so shrinking must not mix red and
    // blue.
    const auto small = CreateAsset<RenderTexture>(Vector2Int{2, 1});
    RenderTexture::Blit(halves, *small);
    EXPECT_THAT(small->Pixel(0, 0), IsColor(Color::Red, 0.01f));
    EXPECT_THAT(small->Pixel(1, 0), IsColor(Color::Blue, 0.01f));

    // Half green over opaque red gives (0.5, 0.5, 0). Alpha blends by the same rule: 0.5 * 0.5 + 1
    // * 0.5 = 0.75.
    small->DrawQuad(*Tinted(Color::Green.WithAlpha(0.5f), BlendMode::Fade));
    EXPECT_THAT(small->Pixel(0, 0), IsColor({0.5f, 0.5f, 0, 0.75f}, 0.01f));

    const auto borrowed = RenderTexture::GetTemporary({4, 2});
    RenderTexture::ReleaseTemporary(borrowed);
    // A released texture is handed out again for the same size. This call takes it, so the next
    // one must get another.
    EXPECT_EQ(RenderTexture::GetTemporary({4, 2}), borrowed);
    EXPECT_NE(RenderTexture::GetTemporary({4, 2}), borrowed);
}

TEST_F(RenderTextures, ImageEffectsProcessTheirCamerasPictureInOrder) {
    Screen::Resize({40, 40});
    const auto camera = Load(R"({"name": "Camera", "components": [
        {"class": "Camera", "Clear": "Color", "BackgroundColor": "#FFFF00"}, {"class": "TintEffect"}, {"class": "TintEffect"}]})");
    // Nothing stands in the scene, so the pixel is the background after two effects without a
    // material.
    EXPECT_THAT(Drawing::Capture()->Pixel(20, 20), IsColor(Color::Yellow, 0.01f));

    camera->GetComponent<TintEffect>()->Material = Tinted({0.5f, 1, 1});
    // Both effects halve red, one after the other: 1, 0.5, 0.25.
    camera->GetComponents<TintEffect>()[1]->Material = Tinted({0.5f, 1, 1});
    EXPECT_THAT(Drawing::Capture()->Pixel(20, 20), IsColor({0.25f, 1, 0}, 0.01f));
    // A disabled effect drops out of the chain and the other still gets the whole picture, so red
    // is halved once.
    camera->GetComponent<TintEffect>()->SetEnabled(false);
    EXPECT_THAT(Drawing::Capture()->Pixel(20, 20), IsColor({0.5f, 1, 0}, 0.01f));
}

}  // namespace
}  // namespace test
