/*
 * Checks how HookPrefs carries a stored value into a toggle, label, slider, image or the active
 * state of its own object, and tries two small toolkit helpers. The fixture fills the store once;
 * Show then builds an element and a hook for one key and returns the element, already showing the
 * value. Later tests change the store or the element and step time, to see what polling does and
 * does not overwrite.
 */
#include "publishing/toolkit/hook_prefs.h"

#include "engine/canvas/controls.h"
#include "engine/canvas/text.h"
#include "engine/device/store.h"
#include "engine/render/sprite.h"
#include "publishing/toolkit/small_tools.h"
#include "support/scene_test.h"

namespace test {
namespace {

using namespace vantric;
using engine::Store;

/// A store that holds an int, a float, a number as text and a word, and elements that show them.
class StoredValues : public SceneTest {
protected:
    // "0.5" can be read as a number and "half" cannot. The key "absent" used below is deliberately
    // not among these.
    StoredValues() {
        Store::SetInt("int", 3);
        Store::SetFloat("float", 0.25f);
        Store::SetText("text", "0.5");
        Store::SetText("word", "half");
    }

    /// An element of class `T` with a HookPrefs of that kind.
    template <class T>
    engine::Ref<T> Show(const char* key, const char* readAs, const char* hookFields = "", const char* ownFields = "") {
        // Doubled braces become single ones in the formatted text. Extra fields are put in front
        // of "class", so a caller must end them with a comma, as in "MaxValue": 10, with the comma
        // included.
        return Load(engine::Format(R"({{"components": [{{"class": "RectTransform"}}, {{{3} "class": "{0}"}},
            {{{4} "class": "HookPrefs", "myType": "{0}", "storedKeyName": "{1}", "storedKeyType": "{2}"}}]}})",
                                   T::StaticClass().Name(), key, readAs, ownFields, hookFields))
            ->template GetComponent<T>();
    }
};

TEST_F(StoredValues, SwitchesShowWhetherTheValueMatches) {
    // An absent integer does not match 1, and inverting turns that into a match. Text is compared
    // with regard to case, so "half" does not match "Half".
    const std::tuple<const char*, const char*, const char*, bool> cases[] = {
        {"int", "Integer", R"("storedIntegerCompare": 3,)", true},
        {"absent", "Integer", R"("storedIntegerCompare": 1,)", false},
        {"absent", "Integer", R"("storedIntegerCompare": 1, "invertComparison": true,)", true},
        {"float", "Floating", R"("storedFloatCompare": 0.25,)", true},
        {"word", "String", R"("storedStringCompare": "Half",)", false}};
    for (const auto& [key, readAs, fields, isOn] : cases) {
        EXPECT_EQ(Show<engine::Toggle>(key, readAs, fields)->IsOn(), isOn) << fields;
        // The same row drives a hook that switches its own object on or off, which must agree with
        // the toggle.
        const auto hook = Add<HookPrefs>(engine::Format(
            R"({0} "myType": "SceneObject", "storedKeyName": "{1}", "storedKeyType": "{2}")", fields, key, readAs));
        EXPECT_EQ(hook->GetSceneObject().IsActiveSelf(), isOn) << fields;
    }
}

TEST_F(StoredValues, LabelsAndBarsShowTheValue) {
    const std::tuple<const char*, const char*, const char*, float> cases[] = {
        {"int", "Integer", "3", 3}, {"float", "Floating", "0.25", 0.25f}, {"text", "String", "0.5", 0.5f}};
    for (const auto& [key, readAs, text, number] : cases) {
        EXPECT_EQ(Show<engine::Text>(key, readAs)->GetText(), text);
        // The maximum is raised to 10 so that the stored 3 is within the slider's range.
        EXPECT_EQ(Show<engine::Slider>(key, readAs, "", R"("MaxValue": 10,)")->Value(), number);
    }
    // This hook is added without a slider, and the next one finds a word where it needs a number.
    // Neither raises an error, and the slider keeps its own 0.75.
    Add<HookPrefs>(R"("myType": "Slider", "storedKeyName": "word", "storedKeyType": "String")");
    EXPECT_EQ(Show<engine::Slider>("word", "String", "", R"("Value": 0.75,)")->Value(), 0.75f);
    EXPECT_EQ(Logged("is not a number"), 1);
    EXPECT_EQ(TheWorld().CaughtErrorCount(), 0);
}

TEST_F(StoredValues, AnImageIsFilledOnceItHasASprite) {
    // The stored 0.25 does not change during this test, and plain polling leaves an unchanged
    // value alone; forceUpdate lets a later poll apply it to the new sprite.
    const auto image = Show<engine::Image>("float", "Floating", R"("update": true, "forceUpdate": true,)");
    EXPECT_EQ(image->FillMethod, engine::FillMethod::None);

    WyfImageTool::SetImage(image, engine::CreateAsset<engine::Texture>(engine::Vector2Int{200, 50}));
    // A texture of 200 by 50 pixels becomes 2 by 0.5 units, at 100 pixels a unit.
    EXPECT_EQ(image->Sprite->LocalRect(), engine::Rect(0, 0, 2, 0.5f));
    StepSeconds(1.1f);
    EXPECT_NE(image->FillMethod, engine::FillMethod::None);
    EXPECT_EQ(image->Fill(), 0.25f);
}

TEST_F(StoredValues, PollingShowsChangesInScaledTime) {
    const auto once = Show<engine::Text>("int", "Integer");
    const auto polled = Show<engine::Text>("int", "Integer", R"("update": true,)");
    Store::SetInt("int", 4);
    // Two seconds pass with the clock stopped and must not count. After that 0.9 seconds are too
    // few for a poll and 1.1 are enough.
    engine::Time::SetScale(0);
    StepSeconds(2);
    engine::Time::SetScale(1);
    StepSeconds(0.9f);
    EXPECT_EQ(polled->GetText(), "3");
    StepSeconds(0.2f);
    EXPECT_EQ(polled->GetText(), "4");
    EXPECT_EQ(once->GetText(), "3");

    // The store still holds 4, so the polls find no change and leave the text that someone else
    // set.
    polled->SetText("another's");
    StepSeconds(2);
    EXPECT_EQ(polled->GetText(), "another's");
}

TEST_F(StoredValues, ARandomItemOfNothingIsTheDefault) {
    // An empty list has no item to pick, so the result is int's default, 0. A list of one can only
    // give that one.
    EXPECT_EQ(WyfListTool::GetRandomItem<int>({}), 0);
    EXPECT_EQ(WyfListTool::GetRandomItem<int>({7}), 7);
}

}  // namespace
}  // namespace test
