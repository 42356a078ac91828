/*
 * Checks how a level number becomes a colour theme, how the manager applies it and tells its
 * listeners, and how lost lives recolour a material. Themes go from a manager asset through the
 * runtime manager to an applier that merely notes what it receives, so a test can compare the
 * sequence of names. Components that count refreshes stand in the same scene to show who hears of
 * a change. The bridges feed this path from level changes, or blink materials when a life is lost.
 */
#include "core/flow/lives_controller.h"
#include "effects/colour/color_data_bash_vault.h"
#include "effects/colour/color_runtime_bridge_levels.h"
#include "effects/colour/color_runtime_bridge_lives.h"
#include "effects/colour/color_runtime_manager.h"
#include "effects/colour/color_utility_hyp.h"
#include "support/game_test.h"

namespace test {

/// Notes the themes that it is given, by name; "-" for none.
class NotingApplier : public vantric::SceneColorInfoBaseMono {
public:
    std::vector<std::string> Applied;
    // Counts the calls that carried the flag, since a true `bool` adds 1 and a false one adds 0.
    int FromDestroy = 0;
    int Cached = 0;

    // A null theme is noted as well, so a call without a theme still shows up in the sequence.
    void SetCurrentColorDataToScene(engine::Ref<vantric::ColorDataBaseSO> theme, bool isFromDestroy) override {
        Applied.push_back(theme ? theme->Name() : "-");
        FromDestroy += isFromDestroy;
    }
    void CacheColorsToColorDataSO(engine::Ref<vantric::ColorDataBaseSO>) override { ++Cached; }

    ENGINE_CLASS(NotingApplier, vantric::SceneColorInfoBaseMono)
};

/// Counts its refreshes.
class CountingColorSetup : public vantric::SceneColorSetupObjectBase {
public:
    int Refreshes = 0;

    void RefreshColors() override { ++Refreshes; }

    ENGINE_CLASS(CountingColorSetup, vantric::SceneColorSetupObjectBase)
};

// Both classes stand outside the unnamed namespace, and the scene records below refer to them by
// these names.
ENGINE_DESCRIBE(NotingApplier)
ENGINE_DESCRIBE(CountingColorSetup)

namespace {

using namespace vantric;
using engine::Color;

/// Themes A, B and C, a bonus theme, and a manager in the scene that hands them to a `NotingApplier`.
class ColourThemes : public GameTest {
protected:
    // The theme records hold no name: the "A" that tests read back comes from the content path.
    // The order in the list fixes the index of each theme, with A at 0 and C at 2, and the bonus
    // theme is kept out of that list.
    ColourThemes() {
        for (const std::string name : {"A", "B", "C", "Bonus"}) {
            WriteContent("test/" + name + ".json", R"({"class": "ColorDataSO_BashVault"})");
        }
        WriteContent("test/themes.json", R"({"class": "ColorDataManager", "ColorDataSOForBonusLevel": "@test/Bonus",
            "ColorDataSOList": ["@test/A", "@test/B", "@test/C"]})");
    }

    static constexpr std::string_view Manager = R"({"name": "Colours", "components": [
        {"class": "NotingApplier"},
        {"class": "ColorRuntimeManager", "ColorDataManager": "@test/themes", "SceneColorInfoBaseMono": "#NotingApplier"}]})";

    static NotingApplier& Applier() { return *Get<NotingApplier>("/Colours"); }
    // Asks the asset directly, so nothing is applied to the scene. A missing theme gives "-", as
    // in the applier's notes.
    static std::string Pick(int level, bool isBonus, bool useBonusColouring, int perTheme = 5) {
        const auto theme = Get<ColorDataManager>("@test/themes")
                               ->GetColorDataForLevelIndex(level, isBonus, useBonusColouring, perTheme);
        return theme ? theme->Name() : "-";
    }
};

