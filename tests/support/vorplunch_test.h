#pragma once

#include "engine/scene/scenes.h"
#include "modes/vorplunch/vorplunch_game_data_manager.h"
#include "modes/vorplunch/vorplunch_monster_growth.h"
#include "support/game_test.h"
#include "support/test_channel.h"

namespace test {

/// The shipped game's own scene, past its health notice, on the test channel.
class VorplunchTest : public GameTest {
protected:
    using GameData = vantric::VorplunchGameDataManager;

    VorplunchTest() {
        engine::Scenes::Load("vorplunch");
        Step();
        Get("/HealthNotice")->SetActive(false);
    }

    /// Plays a level that has the monster, an empty street and these objects. The monster's first frame has run.
    void Play(std::string_view objects = {}, int levelIndex = 1) {
        WriteContent("test/level.json", engine::Format(R"({{"template": "@vorplunch/level/base", "children": [
            {{"template": "@vorplunch/city/avenue"}}{0}{1}]}})",
                                                       objects.empty() ? "" : ", ", objects));
        Levels().LevelDataManager = engine::FromValue<engine::Ref<vantric::LevelDataManager>>(
            engine::ParseJson(
                R"({"LevelData": [{"class": "LevelDataTemplateSO", "LevelData": {"Template": "@test/level"}}]})"),
            engine::PathResolver());
        Levels().SetCurrentLevelIndex(levelIndex);
        Manager().GoToSetup();
        Step();
        Growth = engine::FindFirst<vantric::Vorplunch_MonsterGrowth>();
    }

    void Feed(int people) const {
        for (int i = 0; i < people; ++i) Growth->GetBigger(vantric::Vorplunch_MonsterGrowth::PersonEaten);
    }

    int Count() const { return Growth->AmountOfHumnasEaten; }

    std::shared_ptr<TestChannel> Channel = TestChannel::Install();
    engine::Ref<vantric::Vorplunch_MonsterGrowth> Growth;
};

}  // namespace test
