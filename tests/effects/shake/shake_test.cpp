/*
 * Shakes a manager that stands away from the origin and measures its offset from that resting
 * place. Presets are passed directly or found by ID through a runtime manager, and the calls come
 * from the test, an invoker or a wired event. The shared presets push steadily along one axis, so
 * offsets can be added up by hand, and whatever ends or interrupts a shake has to bring the offset
 * back to zero.
 */
#include "effects/shake/shake_manager.h"
#include "support/scene_test.h"

namespace test {
namespace {

using namespace engine;
using namespace vantric;

/// Two presets with the ID "Push", one pushing up and one right, and a manager "/Rig" that shakes by that ID.
class Shaking : public SceneTest {
protected:
    Shaking() {
        // A phase that stands at its crest makes a shake a steady push.
        for (const auto& [name, fields] : {std::pair{"up", R"("Axes": [0, 1, 0], "Duration": 1)"},
                                           {"right", R"("Axes": [1, 0, 0], "Duration": 0.5)"}}) {
            // The phase is held at 0.25 and sin(2 pi * 0.25) = 1, so with an amplitude of 1 the
            // offset equals the preset's Axes until its duration is over.
            WriteContent(Format("test/{0}.json", name),
                         Format(R"({{"class": "ShakePresetDataSO", "ShakeData": {{"ID": "Push", {0},
                "AmplitudeCurve": [[0, 1]], "FrequencyCurve": [[0, 0.25]]}}}})",
                                fields));
        }
        _manager = AddManager();
    }

    Ref<ShakeManager> AddManager() {
        return Load(R"({"name": "Rig", "position": [5, 5, 5], "components": [
            {"class": "ShakeManager", "RegisterToPool": true, "ID": "Rig", "ShakePresetDataID": "Push"}]})")
            ->GetComponent<ShakeManager>();
    }

    static Ref<ShakePresetDataSO> Preset(std::string_view name) {
        return Get<ShakePresetDataSO>(Format("@test/{0}", name));
    }
    Vector3 Offset() const { return _manager->GetTransform().Position() - Vector3{5, 5, 5}; }

    Ref<ShakeManager> _manager;
};

TEST_F(Shaking, ShakesAddUpAndEndAtRest) {
    ShakeManager::Shake("Rig", Preset("up"));
    // This call names no manager and goes to the one used last, so it has to follow the call
    // above.
    ShakeManager::ShakeLastManager(Preset("right"));
    StepSeconds(0.4f);
    // At 0.4 seconds both presets push, at 0.8 only the upward one is left because the other lasts
    // 0.5, and at 1.2 both are over.
    EXPECT_THAT(Offset(), IsNear({1, 1, 0}));
    StepSeconds(0.4f);
    EXPECT_THAT(Offset(), IsNear({0, 1, 0}));
    StepSeconds(0.4f);
    EXPECT_EQ(Offset(), Vector3::Zero);
    EXPECT_FALSE(_manager->IsShaking);
}

TEST_F(Shaking, PresetsAreFoundByIDAndUnknownNamesDoNothing) {
    // Nothing supplies presets yet, so the manager's own preset ID leads nowhere and no shake
    // starts.
    _manager->Shake();
    Add<ShakeRuntimeManager>(R"("DataManager": {"ShakePresetDataSOList": ["@test/up", "@test/right"]})");
    ShakeManager::Shake("Rig", "Unknown");
    ShakeManager::Shake("Unknown");
    EXPECT_FALSE(_manager->IsShaking);

    Add<ShakeInvoker>(R"("ManagerID": "Rig")")->Execute();
    // Both presets carry the ID "Push", and the first one listed is taken, which pushes up.
    EXPECT_THAT(Offset(), IsNear({0, 1, 0}));
    Load(R"({"name": "Wired", "components": [{"class": "EffectConditionEventBase", "Event": [
        {"target": "#ShakeManager", "call": "Shake", "args": ["Rig", "Push"]},
        {"target": "#ShakeManager", "call": "Shake", "args": ["Rig", "@test/right"]}]}]})");
    Step();
    // The ID adds a second upward push and the path adds the one to the right: (0, 2, 0) + (1, 0,
    // 0).
    EXPECT_THAT(Offset(), IsNear({1, 2, 0}));
}

TEST_F(Shaking, NoInterruptionMovesTheRestingPlace) {
    SceneObject& rig = _manager->GetSceneObject();
    _manager->Shake(Preset("up")->ShakeData);
    rig.SetActive(false);
    EXPECT_EQ(Offset(), Vector3::Zero);
    rig.SetActive(true);

    // The shake is cut off by disabling the component, once alone and once with the object
    // deactivated as well. If the shifted position were taken for the resting place on the way
    // back, the offset would stay at 1.
    for (const bool isDeactivatedToo : {false, true}) {
        _manager->Shake(Preset("up")->ShakeData);
        EXPECT_THAT(Offset(), IsNear({0, 1, 0}));
        _manager->SetEnabled(false);
        rig.SetActive(!isDeactivatedToo);
        rig.SetActive(true);
        _manager->SetEnabled(true);
        StepSeconds(1.1f);
        EXPECT_EQ(Offset(), Vector3::Zero);
    }
}

TEST_F(Shaking, ASecondManagerOfAnIDNeitherTakesNorFreesIt) {
    // The ID stays with the manager that registered first, so disabling the latecomer must not
    // clear the entry.
    AddManager()->SetEnabled(false);
    ShakeManager::Shake("Rig", Preset("up"));
    EXPECT_TRUE(_manager->IsShaking);
}

TEST_F(Shaking, TheDefaultSwingsOnceAndTwoAxesSpanTheirPlane) {
    ShakePresetData preset;
    EXPECT_NEAR(preset.GetValueForTime(0), 0, 1e-5f);
    EXPECT_LT(preset.GetValueForTime(0.3f), -0.5f);
    EXPECT_GT(preset.GetValueForTime(0.7f), 0.1f);
    for (int still = 0; still < 3; ++still) {
        preset.Axes = Vector3::One;
        preset.Axes[still] = 0;
        const Vector3 direction = preset.GetVectorValue();
        EXPECT_EQ(direction[still], 0);
        // The remainder picks the two axes that may move, 0 and 1 when still is 2. Equal parts on
        // both would tie the shake to a diagonal instead of the whole plane.
        EXPECT_NE(direction[(still + 1) % 3], direction[(still + 2) % 3]);
    }
}

}  // namespace
}  // namespace test
