/*
 * Loads scenes whose JSON text describes one stat controller, then drives its stats and checks the
 * clamped values, the events raised and the scene changes wired to them. StatEvents listens from
 * its construction on, so events raised while the scene loads are missing from its counts. Those
 * first events show through their wiring instead, which renames the object.
 */
#include "modes/rotaboss/rotaboss_stat_entity_controller.h"
#include "support/scene_test.h"

namespace test {
namespace {

using namespace vantric;
using StatEntity = SceneTest;
using Stat = RotaBossStatEntityController::Stat;

/// Counts a stat's events as "changed", "reduced" and "lost", and what the code event carried.
struct StatEvents {
    explicit StatEvents(Stat& stat)
        : changed(stat.OnValueChanged),
          reduced(stat.OnValueReduced),
          lost(stat.OnAllValueLost),
          current(stat.OnCurrentValueChanged) {}

    std::string Counts() const { return engine::Format("{0} {1} {2}", changed.Count(), reduced.Count(), lost.Count()); }

    Heard<> changed;
    Heard<> reduced;
    Heard<> lost;
    // Holds the new value first; the second number stays at 5 for a stat that starts at 5,
    // whatever the change.
    Heard<float, float> current;
};

// Doubled braces come out of Format as single ones, while {0} takes one or more comma-separated
// stat records as finished JSON.
engine::Ref<RotaBossStatEntityController> EntityWith(SceneTest& test, std::string_view stats) {
    return test
        .Load(engine::Format(R"({{"name": "Entity", "components": [
        {{"class": "RotaBossStatEntityController", "_statList": [{0}]}}]}})",
                             stats))
        ->GetComponent<RotaBossStatEntityController>();
}

TEST_F(StatEntity, StartsAtItsInitialValueAndClampsEveryChange) {
    Load(R"({"name": "Counter", "components": [{"class": "RotaBossStatEntityController", "_statList": [
        {"_id": "Stamina", "_initialValue": 5,
         "OnAllValueLost": [{"target": "/Counter", "set": "name", "args": ["Lost"]}]}]}]})");
    const auto entity = Get<RotaBossStatEntityController>("/Counter");
    Stat& stat = *entity->GetStatByID("Stamina");
    EXPECT_EQ(stat.CurrentValue(), 5);
    StatEvents events(stat);
    // Pairs of offset and expected value, applied in turn from 5: 5 - 2 = 3, 3 + 10 is capped at
    // 5, 5 - 7 stops at 0, and 0 - 1 stays there.
    const std::pair<float, float> offsets[] = {{-2, 3}, {10, 5}, {-7, 0}, {-1, 0}};
    for (const auto& [offset, value] : offsets) {
        stat.OffsetCurrentValue(offset);
        EXPECT_EQ(stat.CurrentValue(), value) << offset;
    }
    // Each offset counts as a change, even one that leaves the value at 0. Just the step from 5 to
    // 3 is a reduction: the two that end at 0 raise the lost event instead, the second time from
    // an already empty stat.
    EXPECT_EQ(events.Counts(), "4 1 2");
    EXPECT_THAT(events.current.Values(),
                ElementsAre(std::tuple(3, 5), std::tuple(5, 5), std::tuple(0, 5), std::tuple(0, 5)));
    // The reference was taken before the wiring renamed the object, so it still reaches it.
    EXPECT_EQ(entity->GetSceneObject().Name(), "Lost");
    EXPECT_FALSE(stat.HasValue());
    EXPECT_FALSE(entity->GetStatByID("Satisfaction"));
}

