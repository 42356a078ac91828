#include "core/flow/level_unlock_content.h"
#include "support/scene_test.h"

namespace test {
namespace {

using namespace vantric;

/// Experience controllers with thresholds from a list.
class Experience : public SceneTest {
protected:
    engine::Ref<ExperienceLevelController> AddWithThresholds(std::string_view thresholds) {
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
    controller->AddExperience(100);
    controller->AddExperience(5);
    EXPECT_THAT(levels.Values(), ElementsAre(0, 1, 2, 3, 4));

    Restart();
    EXPECT_EQ(AddWithThresholds("[10, 20, 30]")->CurrentExperienceFactor(), 0.5f);
}

TEST_F(Experience, AThresholdBelowOneEndsTheLevels) {
    const auto controller = AddWithThresholds("[10, 0]");
    controller->AddExperience(50);
    EXPECT_EQ(controller->CurrentLevelIndex(), 1);
    EXPECT_EQ(controller->CurrentExperienceFactor(), 0);
}

}  // namespace
}  // namespace test
