/*
 * Loads small scenes whose components are wired to one another by name, sets off a relay or an
 * effect, and checks which objects or components end up enabled. Each test builds its own scene
 * through the fixture, so the order of components in the text and the moment of the first frame
 * decide what runs. The results of the list tests are read as a string of child names, which shows
 * both the selection and its size.
 */
#include "effects/conditions/event_relays.h"
#include "effects/conditions/switch_effects.h"
#include "support/scene_test.h"

namespace test {
namespace {

using namespace vantric;

/// Switch effects over three children, and which of them end up active.
class WiredEffects : public SceneTest {
protected:
    /// The components, on an object with the children A, B (inactive) and C.
    void LoadOverThree(std::string_view components) {
        Load(engine::Format(R"({{"name": "Top", "components": [{0}],
            "children": [{{"name": "A"}}, {{"name": "B", "active": false}}, {{"name": "C"}}]}})",
                            components));
    }

    // Joins the names of the active children in child order. Each name is one letter, so the
    // length of the result is also the number of active children.
    static std::string ActiveChildren() {
        std::string names;
        for (const auto child : Get<engine::Transform>("/Top")->Children()) {
            if (child->GetSceneObject().IsActiveSelf()) names += child->GetSceneObject().Name();
        }
        return names;
    }
};

TEST_F(WiredEffects, ARelayedMomentTogglesEachObjectThatIsLeft) {
    LoadOverThree(R"({"class": "ObjectActivateEffect", "SceneObjectList": ["./C", "./A", "./B"]},
        {"class": "StringConditionEventEffect", "AcceptableStringList": ["A"],
         "BypassEvent": [{"target": ".", "call": "ToggleActive"}]},
        {"class": "LifecycleEventRelay", "OnFirstFrameEvent": [
            {"target": ".", "call": "Trigger", "args": ["a"]}, {"target": ".", "call": "Trigger", "args": ["A"]}]})");
    // C goes before the first frame, so its entry in the list is already dead when the relay
    // fires.
    engine::DestroyImmediate(Get("/Top/C"));
    Step(2);
    // A went off and B came on, so exactly one toggle ran. Had "a" been accepted as well as "A",
    // the second toggle would have undone the first and left "A".
    EXPECT_EQ(ActiveChildren(), "B");
}

TEST_F(WiredEffects, TheEnableEffectActsOnItsListAndNotOnItself) {
    LoadOverThree(R"({"class": "BehaviourEnableEffect", "BehaviourList": ["#BoolEventEffect"]},
        {"class": "BoolEventEffect", "OnFalse": [{"target": "#BehaviourEnableEffect", "call": "SetEnabled", "args": [false]}]})");
    // OnFalse calls SetEnabled on the enable effect, which passes the false on to the
    // BoolEventEffect in its list.
    Get<BoolEventEffect>("/Top")->Trigger(false);
    EXPECT_FALSE(Get<BoolEventEffect>("/Top")->IsEnabled());
    EXPECT_TRUE(Get<BehaviourEnableEffect>("/Top")->IsEnabled());
}

TEST_F(WiredEffects, RandomPicksLeaveTheAskedNumberActive) {
    LoadOverThree(R"({"class": "EnableRandomObjectCount", "CountToEnable": [2, 2], "ObjectList": ["./A", "./B", "./C"]},
        {"class": "EnableRandomObject", "SceneObjectList": ["./A", "./B", "./C"]})");
    // The range [2, 2] fixes the count, so only the choice of objects is random. It has already
    // been applied by the time loading ends.
    EXPECT_EQ(ActiveChildren().size(), 2u);
    const auto picker = Get<EnableRandomObject>("/Top");
    picker->Execute();
    EXPECT_EQ(ActiveChildren(), picker->EnabledObject->Name());
}

TEST_F(WiredEffects, RandomPicksPassOverADestroyedObject) {
    LoadOverThree(R"({"class": "EnableRandomObjectCount", "CountToEnable": [2, 2], "ObjectList": ["./A", "./B", "./C"]},
        {"class": "EnableRandomObject", "SceneObjectList": ["./A", "./B", "./C"]})");
    engine::DestroyImmediate(Get("/Top/C"));
    const auto counter = Get<EnableRandomObjectCount>("/Top");
    // Switching off and on makes the component pick again, now with two live objects for a count
    // of two, so the outcome is certain.
    counter->SetEnabled(false);
    counter->SetEnabled(true);
    EXPECT_EQ(ActiveChildren(), "AB");
    const auto picker = Get<EnableRandomObject>("/Top");
    for (int pick = 0; pick < 8; ++pick) {
        picker->Execute();
        // A pick may come up empty. EnabledObject is then null and no child may stay active, so
        // both outcomes are accepted.
        EXPECT_EQ(ActiveChildren(), picker->EnabledObject ? picker->EnabledObject->Name() : "");
    }
}

TEST_F(WiredEffects, ADispatchWithoutAReceiverDisablesItself) {
    EXPECT_FALSE(Add<OnVisibleChangeDispatch>()->IsEnabled());
}

}  // namespace
}  // namespace test
