/*
 * Checks grid levels at two scales. Grids writes small levels as text, with pieces made for the
 * purpose, and checks how the text fills the grid and how a swipe carries the player through it.
 * GridScene loads the real scene instead and looks at the picture: for each level and window size
 * it goes from the menu to an end panel and compares the screen rectangles of buttons and board.
 * In the text a line is a lane and a semicolon parts its cells, and coordinates are given as lane,
 * then cell.
 */
#include "engine/canvas/controls.h"
#include "engine/canvas/image.h"
#include "engine/device/screen.h"
#include "engine/scene/scenes.h"
#include "modes/templates/grid_player_starter.h"
#include "support/click.h"
#include "support/game_test.h"
#include "support/looks.h"

namespace test {
namespace {

using namespace engine;
using namespace vantric;

/// A grid level written as text, with walls, tiles, a start, a bare piece and a two-cell piece, and a player that
/// swipes through it.
class Grids : public GameTest {
protected:
    // The templates have to be written before LoadGame, whose piece list refers to them. The text
    // goes into a JSON string, so a line break must arrive here as a backslash and an n, which is
    // why the plain C++ strings below write it with two backslashes.
    void LoadLevel(const std::string& text) {
        WriteContent("test/wall.json", R"({"name": "wall", "layer": "Obstacle", "components": [
            {"class": "GridInteractElement", "GridElementTypeID": "Wall"},
            {"class": "BoxCollider", "IsTrigger": true, "Center": [0, 0.5, 0], "Size": [0.5, 1, 0.5]}]})");
        WriteContent("test/tile.json", R"({"name": "tile", "components": [
            {"class": "GridInteractElement", "GridElementTypeID": "Tile"}]})");
        WriteContent("test/start.json", R"({"name": "start", "components": [
            {"class": "GridInteractElement", "GridElementTypeID": "Start"}]})");
        WriteContent("test/bare.json", R"({"name": "bare"})");
        // The tail claims the next cell of the lane by its offset [0, 1]. Its own position of 4
        // along z matches the distance between cells, so it also stands where its cell is.
        WriteContent("test/long.json", R"({"name": "long", "components": [
            {"class": "GridInteractElement", "GridElementTypeID": "Tile", "IsMultipleBlockElement": true,
             "BlocksToOverride": [{"GridElementComponent": "./Tail", "ElementCordinateOffset": [0, 1]}]}],
            "children": [{"name": "Tail", "position": [0, 0, 4], "components": [
              {"class": "GridInteractElement", "GridElementTypeID": "Tail"}]}]})");
        LoadGame(
            R"({"name": "Swipes", "components": [{"class": "SwipeGestureRecognizer"}]},
            {"name": "Level", "components": [
              {"class": "GenericGridLevelController", "LevelRootTransform": ".", "UseCheckIDSettings": true,
               "LevelPieceList": [{"ID": "#", "Template": "@test/wall"}, {"ID": "o", "Template": "@test/tile"},
                 {"ID": "S", "Template": "@test/start"}, {"ID": "b", "Template": "@test/bare"},
                 {"ID": "L", "Template": "@test/long"}]}]},
            {"name": "Player", "components": [{"class": "Rigidbody", "IsKinematic": true},
              {"class": "GenericGridMovementController"},
              {"class": "GenericGridPlayerController", "_obstacleLayer": ["Obstacle"]}]},
            {"name": "Starter", "components": [{"class": "GridPlayerStarter", "Player": "/Player"}]})",
            R"({"LevelData": [{"class": "LevelDataSO_GenericRunnerLanes", "LevelDataSerializable": {"LevelDataAreaString": ")" +
                text + R"("}}]})");
        StartLevel();
    }

    static GenericGridLevelController& Builder() { return *Get<GenericGridLevelController>("/Level"); }
    static GenericGridPlayerController& Player() { return *Get<GenericGridPlayerController>("/Player"); }

    static std::string TypeAt(Vector2Int at) {
        const auto element = Builder().Grid.At(at);
        return element ? element->GridElementTypeID : "-";
    }

    /// The seconds after `start` at which each element of the grid was told that the player passed.
    std::vector<float> told;
    // The start is copied into each listener, while the object itself is captured by pointer; the
    // times land in its list in the order of the events.
    void HearInteractions(float start) {
        for (const auto& element : Builder().FindAllTilesOfType("Tile")) {
            element->OnInteractEvent.AddListener([this, start] { told.push_back(Time::Now() - start); });
        }
    }
};

