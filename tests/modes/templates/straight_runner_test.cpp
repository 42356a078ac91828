/*
 * Follows a runner level from its text to the objects in the scene. The first tests split text
 * into lanes and cells and hold its size against the limits. The StraightRunner fixture then
 * writes templates, loads a game whose level is such a text, and compares the builder's
 * InstanceList with expected names and positions; many of those tests change the data and call
 * Unsetup and Setup to build again. EndlessLanes adds a generator that puts objects past the
 * finish as the runner moves on.
 */
#include "modes/minor/tint_sprint2_level.h"
#include "modes/templates/endless_lane_generator.h"
#include "modes/templates/straight_runner_movement_controller.h"
#include "modes/templates/straight_runner_placement.h"
#include "support/game_test.h"
#include "support/hostile_texts.h"

namespace test {
namespace {

using namespace engine;
using namespace vantric;

TEST(LaneText, DropsEmptyLinesAndCellsAndTrimsNothing) {
    // The empty lines vanish, but the last line, a lone ";", still makes a lane, one without
    // cells. The space before "c" stays part of the cell.
    const auto lanes = ParseLanes("\na;;b;\n\n c,d\r\n;\n", ";,");
    ASSERT_EQ(lanes.size(), 3u);
    EXPECT_THAT(lanes[0].IDList, ElementsAre("a", "b"));
    EXPECT_THAT(lanes[1].IDList, ElementsAre(" c", "d"));
    EXPECT_THAT(lanes[2].IDList, IsEmpty());
    // Without separators the whole text is one cell.
    EXPECT_THAT(SplitCells("a;b", ""), ElementsAre("a;b"));
}

// The separators' characters were taken byte by byte: "，" split "＿" and "中", which share some of its bytes.
TEST(LaneText, ASeparatorOfSeveralBytesSplitsOnlyAtItsWholeCharacter) {
    // The second line starts and ends with single bytes that also occur inside "，". They are no
    // whole character, so they stay as cells of their own.
    const std::string text = "＿，中;é\n\xBC，\xEF";
    const auto lanes = ParseLanes(text, "，;");
    ASSERT_EQ(lanes.size(), 2u);
    EXPECT_THAT(lanes[0].IDList, ElementsAre("＿", "中", "é"));
    EXPECT_THAT(lanes[1].IDList, ElementsAre("\xBC", "\xEF"));
    EXPECT_EQ(MeasureLanes(text, "，;").Cells, 5);
    // A byte that is not valid UTF-8 still works as a separator. The literals are broken up
    // because "b" is a hex digit and would be read as part of the escape.
    EXPECT_THAT(SplitCells("a\xFF"
                           "b\xFF",
                           "\xFF"),
                ElementsAre("a", "b"));
}

// A text saved with a carriage return before each line feed made every last cell "o\r", a piece no level has.
TEST(LaneText, EveryLineEndAndAByteOrderMarkReadAlike) {
    // The last text has an empty line right behind the byte order mark. The mark has to go before
    // lines are judged, or that line would count as a third lane.
    for (const std::string text : {"a;b\nc\n", "a;b\r\nc\r\n", "a;b\rc\r", "a;b\r\n\r\nc",
                                   "\xEF\xBB\xBF"
                                   "a;b\r\nc",
                                   "\xEF\xBB\xBF\r\na;b\nc"}) {
        const auto lanes = ParseLanes(text, ";");
        ASSERT_EQ(lanes.size(), 2u) << testing::PrintToString(text);
        EXPECT_THAT(lanes[0].IDList, ElementsAre("a", "b")) << testing::PrintToString(text);
        EXPECT_THAT(lanes[1].IDList, ElementsAre("c")) << testing::PrintToString(text);
        EXPECT_EQ(MeasureLanes(text, ";").Lanes, 2) << testing::PrintToString(text);
        EXPECT_EQ(MeasureLanes(text, ";").Cells, 3) << testing::PrintToString(text);
    }
}

// One overload of MeasureLanes counts in the raw text, the other in parsed lanes. Size limits are
// only right if both agree, whatever the text looks like.
TEST(LaneText, MeasuringCountsWhatParsingMakes) {
    for (const std::string& text : HostileLevelTexts()) {
        const auto lanes = ParseLanes(text, ";,");
        const LevelSize counted = MeasureLanes(text, ";,");
        EXPECT_EQ(counted.Lanes, std::ssize(lanes)) << testing::PrintToString(text);
        EXPECT_EQ(counted.Cells, MeasureLanes(lanes).Cells) << testing::PrintToString(text);
    }
}

/// The text of `lanes` lines of `cells` cells each, every cell `cell`, as it stands in JSON.
std::string LevelText(int lanes, int cells, const std::string& separator, const std::string& cell = "_") {
    // The line break is written as a backslash and an "n", which the JSON reader turns into a line
    // feed. LevelText(2, 3, ";") gives `_;_;_\n_;_;_`.
    return Join(std::vector(lanes, Join(std::vector(cells, cell), separator)), "\\n");
}

TEST(LevelSize, EveryTextLevelThatIsMoreThanAGameHoldsIsRefusedAsItIsRead) {
    const auto text = [](const std::string& written) { return R"(, "LevelDataAreaString": ")" + written + '"'; };
    const std::string lanes = R"("class": "LevelDataSerializable_GenericRunnerLanes")";
    // Cells are summed over all lanes: 2 × 50,001 is refused although neither lane is too long.
    // Lanes given directly as "Data" are measured too. Length counts in bytes, so 500,001 times
    // "é" makes 1,000,002. The last case has lines of a lone comma, which hold no cells, so the
    // limit on lanes must catch it.
    const std::pair<std::string, std::string> cases[] = {
        {lanes + text(LevelText(1, 100'001, ";")), "100001 cells where a level has at most 100000"},
        {lanes + text(LevelText(2, 50'001, ";")), "100002 cells where"},
        {lanes + R"(, "Data": [{"IDList": [)" + LevelText(1, 100'001, ",", R"("_")") + "]}]", "100001 cells where"},
        {R"("class": "LevelDataSerializable_GenericCurve")" + text(std::string(1'000'001, 'a')),
         "1000001 bytes where a level has at most 1000000"},
        {lanes + text(Join(std::vector<std::string>(500'001, "é"), "")), "1000002 bytes where a level has at most"},
        {R"("class": "LevelDataSerializable_TintSprint2")" + text(LevelText(100'001, 1, ",", ",")),
         "100001 lanes where a level has at most 100000"}};
    for (const auto& [fields, message] : cases) {
        const Value record = ParseJson("{" + fields + "}");
        // The error has to come from reading the record, before anything converts the text to
        // lanes.
        EXPECT_THAT([&] { FromValue<std::shared_ptr<LevelDataFromTextBaseSerializable>>(record); },
                    ThrowsMessage<DataError>(HasSubstr("the level is more than a game holds: " + message)))
            << message;
    }

    // Exactly at the limits a level still loads: 100,000 cells in one lane, 100,000 lanes of one
    // cell, and one cell of 1,000,000 bytes.
    const std::string largest[] = {text(LevelText(1, 100'000, ";")), text(LevelText(100'000, 1, ";")),
                                   text(std::string(1'000'000, 'a'))};
    for (const std::string& fields : largest) {
        const auto level =
            FromValue<std::shared_ptr<LevelDataFromTextBaseSerializable>>(ParseJson("{" + lanes + fields + "}"));
        level->ConvertStringsToData();
        // The cast holds because `lanes` names this class in the record.
        EXPECT_FALSE(std::static_pointer_cast<LevelDataSerializable_GenericRunnerLanes>(level)->Data.empty());
    }
}

/// A straight level written as text, built from named stand-in pieces, with a finish line and a long floor.
class StraightRunner : public GameTest {
protected:
    /// `fields` are further ones of the builder, each with a comma in front.
    void LoadLevel(const std::string& text, const std::string& fields = {}) {
        // `text` is pasted into a JSON string, so tests write `\n` in raw literals for a new lane
        // and must escape quotes themselves.
        for (const std::string name : {"wall", "floor", "side"}) {
            WriteContent("test/" + name + ".json", R"({"name": ")" + name + R"("})");
        }
        // Deactivating a coin switches its own object off, which lets a test see it through
        // IsActiveSelf.
        WriteContent("test/coin.json", R"({"name": "coin", "components": [
            {"class": "GenericStraightRunnerObjectPositionSetController",
             "OnDeactivate": [{"target": ".", "set": "active", "args": [false]}]}]})");
        // The effect sits on a child, so the nudge shows in the position of "Model" and not in
        // that of the instance.
        WriteContent("test/nudged.json", R"({"name": "nudged", "children": [
            {"name": "Model", "components": [{"class": "GenericStraightRunnerOffsetEffect"}]}]})");
        // "coin" is listed twice, and the tests expect the first entry to win. "pit" has no
        // template: it is a known ID that builds nothing. "2" is an ID that can also be read as a
        // height.
        LoadGame(R"({"name": "Finish"}, {"name": "LongFloor"}, {"name": "Level", "components": [
            {"class": "GenericStraightRunnerLevelController", "FinishLineTransform": "/Finish",
             "LevelRootTransform": ".", "LongFloorRootTransform": "/LongFloor", "FloorTemplate": "@test/floor",
             "LevelPieceList": [
               {"ID": "coin", "Template": "@test/coin", "RequiresFloor": true}, {"ID": "coin", "Template": "@test/wall"},
               {"ID": "wall", "Template": "@test/wall"}, {"ID": "2", "Template": "@test/wall"}, {"ID": "pit"},
               {"ID": "nudged", "Template": "@test/nudged"}])" +
                     fields + R"(}, {"class": "GenericStraightRunnerObjectPositionSetMainController"}]})",
                 R"({"LevelData": [{"class": "LevelDataSO_GenericRunnerLanes", "name": "First",
                     "LevelDataSerializable": {"LevelDataAreaString": ")" +
                     text + R"("}}]})");
        StartLevel();
    }

    static GenericStraightRunnerLevelController& Builder() {
        return *Get<GenericStraightRunnerLevelController>("/Level");
    }

    /// "name x y z" of each instance.
    static std::vector<std::string> Built() {
        std::vector<std::string> lines;
        for (const auto instance : Builder().InstanceList) {
            const Vector3 at = instance->GetTransform().Position();
            lines.push_back(Format("{0} {1} {2} {3}", ReplaceAll(instance->Name(), "(Clone)", ""), at.x, at.y, at.z));
        }
        return lines;
    }
};

TEST_F(StraightRunner, ALevelIsLaidOutInLanesAndGoesAtItsEnd) {
    // Lanes are 1 apart around x = 0, and a cell is 4 long, so the wall in the fourth cell stands
    // at 3 × 4 = 12. "Coin" is unknown because case counts, while the tab before "pit" does no
    // harm.
    LoadLevel(R"(_;coin;Coin;wall\ncoin;\tpit)", R"(, "UseCheckIDSettings": true)");
    EXPECT_THAT(Built(), ElementsAre("coin -0.5 0 4", "wall -0.5 0 12", "coin 0.5 0 0"));
    // Four cells of 4 make 16, and the default offset of 20 brings the finish to 36.
    EXPECT_THAT(Get<Transform>("/Finish")->Position(), IsNear({0, 0, 36}));
    EXPECT_EQ(Logged("not found in data list"), 1);

    Builder().CheckIDLevelData(Levels().LevelDataSOSource.As<LevelDataSO_GenericRunnerLanes>());
    EXPECT_EQ(Logged(R"(IDs missing for levelDataSO First:1 IDs: "Coin")"), 1);

    Manager().GoToMenu();
    Step();
    // Going to the menu must leave neither list entries nor children behind.
    EXPECT_THAT(Built(), IsEmpty());
    EXPECT_EQ(Get<Transform>("/Level")->ChildCount(), 0);
}

TEST_F(StraightRunner, FloorsAndSideObjectsReachTheFinish) {
    // The finish is at 4 × 4 + 5 = 21. Floor tiles lie under the empty cell and the coin, which
    // requires one, but not under the pit or the wall, and go on at 16 and 20 up to the finish.
    // Side objects come in pairs at 0 and 20; the next pair at 40 would lie past it.
    LoadLevel("_;coin;pit;wall", R"(, "ShouldSpawnFloor": true, "FinishLineUnitOffsetAfterLastContent": 5,
                                     "SideObjectTemplate": "@test/side", "SideObjectSpacing": 20)");
    EXPECT_THAT(Built(), ElementsAre("floor 0 0 0", "coin 0 0 4", "floor 0 0 4", "wall 0 0 12", "floor 0 0 16",
                                     "floor 0 0 20", "side -4 0 0", "side 4 0 0", "side -4 0 20", "side 4 0 20"));
    // The long floor takes over where the last tile ends, at 20 + 4.
    EXPECT_THAT(Get<Transform>("/LongFloor")->Position(), IsNear({0, 0, 24}));
}

TEST_F(StraightRunner, TheFirstLineMayGiveHeights) {
    // The first line gives heights of -1 and 2, at 4 units each: -4 and 8. No piece is called
    // "-1", so the generic floor goes there, while height 2 gets the wall listed under the ID "2".
    // The coin stands on the second height, and the finish takes over that height too.
    LoadLevel(R"( -1 ;2\n_;coin)", R"(, "UseFirstLaneDataAsHeight": true, "SpawnHeightFloors": true,
        "UseHeightInHeightFloors": true, "GenericHeightFloorTemplate": "@test/floor")");
    for (int build = 0; build < 2; ++build) {
        EXPECT_THAT(Built(), ElementsAre("floor 0 -4 0", "wall 0 8 4", "coin 0 8 4"));
        EXPECT_THAT(Get<Transform>("/Finish")->Position(), IsNear({0, 8, 28}));
        // The second build must find the heights again. Were the first line taken out of the data
        // for good, the coin's line would now be read as heights.
        Builder().Unsetup(false);
        Builder().Setup();
    }
}

TEST_F(StraightRunner, FaultyLevelsAndSettingsAreLogged) {
    const std::string heights = R"(, "UseFirstLaneDataAsHeight": true)";
    // A spacing or cell size of 0 would never get any nearer to the finish, so these settings are
    // logged instead of placing objects without end. "pit" builds nothing, which leaves the list
    // empty if the faulty part is skipped.
    const std::array<std::string, 3> cases[] = {
        {R"(1;high\ncoin)", heights, "not a whole number"},
        {R"(1\ncoin;coin)", heights, "1 heights for 2 quants"},
        {"pit", R"(, "SideObjectTemplate": "@test/side", "SideObjectSpacing": 0)", "side objects"},
        {"pit", R"(, "ShouldSpawnFloor": true, "QuantSize": 0)", "floor tiles"}};
    for (const auto& [text, fields, error] : cases) {
        Restart();
        LoadLevel(text, fields);
        EXPECT_EQ(Logged(error), 1) << error;
        EXPECT_THAT(Built(), IsEmpty());
    }
}

TEST_F(StraightRunner, AnyTextGivesALevelOrALoggedError) {
    // The game is loaded once with all options on; after that the texts are swapped in as the
    // current level and built anew.
    LoadLevel("_",
              R"(, "ShouldSpawnFloor": true, "SpawnHeightFloors": true, "GenericHeightFloorTemplate": "@test/floor",
                     "SideObjectTemplate": "@test/side", "UseCheckIDSettings": true)");
    for (const bool hasHeights : {false, true}) {
        Builder().UseFirstLaneDataAsHeight = hasHeights;
        for (const std::string& text : HostileLevelTexts()) {
            const auto level = std::make_shared<LevelDataSerializable_GenericRunnerLanes>();
            level->LevelDataAreaString = text;
            // Text and separators have to be set before ConvertStringsToData, which makes the
            // lanes from both.
            level->SeparatorToken = ";,";
            level->ConvertStringsToData();
            Levels().CurrentLevelData = level;
            Builder().Unsetup(false);
            EXPECT_NO_THROW(Builder().Setup()) << testing::PrintToString(text);
            // Lets the objects destroyed by Unsetup go before the next text.
            Step();
        }
    }
    // Which of these errors appear depends on the texts, so they are taken from the log without
    // checking a number.
    for (const char* error : {"not a whole number", "heights for", "LevelDataArea string is empty"}) Logged(error);
}

TEST_F(StraightRunner, ATextMadeTooLargeAfterLoadingBuildsNothing) {
    LoadLevel("coin;wall");
    const auto level = Levels().CurrentLevelDataAs<LevelDataSerializable_GenericRunnerLanes>();
    // The limit was checked when the record was read; this text comes later, so the conversion has
    // to check again. It logs instead of throwing.
    level->LevelDataAreaString = Join(std::vector<std::string>(100'001, "coin"), ";");
    level->ConvertStringsToData();
    EXPECT_EQ(Logged("The level is more than a game holds: 100001 cells where a level has at most 100000."), 1);
    Builder().Unsetup(false);
    Builder().Setup();
    // The lanes of the earlier, valid text must not be built in place of the refused one.
    EXPECT_THAT(Built(), IsEmpty());
}

// A level text of ten million unknown cells logged a warning for each of them.
TEST_F(StraightRunner, ManyUnknownCellsLogAFewWarningsAndHowManyMoreThereWere) {
    // 2000 lines of two unknown cells are 4000 warnings: five are shown, and the remaining 3995
    // are summed up in one message.
    LoadLevel(Join(std::vector<std::string>(2000, "zz;zz"), "\\n"), R"(, "UseCheckIDSettings": true)");
    EXPECT_EQ(Logged("not found in data list"), 5);
    EXPECT_EQ(Counted("not found in data list"), 4000);
    EXPECT_EQ(Logged("3995 more messages like this were not shown: Level Controller - ID"), 1);
}

TEST_F(StraightRunner, ALevelOfEmptyLinesIsOnlyAFinish) {
    // Both lines are empty and make no lane, so there is no first lane to take heights from
    // either. The finish stands at the bare offset of 20.
    LoadLevel(R"(\n\n)", R"(, "UseFirstLaneDataAsHeight": true)");
    EXPECT_THAT(Get<Transform>("/Finish")->Position(), IsNear({0, 0, 20}));
}

TEST_F(StraightRunner, TakingOneOfARowDeactivatesTheRestOfThatRow) {
    LoadLevel(R"(coin;coin\ncoin\ncoin\ncoin)");
    // A copy, so the indices hold: 0 and 1 are the first lane's two coins, 2 to 4 the first coins
    // of the other lanes.
    const auto coins = Builder().InstanceList;
    // The row of coin 2 now has a dead member, which deactivating the others must pass over.
    DestroyImmediate(coins[4]);
    coins[2]->GetComponent<GenericStraightRunnerObjectPositionSetController>()->Activate();
    EXPECT_FALSE(coins[0]->IsActiveSelf());
    // This coin is in the second row, so taking one from the first leaves it alone.
    EXPECT_TRUE(coins[1]->IsActiveSelf());
    EXPECT_TRUE(coins[2]->IsActiveSelf());
    EXPECT_FALSE(coins[3]->IsActiveSelf());
}

TEST_F(StraightRunner, PiecesAreNudgedOutwards) {
    LoadLevel(R"(nudged\nnudged\nnudged)");
    // The lanes are at -1, 0 and 1, and a piece moves 0.2 away from the middle. The middle lane
    // has no outer side and goes to the right.
    const float expected[] = {-1.2f, 0.2f, 1.2f};
    for (int lane = 0; lane < 3; ++lane) {
        EXPECT_FLOAT_EQ(Builder().InstanceList[lane]->GetTransform().Child(0).Position().x, expected[lane]);
    }
}

TEST_F(StraightRunner, TheRunnerGoesForwardUntilStoppedAndSidewaysWithinItsRange) {
    const auto runner = Load(R"({"name": "Runner", "components": [{"class": "Rigidbody", "IsKinematic": true},
        {"class": "GenericStraightRunnerMovementController"}]})")
                            ->GetComponent<GenericStraightRunnerMovementController>();
    const Heard moves(runner->OnXPositionChangedNormalized);
    runner->Move(3);
    runner->Move(1);
    runner->Setup();
    // One second at 5 units a second gives z = 5, and the second after Stop must add nothing. The
    // tolerance of 0.11 leaves room for about one physics step of 0.1.
    StepSeconds(1);
    runner->Stop();
    StepSeconds(1);
    EXPECT_THAT(moves.Values(), ElementsAre(1, 0.5f));
    EXPECT_EQ(runner->PositionX(), 2);
    EXPECT_NEAR(runner->PositionZ(), 5, 0.11f);
}

/// The same level with an endless generator ahead of a runner that a test moves by hand.
class EndlessLanes : public StraightRunner {
protected:
    /// The finish is at z = 100, and the runner at 60.
    Transform& LoadGenerator(const std::string& fields = {}) {
        // One empty cell of 4 and an offset of 96 put the finish at 100.
        LoadLevel("_", R"(, "FinishLineUnitOffsetAfterLastContent": 96)");
        Load(R"({"name": "Runner", "position": [0, 0, 60]}, {"name": "Endless", "components": [
            {"class": "GenericStraightRunnerInfiniteLaneObjectGenerationController", "_sourceTransform": "/Runner",
             "_objectTemplate": "@test/wall")" +
             fields + "}]}");
        Step(2);
        return *Get<Transform>("/Endless");
    }

    void RunTo(float z) {
        Get<Transform>("/Runner")->SetPosition({0, 0, z});
        // The generator notices the runner's new place in this step.
        Step();
    }
};

TEST_F(EndlessLanes, ObjectsComeAheadAndGoBehindAlsoAfterOneWasDestroyed) {
    const Transform& objects = LoadGenerator();
    RunTo(65);
    ASSERT_EQ(objects.ChildCount(), 1);
    EXPECT_EQ(objects.Child(0).Position().z, 110);
    RunTo(66);
    ASSERT_EQ(objects.ChildCount(), 2);

    // The generator did not destroy this object itself, and the run that follows must cope with
    // the gap.
    DestroyImmediate(&objects.Child(1).GetSceneObject());
    // A jump of 59 in one step: the objects now behind the runner go and new ones come in the same
    // step, so the first one left is at 130.
    RunTo(125);
    ASSERT_EQ(objects.ChildCount(), 5);
    EXPECT_EQ(objects.Child(0).Position().z, 130);
    for (const auto object : objects.Children()) EXPECT_THAT(object->Position().x, testing::AnyOf(-2, 0, 2));
}

TEST_F(EndlessLanes, SettingsThatCannotGenerateAreRefused) {
    const std::array<std::string, 2> cases[] = {{R"(, "_objectTemplateLength": -5)", "must be more than 0"},
                                                {R"(, "_laneCount": 0)", "lane count must be at least 1"}};
    for (const auto& [fields, error] : cases) {
        Restart();
        EXPECT_EQ(LoadGenerator(fields).ChildCount(), 0) << error;
        // A refused generator must stay quiet afterwards: the error is logged once, not again in
        // later frames.
        StepSeconds(1);
        EXPECT_EQ(Logged(error), 1) << error;
    }
}

}  // namespace
}  // namespace test
