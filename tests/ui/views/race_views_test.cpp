/*
 * Checks the race leaderboard and the random number label in one shared scene, driven through the
 * start and end of levels. ListedRacers stands in as the data source, so a test decides which
 * racers the board finds when a level stops. The board has two rows, A and B, whose texts start as
 * "-" to make an untouched row visible.
 */
#include "support/game_test.h"
#include "ui/views/race_leaderboard.h"
#include "ui/views/set_random_ui_number_view.h"

namespace test {
namespace {

using namespace vantric;
using RaceViews = GameTest;

/// A racer with a fixed name.
struct NamedRacer : IEntityID {
    NamedRacer(std::string name, bool isPlayer) : Name(std::move(name)), Player(isPlayer) {}
    bool IsPlayer() const override { return Player; }
    std::string GetName() const override { return Name; }

    std::string Name;
    bool Player;
};

/// Gives the racers that a test sets.
class ListedRacers : public AbstractRaceLeaderboardDataProvider {
public:
    std::vector<std::shared_ptr<const IEntityID>> Racers;

    std::vector<std::shared_ptr<const IEntityID>> GetEntityIDList() override { return Racers; }

    // The class is made known to the engine because the Board scene creates it by name.
    ENGINE_CLASS(ListedRacers, AbstractRaceLeaderboardDataProvider)
};

ENGINE_DESCRIBE(ListedRacers)

constexpr std::string_view Board = R"(
    {"name": "Board", "components": [{"class": "RectTransform"}, {"class": "Canvas"}, {"class": "ListedRacers"},
       {"class": "RaceLeaderboardManagerUI", "DataProvider": ".", "RaceLeaderboardElementUIList": ["./A", "./B"]}],
     "children": [
       {"name": "A", "components": [{"class": "RectTransform"}, {"class": "Text", "Text": "-"}, {"class": "Canvas"},
          {"class": "RaceLeaderboardElementUI", "NameText": ".", "PlayerSelectionCanvas": "."}]},
       {"name": "B", "components": [{"class": "RectTransform"}, {"class": "Text", "Text": "-"}, {"class": "Canvas"},
          {"class": "RaceLeaderboardElementUI", "NameText": ".", "PlayerSelectionCanvas": "."}]}]},
    {"name": "Number", "components": [{"class": "RectTransform"}, {"class": "MeshText"},
       {"class": "SetRandomUINumberView", "NumberText": "."}]})";

// One racer is too few for two rows, so neither is written. With three, the first two fill the
// rows in order and the third is ignored. Both a win and a loss count as a stop.
TEST_F(RaceViews, TheLeaderboardFillsAtTheStopOnlyWithARacerForEachRow) {
    LoadGame(Board);
    const auto racers = Get<ListedRacers>("/Board");
    racers->Racers = {std::make_shared<NamedRacer>("Zed", false)};
    StartLevel();
    Manager().GameWon();
    Step();
    EXPECT_EQ(Get<engine::Text>("/Board/A")->GetText(), "-");

    LeaveResult();
    StartLevel();
    // The racers are replaced after the level has started, so the names below show that the list
    // is read at the stop.
    racers->Racers = {std::make_shared<NamedRacer>("Zed", false), std::make_shared<NamedRacer>("You", true),
                      std::make_shared<NamedRacer>("Extra", false)};
    Manager().GameOver();
    Step();
    EXPECT_EQ(Get<engine::Text>("/Board/A")->GetText(), "Zed");
    EXPECT_EQ(Get<engine::Text>("/Board/B")->GetText(), "You");
    EXPECT_FALSE(Get<engine::Canvas>("/Board/A")->IsEnabled());
    // The selection canvas marks the player's row, so it is on for "You" and off for "Zed".
    EXPECT_TRUE(Get<engine::Canvas>("/Board/B")->IsEnabled());
}

TEST_F(RaceViews, EachSetupShowsANumberInItsRange) {
    LoadGame(Board);
    // The number is random, so twenty levels sample the range from 12 to 99. They can reveal a
    // value outside it but do not prove that all are inside.
    for (int level = 0; level < 20; ++level) {
        StartLevel();
        const int shown = engine::ParseInt(Get<engine::MeshText>("/Number")->GetText());
        EXPECT_GE(shown, 12);
        EXPECT_LT(shown, 100);
        Manager().GameWon();
        Step();
        LeaveResult();
    }
}

}  // namespace
}  // namespace test