TEST_F(StatEntity, CreationRaisesTheFirstEventsForSceneWiring) {
    Load(R"({"name": "Counter", "components": [{"class": "RotaBossStatEntityController", "_statList": [
        {"_id": "Health", "_initialValue": 0,
         "OnAllValueLost": [{"target": "/Counter", "set": "name", "args": ["Empty"]}]}]}]})");
    // A stat that starts at 0 is lost as soon as it is created, so the object has its new name
    // before the test touches it.
    EXPECT_TRUE(Get("/Empty"));
    Stat& stat = *Get<RotaBossStatEntityController>("/Empty")->GetStatByID("Health");
    stat.SetCurrentValue(0.5f);
    // With an initial value of 0 a plain division would give no usable number, so the percentage
    // has to read 0.
    EXPECT_EQ(stat.CurrentPercentage(), 0);
}

TEST_F(StatEntity, ALockedStatOnlyGrows) {
    const auto entity = EntityWith(*this, R"({"_id": "Health", "_initialValue": 3, "_canChangeValue": false,
        "_clampType": "MinMax", "_maxValue": 10})");
    Stat& stat = *entity->GetStatByID("Health");
    StatEvents events(stat);
    stat.OffsetCurrentValue(-1);
    EXPECT_EQ(events.Counts(), "0 0 0");
    // The lock refuses a direct set even upwards and within the maximum of 10; a positive offset
    // still gets through below.
    stat.SetCurrentValue(8);
    EXPECT_EQ(stat.CurrentValue(), 3);
    stat.OffsetCurrentValue(1);
    EXPECT_EQ(stat.CurrentValue(), 4);
    EXPECT_EQ(events.Counts(), "1 0 0");
    stat.SetCanChangeValue(true);
    stat.LoseAllValue();
    EXPECT_EQ(stat.CurrentValue(), 0);
}

TEST_F(StatEntity, EachClampTypeKeepsItsBounds) {
    // clamp, initial, min, max, set to, expected
    const std::tuple<std::string, float, float, float, float, float> cases[] = {
        {"InitialMax", 2, 0, 10, 0, 2}, {"InitialMax", 2, 0, 10, 12, 10}, {"MinMax", 2, 1, 10, 0, 1},
        {"MinMax", 2, 1, 10, 7, 7},     {"MinInitial", 2, -3, 10, 7, 2},  {"MinInitial", 2, -3, 10, -5, -3}};
    for (const auto& [clamp, initial, min, max, value, expected] : cases) {
        // The text is complete after this Format, so EntityWith inserts it as it is.
        const auto entity = EntityWith(*this, engine::Format(R"({{"_id": "S", "_clampType": "{0}",
            "_initialValue": {1}, "_minValue": {2}, "_maxValue": {3}}})",
                                                             clamp, initial, min, max));
        Stat& stat = *entity->GetStatByID("S");
        stat.SetCurrentValue(value);
        EXPECT_EQ(stat.CurrentValue(), expected) << clamp << " " << value;
        // Every pass loads an object of the same name, so the old one goes at once.
        engine::DestroyImmediate(entity->GetSceneObject());
    }
}

TEST_F(StatEntity, BulkOperationsReachEveryStat) {
    const auto entity = EntityWith(*this, R"({"_id": "A", "_initialValue": 4}, {"_id": "B", "_initialValue": 8},
        {"_id": "A", "_initialValue": 1})");
    EXPECT_EQ(Logged("A second stat with the ID A"), 1);
    entity->LoseInitialValuePercentageOnAllStats(0.25f);
    // The lookup finds the first A, not the duplicate: 4 - 0.25 x 4 = 3. B goes from 8 to 6, which
    // is 0.75 of its initial value.
    EXPECT_EQ(entity->GetStatByID("A")->CurrentValue(), 3);
    EXPECT_EQ(entity->GetStatByID("B")->CurrentValue(), 6);
    EXPECT_EQ(entity->GetStatByID("B")->CurrentPercentage(), 0.75f);
    entity->LoseAllValueOnAllStats();
    EXPECT_EQ(entity->GetStatByID("A")->CurrentValue(), 0);
    EXPECT_EQ(entity->GetStatByID("B")->CurrentValue(), 0);
}

}  // namespace
}  // namespace test