// The index is the level divided by the group size, wrapped at the number of themes: 14 / 5 = 2
// gives C, and 15 / 5 = 3 wraps to A. A group size of 0 gives the first theme.
TEST_F(ColourThemes, LevelsTakeThemesInGroupsAndBonusColouringSkipsTheBonusLevels) {
    LoadGame();
    Levels().BonusLevelMod = 5;
    // With bonus colouring, bonus levels passed so far are taken off first. Level 5 has one behind
    // it, so 4 / 5 = 0 gives A; level 10 has two, so 8 / 5 = 1 gives B, where plain division would
    // give C.
    const std::tuple<int, bool, bool, int, const char*> cases[] = {
        {0, false, false, 5, "A"},  {4, true, false, 5, "A"},   {5, false, false, 5, "B"},   {14, false, false, 5, "C"},
        {15, false, false, 5, "A"}, {12, false, false, 0, "A"}, {4, true, true, 5, "Bonus"}, {5, false, true, 5, "A"},
        {6, false, true, 5, "B"},   {10, false, true, 5, "B"},  {-1, false, false, 5, "A"}};
    for (const auto& [level, isBonus, useBonusColouring, perTheme, theme] : cases) {
        EXPECT_EQ(Pick(level, isBonus, useBonusColouring, perTheme), theme) << level << " " << perTheme;
    }
    // A modulus of 0 means that there are no bonus levels to take off, so level 5 counts in full
    // and moves from A to B.
    Levels().BonusLevelMod = 0;
    EXPECT_EQ(Pick(5, false, true), "B");

    // Integer division rounds towards zero: -1 / 5 is 0 and still gives A, but -6 / 5 is -1, which
    // is outside the list and yields null with a log message.
    EXPECT_EQ(Pick(-6, false, false), "-");
    EXPECT_EQ(Logged("ColorDataSOList has no entry -1."), 1);
    // This empties the list of the loaded asset itself, so it has to come after the checks that
    // need themes.
    Get<ColorDataManager>("@test/themes")->ColorDataSOList.clear();
    EXPECT_EQ(Pick(3, false, false), "-");
    EXPECT_EQ(Logged("ColorDataSOList is empty."), 1);
}

// Setting the current theme again without force does nothing, so of the two plain calls only one
// reaches the applier. The forced call and the direct one bring the total to three.
TEST_F(ColourThemes, OnlyForceAppliesTheCurrentThemeAgainAndEveryApplicationIsHeard) {
    Load(Manager);
    Load(R"({"name": "Follower", "components": [{"class": "CountingColorSetup"}]},
            {"name": "Switched", "components": [{"class": "CountingColorSetup", "SetupType": "EnableDisable"}]})");
    Step();
    const auto follower = Get<CountingColorSetup>("/Follower");
    const auto switched = Get<CountingColorSetup>("/Switched");
    EXPECT_EQ(follower->Refreshes, 1);
    EXPECT_EQ(switched->Refreshes, 1);

    auto& manager = *ColorRuntimeManager::Instance();
    const auto a = Get<ColorDataBaseSO>("@test/A");
    manager.SetColorDataInstant(a, false);
    manager.SetColorDataInstant(a, false);
    // While disabled, this component misses the changes that the follower hears. Enabling it
    // refreshes it once, which takes its count from 2 to 3.
    switched->SetEnabled(false);
    manager.SetColorDataInstant(a, true);
    manager.SetCurrentColorDataToScene(true);
    EXPECT_THAT(Applier().Applied, ElementsAre("A", "A", "A"));
    EXPECT_EQ(Applier().FromDestroy, 1);
    EXPECT_EQ(follower->Refreshes, 3);
    EXPECT_EQ(switched->Refreshes, 2);
    switched->SetEnabled(true);
    EXPECT_EQ(switched->Refreshes, 3);

    // A theme can also act on the scene itself: it reaches the applier through the manager, and
    // setting it adds a fourth application although it is already current.
    a->CacheColorsFromScene();
    a->SetColorsToColorManagerCurrentColorData();
    EXPECT_EQ(Applier().Cached, 1);
    EXPECT_EQ(Applier().Applied.size(), 4u);
}