// The longest lane sets the cell count to 5, so the second lane, with four cells, is empty at its
// end. The piece "b" has no grid element and leaves its cell empty too. The unknown "x" gives
// nothing, and its cell belongs to the tail of the "L" before it.
TEST_F(Grids, LinesBecomeRowsAndMultiBlockElementsFillTheirCells) {
    LoadLevel(R"(S;o;L;x;o\nb;o;o;o\n#;#;#;#;#)");
    EXPECT_EQ(Builder().Grid.LaneCount(), 3);
    EXPECT_EQ(Builder().Grid.CellCount(), 5);
    EXPECT_EQ(Builder().FindMaxGridHeight(), 5);
    EXPECT_EQ(TypeAt({1, 4}), "-");
    EXPECT_EQ(TypeAt({1, 0}), "-");
    // The raw string needs its own delimiter, because the message contains a bracket followed by a
    // quote, which would end a plain one.
    EXPECT_EQ(Logged(R"~(Grid element "bare(Clone)" has no GridElementBase component)~"), 1);
    EXPECT_EQ(Logged(R"(Level Controller - ID "x" not found in data list)"), 1);

    // The lanes are 1 apart and centred on 0, so three of them lie at -1, 0 and 1; the cells are 4
    // apart, so the fifth is at 16.
    EXPECT_THAT(Builder().Grid.At({0, 0})->GetTransform().Position(), IsNear({-1, 0, 0}));
    EXPECT_THAT(Builder().Grid.At({2, 4})->GetTransform().Position(), IsNear({1, 0, 16}));
    EXPECT_EQ(TypeAt({0, 2}), "Tile");
    EXPECT_EQ(TypeAt({0, 3}), "Tail");
    EXPECT_EQ(Builder().Grid.At({0, 3})->ElementCordinate, (Vector2Int{0, 3}));
    const auto tiles = Builder().FindAllTilesOfType("Tile");
    // The head of the long piece counts as a tile: three in the first lane, at 1, 2 and 4, and
    // three in the second. They are listed lane by lane, and by cell within a lane.
    ASSERT_EQ(tiles.size(), 6u);
    EXPECT_EQ(tiles[1]->ElementCordinate, (Vector2Int{0, 2}));
    EXPECT_EQ(tiles[2]->ElementCordinate, (Vector2Int{0, 4}));
}

// A ragged text spans lanes times its longest lane, which is far more cells than it has.
TEST_F(Grids, AFarSpreadTextTakesRoomOnlyForWhatItHolds) {
    // A full table would need 100,000 times 100,000 slots, ten thousand million. The first lane
    // has "S", 99,998 unknown cells and an "o", which puts the tile in the last cell; the other
    // lanes hold nothing.
    constexpr int count = 100'000;
    std::string text = "S;";
    for (int cell = 2; cell < count; ++cell) text += "x;";
    text += "o";
    for (int lane = 1; lane < count; ++lane) text += "\\n;";
    LoadLevel(text);
    EXPECT_EQ(Builder().Grid.LaneCount(), count);
    EXPECT_EQ(Builder().Grid.CellCount(), count);
    EXPECT_EQ(TypeAt({0, count - 1}), "Tile");
    EXPECT_EQ(TypeAt({count - 1, count - 1}), "-");
    EXPECT_EQ(Builder().FindAllTilesOfType("Tile").size(), 1u);
}

