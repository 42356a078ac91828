/*
 * Checks developer options from single properties up to the menu, and then a grid of tap codes.
 * The menu tests open one feature with properties given as JSON and click its rows by path. They
 * compare three places that can differ: the property, the text of its row and the component it
 * writes to by name. Whether Listen has been called decides if an edit reaches that component.
 */
#include "engine/device/screen.h"
#include "support/click.h"
#include "ui/devoptions/developer_options_bridges.h"
#include "ui/devoptions/developer_options_controller.h"
#include "ui/devoptions/developer_options_rows.h"

namespace test {
namespace {

using namespace vantric;
using engine::Ref;

TEST(DeveloperProperties, OnlySetValueKeepsToTheRange) {
    DevOpsLimitedVector3 property;
    // On z the minimum lies above the maximum, which shows that the minimum is tested first: 2 is
    // below 5 and becomes 5, while 12 passes that test and is cut to 1.
    property.MinimumValue = {0, 0, 5};
    property.MaximumValue = {10, 10, 1};
    property.DefaultValue = {99, 99, 99};
    property.SetValue({-3, 4.5f, 2});
    EXPECT_EQ(property.CurrentValue, engine::Vector3(0, 4.5f, 5));
    property.ResetToDefault();
    const TypedValue outOfRange = property.GetCurrentValueAsObject();
    property.SetValue({12, 12, 12});
    EXPECT_EQ(property.CurrentValue, engine::Vector3(10, 10, 1));
    // The 99s come back unchanged, as neither defaults nor values given as objects are held to the
    // limits.
    property.SetCurrentValueFromObject(outOfRange);
    EXPECT_EQ(property.CurrentValue, property.DefaultValue);
}

TEST(DeveloperProperties, RefuseValuesOfAnotherType) {
    DevOpsFloat number;
    // The 3 is an int, which a float property refuses rather than converts. An empty value is
    // refused too, though a text property takes it as empty text.
    EXPECT_THROW(number.SetCurrentValueFromObject(TypedValue(3)), engine::Error);
    EXPECT_THROW(number.SetCurrentValueFromObject({}), engine::Error);
    EXPECT_EQ(number.CurrentValue, 0);
    DevOpsString text;
    text.SetValue("old");
    text.SetCurrentValueFromObject({});
    EXPECT_EQ(text.CurrentValue, "");
}

/// The gallery's menu, open at "/Menu", with the one feature "Game".
class DeveloperMenu : public SceneTest {
protected:
    void Open(std::string_view properties) {
        Load(engine::Format(R"({{"name": "Menu", "template": "@interface-gallery/developer/menu", "components": [
            {{"class": "DeveloperOptionsController", "View": ".",
              "Data": {{"FeatureList": [{{"ID": "Game", "PropertyList": [{0}]}}]}}}},
            {{"class": "DeveloperOptionsReflectionValueChangeController"}}]}})",
                            properties));
        DeveloperOptionsController::Instance()->SetVisible(true);
    }

    void Listen() { Add<DeveloperOptionsFeatureBridgeControllerTest>(R"("FeatureID": "Game")"); }
    static void ClickInPage(const std::string& path) { Click("/Menu/Pages/Game/" + path); }

    template <class Property>
    static Property& Find(std::string_view id) {
        const auto feature = DeveloperOptionsController::Instance()->Data->GetFeatureByID("Game");
        return dynamic_cast<Property&>(*feature->GetPropertyByID(id));
    }

    static constexpr std::string_view Lives = R"({"class": "DevOpsLimitedInt", "ID": "Lives", "CurrentValue": 3,
        "DefaultValue": 3, "MinimumValue": 2, "MaximumValue": 10, "UseReflection": true,
        "ReflectionNamesList": ["DeveloperOptionsReflectionValueChangeTest", "Value"]})";
};

TEST_F(DeveloperMenu, EditsReachComponentsOnlyOnceTheFeatureHasHadAListener) {
    const auto target = Add<DeveloperOptionsReflectionValueChangeTest>();
    Open(Lives);
    ClickInPage("Lives/Slider");
    EXPECT_EQ(Find<DevOpsLimitedInt>("Lives").CurrentValue, 6);
    EXPECT_EQ(target->Value, 0);

    Listen();
    ClickInPage("Lives/Reset");
    ClickInPage("Lives/Reset");
    // The slider edit came before the listener and is not reported. The second reset goes from 3
    // to 3, which is no change.
    EXPECT_EQ(Logged("On property ID changed \"Lives\""), 1);
    EXPECT_EQ(Logged("Value changed to 3"), 1);
}

