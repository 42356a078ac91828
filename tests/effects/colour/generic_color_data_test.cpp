/*
 * Checks themes made of lists of entries with IDs, in both directions: from a theme to the scene
 * and from the scene back into a theme. Assigner components carry an ID, look up its value when
 * the manager changes theme, and write it to the renderer, image, effect or material they serve.
 * Caching runs the other way and fills a theme's lists from the assigners found. Lookups go
 * through tables built from the lists, and one test works on those tables without the scene.
 */
#include "effects/colour/color_data_assigners.h"
#include "support/scene_test.h"

namespace test {
namespace {

using namespace engine;
using namespace vantric;

/// A scene with the theme manager, a generic applier, and two themes.
class GenericColours : public SceneTest {
protected:
    // The day theme repeats "Sky" and "Glow" on purpose, and the night theme has no "Grass". The
    // manager is loaded here, so `Manager()` has an instance in every test of the suite.
    GenericColours() {
        WriteContent("test/day.json", R"({"class": "ColorDataGenericSO", "ColorData": {
            "ColorList": [{"class": "CDColorID", "ID": "Sky", "Color": "#3399FF"},
                          {"class": "CDColorID", "ID": "Sky", "Color": "#FF0000"},
                          {"class": "CDColorID", "ID": "Grass", "Color": "#33CC33"}],
            "GradientList": [{"class": "CDGradientID", "ID": "Glow", "Gradient": {"Colors": [[0, "#FFFFFF"], [1, "#000000"]]}},
                             {"class": "CDGradientID", "ID": "Glow"}]}})");
        WriteContent("test/night.json", R"({"class": "ColorDataGenericSO", "ColorData": {
            "ColorList": [{"class": "CDColorID", "ID": "Sky", "Color": "#000033"}]}})");
        Load(R"({"name": "Colours", "components": [{"class": "ColorRuntimeManager", "SceneColorInfoBaseMono": "."},
                  {"class": "SceneColorInfoGenericMono"}]})");
    }

    static ColorRuntimeManager& Manager() { return *ColorRuntimeManager::Instance(); }
    static Ref<ColorDataGenericSO> Theme(std::string_view name) {
        return Get<ColorDataGenericSO>(Format("@test/{0}", name));
    }
    // Only usable once a test has loaded an object named "Sky"; the fixture does not make one.
    static Color SkyColor() { return Get<SpriteRenderer>("/Sky")->Color; }
};

TEST_F(GenericColours, AssignersTakeTheirValueAtEachChangeAndTheFirstOfADuplicateWins) {
    Load(R"({"name": "Sky", "components": [{"class": "SpriteRenderer"},
              {"class": "ColorDataAssignColorToSpriteRenderer", "ID": "Sky"}]},
            {"name": "Unknown", "components": [{"class": "SpriteRenderer", "Color": "#123456"},
              {"class": "ColorDataAssignColorToSpriteRenderer", "ID": "Moon"}]})");
    // No theme has been set yet, so the assigner leaves the renderer's colour alone.
    EXPECT_THAT(SkyColor(), IsColor(Color::White));

    Manager().SetColorDataInstant(Theme("day"), false);
    EXPECT_THAT(SkyColor(), IsColor(*Color::FromHtml("#3399FF")));
    // An ID that the theme does not have leaves the target with its own colour instead of clearing
    // it.
    EXPECT_THAT(Get<SpriteRenderer>("/Unknown")->Color, IsColor(*Color::FromHtml("#123456")));
    EXPECT_EQ(Logged("Existing ID for CDColorID \"Sky\" at index 1"), 1);
    // Gradients go through the same duplicate check, and its message has the same wording for
    // them.
    EXPECT_EQ(Logged("Existing ID for CDColorID \"Glow\" at index 1"), 1);

    Manager().SetColorDataInstant(Theme("night"), false);
    EXPECT_THAT(SkyColor(), IsColor(*Color::FromHtml("#000033")));
    // Day has to be the last theme set, because the image loaded below takes "Grass", which night
    // lacks. The duplicate messages come a second time: three colours share two IDs, so the size
    // of the table never matches the list and it is built again.
    Manager().SetColorDataInstant(Theme("day"), false);
    EXPECT_EQ(Logged("Existing ID for CDColorID \"Sky\" at index 1"), 2);
    EXPECT_EQ(Logged("Existing ID for CDColorID \"Glow\" at index 1"), 2);

    // One enabled later takes the value at once.
    Load(
        R"({"name": "Late", "components": [{"class": "RectTransform"}, {"class": "Image"}, {"class": "ColorDataAssignColorToUIGraphic",
              "ID": "Grass"}]})");
    EXPECT_THAT(Get<Image>("/Late")->Color(), IsColor(*Color::FromHtml("#33CC33")));
}

