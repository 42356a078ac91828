/*
 * Checks that shader records can copy a look from one material to another. A record is filled from
 * the first material, applied to the second, and the second is then read property by property. One
 * record type also switches an emission keyword, whose state is kept apart from the emission
 * colour.
 */
#include "effects/colour/shader_color_records.h"
#include "support/scene_test.h"

namespace test {
namespace {

using namespace vantric;
using engine::Color;
using engine::Vector2;

/// Two standard materials that records are written into and read back from.
class ShaderRecords : public SceneTest {
protected:
    ShaderRecords() {
        for (const std::string name : {"first", "second"}) {
            WriteContent("test/" + name + ".json", R"({"class": "Material", "Shader": "@common/shaders/standard"})");
        }
    }

    // The material is looked up at each call, and the tests rely on getting the same object: they
    // write through one call and read through the next.
    static engine::Material& First() { return *Get<engine::Material>("@test/first"); }
    static engine::Material& Second() { return *Get<engine::Material>("@test/second"); }
};

// With emission off, applying only clears the keyword. The green in the record is not written, so
// the blue already on the material survives.
TEST_F(ShaderRecords, AStandardRecordWithoutEmissionSwitchesItOffAndKeepsTheGlow) {
    First().SetKeyword("_EMISSION", true);
    First().SetColor("_EmissionColor", Color::Blue);
    const ColorDataStandardShader plain{
        .DiffuseColor = Color::Red, .Glossiness = 0.25f, .UseEmissive = false, .EmissiveColor = Color::Green};
    plain.ApplyToMaterial(First());
    EXPECT_FALSE(First().IsKeywordEnabled("_EMISSION"));
    EXPECT_THAT(First().GetColor("_EmissionColor"), IsColor(Color::Blue));

    // Caching reads the emission colour even while the keyword is off, which is why turning on the
    // flag alone is enough to bring the blue glow to the second material.
    ColorDataStandardShader cached;
    cached.CacheFromMaterial(First());
    EXPECT_THAT(cached.DiffuseColor, IsColor(Color::Red));
    EXPECT_EQ(cached.Glossiness, 0.25f);
    EXPECT_THAT(cached.EmissiveColor, IsColor(Color::Blue));
    EXPECT_FALSE(cached.UseEmissive);

    cached.UseEmissive = true;
    cached.ApplyToMaterial(Second());
    EXPECT_TRUE(Second().IsKeywordEnabled("_EMISSION"));
    EXPECT_THAT(Second().GetColor("_EmissionColor"), IsColor(Color::Blue));
}

// The values differ from shader property to property, so a record that mixed up two of them would
// fail.
TEST_F(ShaderRecords, EachRecordCarriesItsPropertiesFromOneMaterialToAnother) {
    First().SetColor(Color::Red);
    First().SetFloat("_rimFactor", 3);
    First().SetColor("_rimColor", Color::Green);
    First().SetColor("_SpecularColor", Color::Blue);
    First().SetFloat("_Metallic", 0.5f);
    First().SetMainTexture(Get<engine::Texture>("@vorplunch/icons/coin"));
    First().SetTextureScale("_MainTex", {2, 3});
    First().SetTextureScale("_EmissiveTex", {4, 5});

    ColorDataSurfaceSpecularRim rim;
    rim.CacheFromMaterial(First());
    // The copy is applied instead of the original, so `Copy` has to carry the values as well.
    rim.Copy().ApplyToMaterial(Second());
    EXPECT_EQ(Second().GetFloat("_rimFactor"), 3);
    EXPECT_THAT(Second().GetColor("_rimColor"), IsColor(Color::Green));

    ColorDataSurfaceSpecularRimTexturesTiling textured;
    textured.CacheFromMaterial(First());
    textured.ApplyToMaterial(Second());
    EXPECT_THAT(Second().GetColor("_SpecularColor"), IsColor(Color::Blue));
    EXPECT_EQ(Second().GetFloat("_Metallic"), 0.5f);
    EXPECT_EQ(Second().MainTexture(), First().MainTexture());
    EXPECT_THAT(Second().GetTextureScale("_MainTex"), IsNear2({2, 3}));
    EXPECT_THAT(Second().GetTextureScale("_EmissiveTex"), IsNear2({4, 5}));

    // A default record is written in full and not skipped as empty: it removes the texture, sets
    // the tiling to 0 and turns the colour white.
    ColorDataSurfaceSpecularRimTexturesTiling{}.ApplyToMaterial(Second());
    EXPECT_FALSE(Second().MainTexture());
    EXPECT_THAT(Second().GetTextureScale("_MainTex"), IsNear2({0, 0}));
    EXPECT_THAT(Second().Color(), IsColor(Color::White));
}

}  // namespace
}  // namespace test
