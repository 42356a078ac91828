/*
 * Checks how experience turns into levels, how progress is stored and how odd stored values are
 * read. Controllers are built with a list of thresholds, one per level, and read the store when
 * they are created.
 */
#include "core/flow/level_unlock_content.h"
#include "engine/device/store.h"
#include "support/scene_test.h"

namespace test {
namespace {

using namespace vantric;

/// Experience controllers with thresholds from a list.
class Experience : public SceneTest {
protected:
    engine::Ref<ExperienceLevelController> AddWithThresholds(std::string_view thresholds) {
        // The thresholds are JSON text put in at {0}; doubled braces stand for single ones.
        return Add<ExperienceLevelController>(engine::Format(
            R"("DataManager": {{"class": "ExperienceLevelDataManagerSOList", "ExperienceLevelThresholdsList": {0}}})",
            thresholds));
    }
};

TEST_F(Experience, TheSurplusCarriesOverAndEveryGainIsStored) {
    const auto controller = AddWithThresholds("[10, 20, 30]");
    const auto unlocks = Add<LevelUnlockContentController>();
    unlocks->ExperienceLevelController = controller;
    const Heard levels(unlocks->OnExperienceLevelChanged);
    Step();
    // 100 pays 10, 20 and 30, then 30 again, as the last threshold repeats past the list. That
    // reaches level 4 with 10 left.
    controller->AddExperience(100);
    controller->AddExperience(5);
    EXPECT_THAT(levels.Values(), ElementsAre(0, 1, 2, 3, 4));

    Restart();
    // The later 5 raised the 10 to 15, and 15 of 30 is 0.5. The new controller can know this from
    // the store alone.
    EXPECT_EQ(AddWithThresholds("[10, 20, 30]")->CurrentExperienceFactor(), 0.5f);
}

TEST_F(Experience, StoredProgressIsReadWithinWhatTheLevelsReach) {
    struct Case {
        int StoredLevel;
        int StoredExperience;
        int Level;
        int Experience;
    };
    const int least = std::numeric_limits<int>::min();
    const int most = std::numeric_limits<int>::max();
    // A negative amount may lower the experience any way; it never reaches the threshold of its level.
    const Case cases[] = {{least, most, 0, 9}, {-1, 10, 0, 9}, {1, 20, 1, 19}, {most, least, most, least}};
    for (const auto& [storedLevel, storedExperience, level, experience] : cases) {
        engine::Store::SetInt(ExperienceLevelController::PPKEY_LEVEL, storedLevel);
        engine::Store::SetInt(ExperienceLevelController::PPKEY_EXPERIENCE, storedExperience);
        const auto controller = AddWithThresholds("[10, 20, 30]");
        EXPECT_EQ(controller->CurrentLevelIndex(), level) << storedLevel;
        EXPECT_EQ(controller->CurrentExperience(), experience) << storedExperience;
        const Heard levels(controller->OnCurrentLevelChanged);
        // Adding nothing would still raise the level if the experience read had reached its
        // threshold.
        controller->AddExperience(0);
        EXPECT_EQ(levels.Count(), 0) << storedLevel << " " << storedExperience;
        engine::DestroyImmediate(controller->GetSceneObject());
    }
}

TEST_F(Experience, AThresholdBelowOneEndsTheLevels) {
    // 50 pays the 10 and reaches level 1 with 40 left. A threshold of 0 could be paid without end,
    // so the climb stops there and the factor is 0.
    const auto controller = AddWithThresholds("[10, 0]");
    controller->AddExperience(50);
    EXPECT_EQ(controller->CurrentLevelIndex(), 1);
    EXPECT_EQ(controller->CurrentExperienceFactor(), 0);
}

}  // namespace
}  // namespace test