// `CacheDicts` compares only the number of entries, so renaming an ID in a list of unchanged
// length is not noticed. Code that edits IDs cannot rely on it to bring the lookups up to date.
TEST_F(GenericColours, ATableWhoseCountMatchesIsKeptEvenWhenIDsChange) {
    ColorDataGenericSerializable data;
    const auto entry = [](std::string id) {
        auto made = std::make_shared<CDColorID>();
        made->ID = std::move(id);
        return made;
    };
    // "A" and "a" are two separate IDs, since lookups tell upper and lower case apart.
    data.ColorList = {entry("b"), entry("A"), entry("a")};
    data.SpriteList = {std::make_shared<CDSpriteID>()};
    data.SpriteList[0]->ID = "Logo";
    data.CacheDicts();
    EXPECT_THAT(data.GetAllIDs(), ElementsAre("b", "A", "a", "Logo"));

    data.ColorList[0]->ID = "c";
    data.CacheDicts();
    // The old name still finds the entry, and it is the very object whose ID now reads "c".
    EXPECT_EQ(data.Find<CDColorID>("b"), data.ColorList[0]);
    EXPECT_FALSE(data.Find<CDColorID>("c"));

    // Sorting ignores case first and puts the lower-case form ahead on a tie, so "a" comes before
    // "A", where a plain comparison of characters would do the opposite.
    data.SortIDs();
    std::vector<std::string> sorted;
    for (const auto& color : data.ColorList) sorted.push_back(color->ID);
    EXPECT_THAT(sorted, ElementsAre("a", "A", "c"));
    // The IDs are listed from the tables and not from the lists, so neither the rename nor the
    // sort shows here.
    EXPECT_THAT(data.GetAllIDs(), ElementsAre("b", "A", "a", "Logo"));

    // Clearing removes the entries themselves along with the tables: the sprite list is empty
    // afterwards.
    data.ClearAllIDs();
    EXPECT_THAT(data.GetAllIDs(), IsEmpty());
    EXPECT_TRUE(data.SpriteList.empty());
}

// Both "Wall" assigners write to one entry, and the later one, B, leaves it green. B is inactive,
// so caching must take in inactive objects too.
TEST_F(GenericColours, CachingASceneWritesEachAssignersValueAndTheLaterOfTwoWins) {
    WriteContent("test/blank.json", R"({"class": "ColorDataGenericSO"})");
    WriteContent("test/logo.png", Texture({1, 1}).ToPng());
    Load(R"({"name": "A", "components": [{"class": "SpriteRenderer", "Color": "#FF0000", "Sprite": "@test/logo"},
              {"class": "ColorDataAssignColorToSpriteRenderer", "ID": "Wall"},
              {"class": "ColorDataAssignSpriteToSpriteRenderer", "ID": "Logo"}]},
            {"name": "B", "active": false, "components": [{"class": "SpriteRenderer", "Color": "#00FF00"},
              {"class": "ColorDataAssignColorToSpriteRenderer", "ID": "Wall"}]},
            {"name": "Line", "components": [{"class": "LineRenderer"}, {"class": "ColorDataAssignGradientToLineRenderer",
              "ID": "Fade"}]})");
    auto& line = *Get<LineRenderer>("/Line");
    line.SetStartColor(Color::Red);
    const auto blank = Theme("blank");
    blank->CacheColorsFromScene();
    // Stops the test if the size is wrong, so that the indexing below cannot run past the end of
    // the list.
    ASSERT_EQ(blank->ColorData.ColorList.size(), 1u);
    EXPECT_THAT(blank->ColorData.ColorList[0]->Color, IsColor(Color::Green));
    EXPECT_EQ(blank->ColorData.SpriteList[0]->Sprite, Get<Sprite>("@test/logo"));

    // The gradient was copied when it was cached: recolouring the line afterwards must leave the
    // red start in the theme.
    line.SetStartColor(Color::Blue);
    EXPECT_THAT(blank->ColorData.GradientList[0]->Gradient.Evaluate(0), IsColor(Color::Red));
}