// Level 4 is set before the first step and comes out as A, because the start does not pass the
// bonus flag. Later changes do: level 9 gives the bonus theme, and level 10 gives B. The second
// bridge only logs that it is not used.
TEST_F(ColourThemes, TheLevelsBridgeStartsWithoutTheBonusFlagAndFollowsTheLevel) {
    LoadGame(engine::Format(
        R"({0}, {{"components": [{{"class": "ColorRuntimeBridgeLevels", "UseBonusLevelColoring": true}}]}},
        {{"components": [{{"class": "ColorRuntimeBridgeLevels", "UsedInRuntime": false}}]}})",
        Manager));
    Levels().UseBonusLevels = true;
    Levels().SetCurrentLevelIndex(4);
    Step();
    EXPECT_EQ(Logged("ColorRuntimeBridgeLevels active, but not used in runtime"), 1);
    for (const int level : {9, 10}) Levels().SetCurrentLevelIndex(level);
    EXPECT_THAT(Applier().Applied, ElementsAre("A", "Bonus", "B"));
}

// The danger colour appears within the event call itself. It still shows 0.3 seconds after the
// first loss and 0.2 after the second, and gives way to the OK colour 0.05 seconds later.
TEST_F(ColourThemes, ALostLifeBlinksFromTheDangerColourBackToTheOkColour) {
    const auto material = Get<engine::Material>("@common/materials/text");
    LoadGame(R"({"components": [{"class": "LivesController"}, {"class": "ColorRuntimeBridgeLives"}]})");
    const auto bridge = ColorRuntimeBridgeLives::Instance();
    bridge->AddExtraBlinkSet(material, Color::Red, Color::Green);
    Step();
    EXPECT_THAT(material->Color(), IsColor(Color::Green));

    const auto lives = LivesController::Instance();
    lives->OnLifeLost.Invoke(2);
    EXPECT_THAT(material->Color(), IsColor(Color::Red));
    StepSeconds(0.1f);
    lives->OnLifeLost.Invoke(1);
    StepSeconds(0.2f);
    EXPECT_THAT(material->Color(), IsColor(Color::Red));
    StepSeconds(0.05f);
    EXPECT_THAT(material->Color(), IsColor(Color::Green));

    bridge->BlinkingDuration = 0;
    // Blue is neither of the blink colours, so finding green shows that a duration of 0 writes the
    // OK colour at once, without waiting for a step.
    bridge->ExtraBlinkSetList[0].Material->SetColor(Color::Blue);
    bridge->StartBlinking();
    EXPECT_THAT(material->Color(), IsColor(Color::Green));
}

// Hue runs from 0 to 1 and wraps, so red shifted by -0.25 lands on 0.75, and alpha is carried
// over. The difference is second minus first and is not wrapped: red 0 less blue 2/3 gives -2/3,
// not 1/3.
TEST(ColourUtilities, HueShiftsWrapAndGreysKeepNoSaturation) {
    EXPECT_THAT(ColorUtilityHyp::ShiftHueBy(Color::Red.WithAlpha(0.5f), 0.5f), IsColor({0, 1, 1, 0.5f}));
    EXPECT_THAT(ColorUtilityHyp::ShiftHueBy(Color::Red, -0.25f), IsColor({0.5f, 0, 1, 1}));
    EXPECT_NEAR(ColorUtilityHyp::HueDifferenceToColor(Color::Blue, Color::Red), -2 / 3.0f, 1e-5f);
    std::vector<Color> colours{Color::White, Color::Gray, Color::Black, {1, 0.5f, 0.5f, 1}};
    // Greys have no hue, so raising their saturation would tint them; they stay as they are. The
    // pale red has hue 0 and becomes full red. The list is changed in place.
    ColorUtilityHyp::SetColorSaturation(colours, 1);
    EXPECT_THAT(colours,
                ElementsAre(IsColor(Color::White), IsColor(Color::Gray), IsColor(Color::Black), IsColor(Color::Red)));
}

}  // namespace
}  // namespace test
