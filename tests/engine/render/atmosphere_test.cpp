/*
 * Draws a white wall through black fog and reads the middle pixel, so its brightness is the share
 * of the wall's light that gets through.
 */
#include "engine/device/screen.h"
#include "engine/render/drawing.h"
#include "engine/render/render_settings.h"
#include "support/scene_test.h"

namespace test {
namespace {

using namespace engine;

using Atmospheres = SceneTest;

TEST_F(Atmospheres, ExponentialFogThickensByItsDensity) {
    Screen::Resize({20, 20});
    Load(R"({"name": "Camera", "components": [{"class": "Camera", "Clear": "Color"},
                {"class": "RenderSettings", "Fog": true, "FogColor": "#000000", "FogMode": "Exponential",
                 "FogDensity": 0.1, "AntiAliasing": "None"}]},
            {"name": "Wall", "position": [0, 0, 20], "scale": [40, 40, 1], "components": [
             {"class": "MeshFilter", "Mesh": "@common/meshes/quad"},
             {"class": "MeshRenderer", "Materials": ["@common/materials/unlit"]}]})");
    RenderSettings& air = *RenderSettings::Current();
    // At distance 20 and density 0.1 the exponent is 2, which leaves exp(-2), about 0.135. Squared
    // it is 4, leaving about 0.018. Linear fog is complete at its end, 20, and a mode of 0 is
    // expected to look the same.
    const struct {
        FogMode Mode;
        float Brightness;
    } cases[] = {{FogMode::Exponential, std::exp(-2.f)},
                 {FogMode::ExponentialSquared, std::exp(-4.f)},
                 {FogMode::Linear, 0.f},
                 {static_cast<FogMode>(0), 0.f}};
    air.FogStart = 10;
    air.FogEnd = 20;
    for (const auto& [mode, brightness] : cases) {
        air.FogMode = mode;
        EXPECT_NEAR(Drawing::Capture()->Pixel(10, 10).r, brightness, 0.01f) << static_cast<int>(mode);
    }
}

}  // namespace
}  // namespace test