// The wall is in cell 4, so the player stops in cell 3, at z = 12. Three cells take 0.6 s, 0.2 s
// each, which is why the stop is looked for between 0.58 s and 0.63 s.
TEST_F(Grids, ASwipeSlidesToTheCellBeforeTheObstacleTellingEachElementInTurn) {
    LoadLevel(R"(#;#;#;#;#\nS;o;_;o;#\n#;#;#;#;#)");
    EXPECT_EQ(Player().PlayerCurrentCoordinates(), (Vector2Int{1, 0}));
    HearInteractions(Time::Now());
    Heard<> stopped(Get<GenericGridMovementController>("/Player")->OnMovementStop);

    Player().OnSwipeCallback(SwipeDirection::Right);
    EXPECT_EQ(Player().CurrentPlayerState(), GridPlayerStateEnum::Moving);
    Player().OnSwipeCallback(SwipeDirection::Left);  // dropped
    StepSeconds(0.58f);
    EXPECT_EQ(stopped.Count(), 0);
    StepSeconds(0.05f);
    EXPECT_EQ(stopped.Count(), 1);
    EXPECT_THAT(Player().GetTransform().Position(), IsNear({0, 0, 12}));
    // The empty slot between is passed over, and the two tiles are told at 0 and 0.4 s.
    EXPECT_THAT(told, ElementsAre(testing::FloatNear(0, 0.02f), testing::FloatNear(0.4f, 0.02f)));

    // The player turns idle only some time after the movement stops, and a swipe is dropped while
    // it is still moving, so the next one has to wait for this.
    StepSeconds(0.2f);
    EXPECT_EQ(Player().CurrentPlayerState(), GridPlayerStateEnum::Idle);
    EXPECT_EQ(Player().PlayerCurrentCoordinates(), (Vector2Int{1, 3}));

    // Against the wall in the next cell: no way, a move of no time, and the coordinates stay.
    Player().OnSwipeCallback(SwipeDirection::Right);
    Step();
    EXPECT_EQ(stopped.Count(), 2);
    StepSeconds(0.2f);
    EXPECT_EQ(Player().CurrentPlayerState(), GridPlayerStateEnum::Idle);
    EXPECT_EQ(Player().PlayerCurrentCoordinates(), (Vector2Int{1, 3}));
}

// There is no wall to stop a slide to the right and no lane to the side, so neither swipe may even
// change the state. Setting the state it already has must not raise the event either.
TEST_F(Grids, ASwipeWithNoObstacleInReachIsIgnored) {
    LoadLevel(R"(S;o;o)");
    Heard<> changed(Player().OnStateChanged);
    Player().OnSwipeCallback(SwipeDirection::Right);
    Player().OnSwipeCallback(SwipeDirection::Up);
    EXPECT_EQ(changed.Count(), 0);
    Player().SetCurrentPlayerState(GridPlayerStateEnum::Idle);
    EXPECT_EQ(changed.Count(), 0);

    Player().SetCanMove(false);
    // This level has a wall to slide to, so it is the ban on moving that keeps the player idle,
    // and not the lack of an obstacle.
    LoadLevel(R"(S;o;#)");
    Player().SetCanMove(false);
    Player().OnSwipeCallback(SwipeDirection::Right);
    EXPECT_EQ(Player().CurrentPlayerState(), GridPlayerStateEnum::Idle);
}

TEST_F(Grids, AnyTextGivesALevelOrALoggedError) {
    // Chosen for their edges: a start between walls, a start alone, cells and lanes with nothing
    // in them, long pieces that claim each other's cells and one past the end, lanes of unequal
    // length, and a lane with no wall. Two of them have no start for the player.
    const std::string texts[] = {"#;S;#", "S", ";;;\\n\\n", "L;L;L", "#\\n#;#;#;S\\n", "S;_;_;o"};
    for (const std::string& text : texts) {
        LoadLevel(text);
        for (const auto dir : {SwipeDirection::Up, SwipeDirection::Down, SwipeDirection::Right, SwipeDirection::Left}) {
            Player().OnSwipeCallback(dir);
            StepSeconds(0.5f);
        }
        // Counts errors that were thrown and caught during the frames. Messages in the log are
        // allowed here, whatever they say.
        EXPECT_EQ(TheWorld().CaughtErrorCount(), 0) << text;
        Logged("");
        Restart();
    }
}

/// The grid's own scene: a menu, its levels, and the panels that end them.
class GridScene : public GameTest {
protected:
    GridScene() {
        Scenes::Load("grid");
        Step();
    }