TEST_F(DeveloperMenu, TheRestoreBridgePutsBackPropertiesButNotRowsOrComponents) {
    const auto target = Add<DeveloperOptionsReflectionValueChangeTest>();
    Open(Lives);
    Listen();
    const auto bridge = Add<DeveloperOptionsFeatureValueRestoreBridge>();
    ClickInPage("Lives/Slider");
    // Disabling the bridge is what restores. The property goes back to 3, while the row and the
    // component keep the 6 of the edit.
    bridge->SetEnabled(false);
    EXPECT_EQ(Find<DevOpsLimitedInt>("Lives").CurrentValue, 3);
    EXPECT_EQ(Get<engine::Text>("/Menu/Pages/Game/Lives/Value")->GetText(), "6");
    EXPECT_EQ(target->Value, 6);
}

TEST_F(DeveloperMenu, AColourEditIsQuietAndAKindWithoutARowIsLeftOut) {
    Open(R"({"class": "DevOpsString", "ID": "Name"}, null,
            {"class": "DevOpsColor", "ID": "Sky", "CurrentValue": "#FF000080", "DefaultValue": "#0000FF80"})");
    Listen();
    EXPECT_EQ(Logged("Prefab not found in ViewDataMappingController for property type DevOpsString"), 1);
    EXPECT_LT(Find<DevOpsColor>("Sky").CurrentValue.a, 1);
    ClickInPage("Sky/Reset");
    // The default has an alpha of 80 hex, yet a reset through the row leaves an opaque colour.
    EXPECT_EQ(Find<DevOpsColor>("Sky").CurrentValue, engine::Color::Blue);
    EXPECT_EQ(Logged("On property ID changed"), 0);
}

TEST_F(DeveloperMenu, AWriteThatCannotBeMadeIsLoggedUnlessThereIsNoSuchComponent) {
    const auto target = Add<DeveloperOptionsReflectionValueChangeTest>();
    Open(R"({"class": "DevOpsBool", "ID": "Flag", "UseReflection": true})");
    Listen();
    const std::string name = target->GetClass().Name();
    // FPSCounter is a real class, but no object here has one, so it is passed over like the
    // unknown name. The other lists are incomplete, name an unknown member, or offer a bool to a
    // number.
    const std::pair<std::vector<std::string>, int> cases[] = {
        {{"NoSuchClass", "Value"}, 0}, {{"FPSCounter", "FPS"}, 0}, {{}, 1}, {{name}, 1},
        {{name, "Missing"}, 1},        {{name, "Value"}, 1}};
    for (const auto& [names, errors] : cases) {
        // The log grows from case to case, so each is judged by the difference.
        const int before = Logged("Writing a developer option");
        Find<DevOpsBool>("Flag").ReflectionNamesList = names;
        ClickInPage("Flag/Toggle");
        EXPECT_EQ(Logged("Writing a developer option") - before, errors) << engine::Join(names, ".");
    }
    EXPECT_EQ(target->Value, 0);
}

using TapCodes = SceneTest;

TEST_F(TapCodes, AdvanceSideBySideAndAWrongTapNeverBeginsANewAttempt) {
    engine::Screen::Resize({1080, 1920});
    const auto grid = Add<InputGridUnlockController>(R"("CodeDataList": [{"ID": "Empty"},
        {"ID": "Long", "CodeCoordinateList": [[2, 0], [2, 0], [1, 2]], "LockType": "Toggle"},
        {"ID": "Short", "CodeCoordinateList": [[2, 0], [1, 2]]}])");
    Heard unlocked(grid->OnIDUnlocked);
    const auto tap = [&](std::initializer_list<engine::Vector2> points) {
        for (const engine::Vector2 point : points) {
            Press(point);
            Step(2);
            Release();
            Step();
        }
    };
    // With three columns of 360 and three rows of 640, this is cell [2, 0], and the next point is
    // cell [1, 2].
    const engine::Vector2 corner{1079, 0};
    const engine::Vector2 top{540, 1919};
    tap({corner, corner, top});
    EXPECT_TRUE(grid->CodeDataList[1].IsUnlocked);
    // Long fails at the third corner. Short fails at the second, which does not count as a new
    // first tap, so it begins again with the third and is completed by the top.
    tap({corner, corner, corner, top});
    // An x of 1080 is just off the screen and counts as a wrong tap: were it ignored, Short would
    // unlock here.
    tap({corner, {1080, 0}, top});
    // Long is a toggle, so entering it again locks it.
    tap({corner, corner, top});
    EXPECT_FALSE(grid->CodeDataList[1].IsUnlocked);
    grid->CanTrackInput = false;
    tap({corner, top});
    EXPECT_THAT(unlocked.Values(), ElementsAre("Long", "Short", "Long"));
}

}  // namespace
}  // namespace test