// Each object has a material of its own but the same ID, so one entry must hold them both. Diffuse
// and emissive colour both come from the second, with no mix of the two materials.
TEST_F(GenericColours, TwoMaterialsOfOneIDAreCachedIntoOneEntryAndTheLaterWins) {
    WriteContent("test/blank.json", R"({"class": "ColorDataGenericSO"})");
    Load(R"({"name": "Hull", "components": [{"class": "ColorDataAssignStandardShaderAlbedoEmissive", "ID": "Body",
              "Material": {"class": "Material", "Colors": {"_Color": "#FFFF00", "_EmissionColor": "#0000FF"}}}]},
            {"name": "Deck", "components": [{"class": "ColorDataAssignStandardShaderAlbedoEmissive", "ID": "Body",
              "Material": {"class": "Material", "Colors": {"_Color": "#FF0000", "_EmissionColor": "#00FF00"}}}]})");
    const auto blank = Theme("blank");
    blank->CacheColorsFromScene();
    ASSERT_EQ(blank->ColorData.StandardShaderList.size(), 1u);
    const ColorDataStandardShaderAlbedoEmissive& body = blank->ColorData.StandardShaderList[0]->CDSSData;
    EXPECT_THAT(body.DiffuseColor, IsColor(Color::Red));
    EXPECT_THAT(body.EmissiveColor, IsColor(Color::Green));
}

TEST_F(GenericColours, ParticlesEffectsImagesAndMaterialsFollowTheTheme) {
    WriteContent("test/look.json", R"({"class": "ColorDataGenericSO", "ColorData": {
        "ColorList": [{"class": "CDColorID", "ID": "Ink", "Color": "#FF00FF"}],
        "StandardShaderList": [{"class": "CDSSAEID", "ID": "Body", "CDSSData": {"DiffuseColor": "#FFFF00"}}]}})");
    Load(R"({"name": "Sparks", "components": [{"class": "ParticleSystem"},
              {"class": "ColorDataAssignColorToParticleSystemStartColor", "ID": "Ink"}]},
            {"name": "Label", "components": [{"class": "RectTransform"}, {"class": "Image"}, {"class": "Outline"},
              {"class": "ColorDataAssignColorToUIEffect", "ID": "Ink"}]})");
    // The built-in material is shared, so a copy is coloured instead; otherwise the change would
    // reach other users of it.
    const auto material = Material::BuiltIn(BuiltInMaterial::Standard)->Copy();
    const auto body = Add<ColorDataAssignStandardShaderAlbedoEmissive>(R"("ID": "Body")");
    // The material is given to the assigner only after it was added, so the yellow must come from
    // the theme change that follows.
    body->Material = material;
    Manager().SetColorDataInstant(Get<ColorDataGenericSO>("@test/look"), false);
    EXPECT_THAT(Get<ParticleSystem>("/Sparks")->StartColor.Constant, IsColor(Color::Magenta));
    EXPECT_THAT(Get<Outline>("/Label")->Color, IsColor(Color::Magenta));
    EXPECT_THAT(material->Color(), IsColor(Color::Yellow));
}

}  // namespace
}  // namespace test