    /// The menu, with the board of the level that its button starts.
    void OpenMenu(int levelIndex) {
        // The index has to be set before the menu opens, as the menu shows the board of the
        // current level.
        Levels().SetCurrentLevelIndex(levelIndex);
        Manager().GoToMenu();
        Step();
    }

    /// Plays the menu's level and ends it at once, with the monster on the goal, until the panel's button shows.
    void Finish(bool isWon) {
        Click("/Game/Screens/Menu/Play");
        // The level must be in play before it can be ended, so the click alone is not enough.
        ASSERT_TRUE(StepUntil([] { return Manager().IsInGameplay(); }, 5));
        const auto goal = Get<GenericGridLevelController>("/Level")->FindAllTilesOfType("Goal").at(0);
        // Puts the monster where a finished level would leave it, so that the overlap is measured
        // against its place at the end and not at the start.
        Get<Transform>("/Player")->SetPosition(goal->GetTransform().Position());
        isWon ? Manager().GameWon() : Manager().GameOver();
        const char* panel = isWon ? "/Game/Screens/Won" : "/Game/Screens/Lost";
        ASSERT_TRUE(StepUntil([&] { return Get(panel)->IsActiveInHierarchy(); }, 120));
        // Lets the panel come to rest, since its buttons are measured where they stand on the
        // screen.
        Step(30);
    }

    /// The board's cells and the monster that a shown button covers, as "button over cell".
    static std::vector<std::string> ButtonsOverTheBoard() {
        // The cells and the monster are collected once and then compared with each button. The
        // result names both sides, so a failed check prints which button covers what.
        std::vector<Ref<Component>> board;
        for (const auto& cell : FindAll<GridElementBase>()) board.push_back(cell);
        board.push_back(Get<GenericGridPlayerController>("/Player"));
        std::vector<std::string> overlaps;
        for (const auto& button : FindAll<Button>()) {
            const Rect place = OnScreen(*button->GetComponent<Image>());
            for (const auto& part : board) {
                if (!Overlap(place, OnScreen(*part))) continue;
                overlaps.push_back(button->GetSceneObject().Path() + " over " + part->GetSceneObject().Path());
            }
        }
        return overlaps;
    }

    /// The board's cells that stand partly off the screen.
    static std::vector<std::string> CellsOffTheScreen() {
        const Rect screen{0, 0, float(Screen::Width()), float(Screen::Height())};
        std::vector<std::string> cells;
        for (const auto& cell : FindAll<GridElementBase>()) {
            const Rect place = OnScreen(*cell);
            // The edges belong to the screen: a cell that just touches one is still inside.
            const bool isInside = place.x >= screen.x && place.y >= screen.y && place.Max().x <= screen.Max().x &&
                                  place.Max().y <= screen.Max().y;
            if (!isInside) cells.push_back(cell->GetSceneObject().Path());
        }
        return cells;
    }
};

TEST_F(GridScene, EveryLevelsBoardStaysInSightAndClearOfTheMenusAndTheEndPanelsButtons) {
    const int levelCount = static_cast<int>(Levels().LevelDataManager->LevelData.size());
    for (const Vector2Int size : WindowSizes) {
        Screen::Resize(size);
        for (int level = 0; level < levelCount; ++level) {
            // The menu is opened again for each ending, because Finish leaves the game on a panel.
            // The menu's own checks come before Finish, while its buttons are still shown.
            for (const char* panel : {"won", "lost"}) {
                const auto where = [&](std::string_view screen) {
                    return testing::Message()
                           << "level " << level << " " << screen << " at " << size.x << "x" << size.y;
                };
                OpenMenu(level);
                EXPECT_THAT(ButtonsOverTheBoard(), IsEmpty()) << where("menu");
                EXPECT_THAT(CellsOffTheScreen(), IsEmpty()) << where("menu");
                // Compares the text of the panel's name; comparing the two pointers would depend
                // on where the literals are stored.
                Finish(panel == std::string_view("won"));
                EXPECT_THAT(ButtonsOverTheBoard(), IsEmpty()) << where(panel);
                EXPECT_THAT(CellsOffTheScreen(), IsEmpty()) << where(panel);
            }
        }
    }
}

}  // namespace
}  // namespace test
