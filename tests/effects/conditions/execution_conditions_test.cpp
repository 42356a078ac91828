/*
 * Checks conditions that decide whether an effect may run, and effects that start themselves at a
 * set moment or on a repeating delay. A condition is asked first and consumed afterwards, and only
 * consuming uses up a count or draws a new chance. Tests write the answers as a string of "y" and
 * "-", so a whole sequence is compared at once. Scoped conditions keep their count outside the
 * component, so what one test step adds can change the answers of another component.
 */
#include "effects/conditions/scope_conditions.h"
#include "effects/conditions/self_activated_effects.h"
#include "support/scene_test.h"

namespace test {
namespace {

using namespace engine;
using namespace vantric;

/// Conditions asked in turn, and scoped ones that components share.
class Conditions : public SceneTest {
protected:
    /// Asks and consumes so many times: "y" for each valid answer, "-" for the others.
    static std::string Answers(SerializableConditionBase& condition, int count) {
        std::string answers;
        // Consuming follows refused answers too, which a modulo condition needs in order to come
        // round again.
        for (int i = 0; i < count; ++i) {
            answers += condition.IsValid() ? 'y' : '-';
            condition.Consume();
        }
        return answers;
    }

    // In the format string the doubled braces become the record's own, and the innermost pair
    // takes `fields`.
    Ref<TestSerializableConditions> AddScoped(std::string_view fields) {
        return Add<TestSerializableConditions>(Format(R"("ScopeConsumableCount": {{{0}}})", fields));
    }
};

TEST_F(Conditions, EachStartsResetWhenLoadedOrCopied) {
    // Modulo 3 passes on calls 0 and 3, and modulo 0 passes on the first call only. The time
    // condition passes once because no step comes between the five questions.
    const std::pair<const char*, const char*> cases[] = {
        {R"("ExecutionConsumableCountSerializableCondition", "StartExecutionCount": 2)", "yy---"},
        {R"("ExecutionModuloCountSerializableCondition", "Modulo": 3)", "y--y-"},
        {R"("ExecutionModuloCountSerializableCondition", "Modulo": 0)", "y----"},
        {R"("ExecutionChanceSerializableCondition", "Chance": 1)", "yyyyy"},
        {R"("ExecutionTimeSinceLastCallSerializableCondition")", "y----"},
        {R"("ExecutionScopeConsumableCountSerializableCondition", "LocalCondition": {"StartExecutionCount": 3})",
         "yyy--"}};
    StepSeconds(0.2f);
    for (const auto& [record, expected] : cases) {
        const auto effect = Add<EffectConditionEventBase>(Format(R"("ConditionList": [{{"class": {0}}}])", record));
        EXPECT_EQ(Answers(*effect->ConditionList[0], 5), expected) << record;
        // The original has just been used up, so the copy gives the same answers only if it starts
        // from a fresh state.
        EXPECT_EQ(Answers(*Instantiate(effect)->ConditionList[0], 5), expected) << record;
    }
}

TEST_F(Conditions, ChanceKeepsItsAnswerUntilItIsConsumed) {
    ExecutionChanceSerializableCondition chance;
    const bool first = chance.IsValid();
    for (int i = 0; i < 20; ++i) EXPECT_EQ(chance.IsValid(), first);
    // About half of 400 draws should pass. The standard deviation is 10, so the margin of 40 is
    // four times that and a chance failure is very rare.
    EXPECT_NEAR(std::ranges::count(Answers(chance, 400), 'y'), 200, 40);
}

// Loading the third wrapper renews the count for "Gift" with its own single use. The second
// wrapper then gets one "y", not the 2 from its own local condition.
TEST_F(Conditions, AnIDSharesOneCountUntilAnotherWrapperIsInitialized) {
    auto& first = AddScoped(R"("ScopeMode": "ID", "ID": "Gift")")->ScopeConsumableCount;
    auto& second = AddScoped(R"("ScopeMode": "ID", "ID": "Gift", "UseLocalConditionForOtherModes": true,
        "LocalCondition": {"StartExecutionCount": 2})")
                       ->ScopeConsumableCount;
    EXPECT_EQ(Answers(first, 1), "y");
    Add<EffectConditionEventBase>(R"("ConditionList": [
        {"class": "ExecutionScopeConsumableCountSerializableCondition", "ScopeMode": "ID", "ID": "Gift"}])");
    EXPECT_EQ(Answers(second, 2), "y-");

    EXPECT_EQ(Answers(AddScoped(R"("ScopeMode": "Global")")->ScopeConsumableCount, 2), "y-");
    // Both uses above had emptied "Gift", and only a Global wrapper was added since. That it
    // answers again shows that a wrapper of another scope renews it too.
    EXPECT_EQ(Answers(first, 2), "y-");
}

// The stages in `life` must stay in the order of `moments`, because `now` steps through the names
// alongside them. The listener notes the stage during which it was called, so an effect that runs
// twice or at the wrong moment fails.
TEST_F(Conditions, AnEffectRunsAtItsOwnMomentAndNoOther) {
    const std::string moments[] = {"Created", "Enabled", "FirstFrame", "Disabled", "Destroyed"};
    for (const std::string& chosen : moments) {
        // Object and component both start switched off, so that creation and enabling fall into
        // separate stages.
        const auto object = Load(Format(R"({{"name": "It", "active": false, "components": [
            {{"class": "EffectConditionEventBase", "enabled": false, "ActivationTriggerType": "{0}"}}]}})",
                                        chosen));
        const auto effect = object->GetComponent<EffectConditionEventBase>();
        std::vector<std::string> ranAt;
        const std::string* now = moments;
        effect->Event.AddListener([&] { ranAt.push_back(*now); });
        const std::function<void()> life[] = {[&] { object->SetActive(true); }, [&] { effect->SetEnabled(true); },
                                              [&] { Step(); }, [&] { effect->SetEnabled(false); },
                                              [&] { DestroyImmediate(object); }};
        for (const auto& stage : life) {
            stage();
            ++now;
        }
        EXPECT_THAT(ranAt, ElementsAre(chosen));
    }
}

// A range of [1, 1] makes the delay exactly 1 second. Two calls fire twice at once, and each loop
// fires again at 1 and 2 seconds, which makes 6; the 2 seconds after disabling add nothing.
TEST_F(Conditions, RepeatedLoopsOverlapUntilTheEffectIsDisabled) {
    const auto effect = Add<RepeatedRandomTimedEffect>(R"("_loopDelayRange": [1, 1])");
    const Heard fired(effect->Event);
    effect->Execute();
    effect->Execute();
    EXPECT_EQ(fired.Count(), 2);
    StepSeconds(2.5f);
    effect->SetEnabled(false);
    StepSeconds(2);
    EXPECT_EQ(fired.Count(), 6);
}

}  // namespace
}  // namespace test
