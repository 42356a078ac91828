/*
 * Builds curved tracks from levels written as text and checks where the pieces land, what they are
 * told, which faults are logged and how a runner moves along the result. In the text a line is a
 * lane and a comma parts its cells; a cell is a piece's ID with a colour after an underscore. The
 * track used here is 80 long and the runner covers 10 a second, which is where the expected places
 * and times come from. A runner is set up from the builder, so the level has to be loaded first,
 * and set up again after the ribbon changes.
 */
#include "modes/templates/curve_level_controller.h"
#include "modes/templates/curve_movement_controller.h"
#include "support/track_test.h"

namespace test {
namespace {

using namespace engine;
using namespace vantric;

/// Notes what the builder tells a piece.
class TrackPieceProbe : public Component, public ICurveColorDataSetupable, public ICurveDataSetupable {
public:
    // Both Setup calls append here, so the text also records their order: "colour 1, p 0.25 -2"
    // means the colour came first, then the ID, the share of the track and the sideways place. A
    // piece that got no colour has just the second part.
    std::string Told;

    void Setup(const GenericCurveColorData& colorData) override { Told += "colour " + colorData.ID + ", "; }
    void Setup(const std::string& id, float t, float x) override { Told += Format("{0} {1} {2}", id, t, x); }

    ENGINE_CLASS(TrackPieceProbe, Component)
};

ENGINE_DESCRIBE(TrackPieceProbe)

/// A curved track built from levels written as text, with pieces that note what they were told, and a runner when
/// a test asks.
class CurveTrack : public TrackTest {
protected:
    // The extra fields are put as they are behind others in the JSON of the controller, so they
    // must begin with a comma. The same holds for StartRunner, whose fields go to the runner
    // instead.
    void LoadLevels(const std::vector<std::string>& levels, const std::string& fields = {}) {
        LoadTrack("GenericCurveLevelController", "LevelDataSO_GenericCurve", R"({"class": "TrackPieceProbe"})", levels,
                  fields);
    }

    static std::string Told(int piece) {
        return Builder().InstanceList.at(piece)->GetComponent<TrackPieceProbe>()->Told;
    }

    GenericCurveMovementController& StartRunner(const std::string& fields = {}) {
        // An empty cell gives a level with a track but no pieces, which is enough for a runner.
        LoadLevels({Text("_")});
        Load(R"({"name": "Middle"}, {"name": "Runner", "components": [{"class": "Rigidbody", "IsKinematic": true},
            {"class": "GenericCurveMovementController", "_curveAlignedTransformCenteredPosition": "/Middle",
             "_curveAlignedTransformRotation": "/Middle")" +
             fields + "}]}");
        auto& runner = *Get<GenericCurveMovementController>("/Runner");
        runner.Setup(Builder());
        return runner;
    }

    static Vector3 RunnerPlace() { return Get<Transform>("/Runner")->Position(); }
};

// Each lane spreads its own cells from 0 to 80. Five cells lie 20 apart, so p_1_more is at 20 and
// the last p_0 at 80; three cells lie 40 apart, so p_1 in the second lane is at 40. A further
// suffix such as "_more" does not change the colour.
TEST_F(CurveTrack, EachLaneIsStretchedOverTheTrackAtEvenDistances) {
    LoadLevels({Text(R"(p_0,p_1_more,___,rock_1,p_0\n_,p_1,_)")},
               R"(, "DebugLogInvalidCharacters": true, "IgnoredCharactersList": [""],
                    "UseFixedWantedLevelDuration": false)");
    EXPECT_THAT(Places(), ElementsAre(IsAt(-2, 0), IsAt(-2, 20), IsAt(-2, 80), IsAt(2, 40)));
    EXPECT_EQ(Told(1), "colour 1, p 0.25 -2");
    // The total of 1 shows that the empty cells, "___" and "_", are not reported; the next line
    // shows that the one report is about the rock.
    EXPECT_EQ(Logged("Invalid ID"), 1);
    EXPECT_EQ(Logged(R"(Invalid ID "rock")"), 1);
    // The track's length over the runner's speed: 80 / 10 = 8 s.
    EXPECT_NEAR(Builder().TotalWantedLevelDuration, 8, 0.01f);
    EXPECT_EQ(Get<GenericCurveLevelController>("/Level")->GetTForDistance(-1), 0);
}

TEST_F(CurveTrack, AnyTextGivesALevelOrALoggedError) {
    LoadLevels({Text("_")}, R"(, "DebugLogInvalidCharacters": true)");
    BuildHostileTexts<LevelDataSerializable_GenericCurve>();
    // How many IDs are invalid depends on the texts, so the count is not compared with anything.
    Logged("Invalid ID");
}

// With one cell there is no gap to divide the track by, since the number of cells less one is 0.
// The piece goes to the start, and a lone lane to the middle.
TEST_F(CurveTrack, ASingleCellLiesInTheMiddleOfTheStart) {
    LoadLevels({Text("p_0")});
    EXPECT_THAT(Places(), ElementsAre(IsAt(0, 0)));
}

// The two faults end differently. "p" has no suffix and gives no piece, while "p_9" is still built
// but told no colour. The first piece is therefore the one at 0.5, the middle of three cells.
TEST_F(CurveTrack, AFaultyColourIsLoggedAndTheRestIsBuilt) {
    LoadLevels({Text("p,p_9,p_0")});
    EXPECT_EQ(Logged("names no colour"), 1);
    EXPECT_EQ(Logged(R"(No colour has the ID "9")"), 1);
    EXPECT_EQ(Told(0), "p 0.5 0");
    EXPECT_EQ(Told(1), "colour 0, p 1 0");
}

// A cell that ended in a carriage return once logged as "0", the carriage return unseen; a carriage return now ends
// the line, and an escape is as hidden.
TEST_F(CurveTrack, AFaultyCellIsQuotedWithItsHiddenBytesShown) {
    // The raw string leaves the escapes to the JSON reader, so the cells hold the control
    // characters themselves and the log has to turn them back into something readable.
    LoadLevels({Text(R"(p_\u0085,p_0\u001b)")});
    EXPECT_EQ(Logged(R"(No colour has the ID "\u0085".)"), 1);
    EXPECT_EQ(Logged(R"(No colour has the ID "0\x1b".)"), 1);
}

// The cell is not cut at the underscore here, so "p_0" matches no piece and "p" does. That one is
// the last of two cells and lies at the end, at 80.
TEST_F(CurveTrack, WithoutColoursTheWholeCellIsTheID) {
    LoadLevels({Text("p_0,p")}, R"(, "UseColors": false, "ColorDataList": [{"ID": ""}])");
    EXPECT_THAT(Places(), ElementsAre(IsAt(0, 80)));
}

// The piece is in the last cell, so its place gives the length of the ribbon in use: 30 with the
// level's own template, 80 once the scene's ribbon is back.
TEST_F(CurveTrack, TheScenesRibbonReturnsAfterALevelWithItsOwn) {
    WriteContent("test/short_track.json",
                 R"({"template": "@test/track", "overrides": {"./D": {"position": [0, 0, 30]}}})");
    LoadLevels({Text("_,p_0") + R"(, "Template": "@test/short_track")", Text("_,p_0")});
    EXPECT_THAT(Places(), ElementsAre(IsAt(0, 30)));
    Manager().GameWon();
    LeaveResult();
    Step();
    EXPECT_THAT(Places(), ElementsAre(IsAt(0, 80)));
    EXPECT_FALSE(Builder().LevelInstance);
}

TEST_F(CurveTrack, ATrackThatCannotBeMeasuredBuildsAndRunsNothing) {
    // The sample count is here a field of the runner; in the first case below the same name is a
    // field of the builder. Each logs the fault once, which makes the 2 at the end.
    auto& runner = StartRunner(R"(, "_sampleCount": 1)");
    StepSeconds(1);
    EXPECT_EQ(runner.DistanceCurrent(), 0);
    EXPECT_FALSE(runner.CanUpdate());
    EXPECT_EQ(Logged("The sample count is 1"), 1);

    // Two ways to have no usable track: one that is sampled too coarsely to have a length, and a
    // template that brings no ribbon. Both levels hold pieces, so an empty list of places shows
    // that the building was given up.
    const std::array<std::string, 2> cases[] = {{Text("p_0,p_0"), R"(, "_sampleCount": 1)"},
                                                {Text("p_0,p_0") + R"(, "Template": "@test/piece")", ""}};
    for (const auto& [level, fields] : cases) {
        Restart();
        LoadLevels({level}, fields);
        EXPECT_THAT(Places(), IsEmpty()) << level;
    }
    EXPECT_EQ(Logged("The sample count is 1"), 2);
    EXPECT_EQ(Logged("There is no ribbon to build the level along."), 1);
}

// The items come in pairs of an ID and a suffix. "wall" is listed for all lanes, so it takes one
// lane, the middle one, and keeps its suffix 1. "coin" stands in every lane and takes its suffixes
// from the per-lane list instead of the 9.
TEST_F(CurveTrack, ThePregeneratorWritesRowsAndLeavesTheTextWhenItCannot) {
    LevelDataSerializable_GenericCurve level;
    level.AllLanesElementIDList = {"wall"};
    level.PerLaneElementIDList = {"a", "b", "c"};
    level.PregeneratorDataString = "wall,1,coin,9";
    level.ParsePregenerator();
    // Read after the parse and by reference, because the order of the list at that point decides
    // which lane gets which suffix.
    const auto& dealt = level.PerLaneElementIDList;
    const std::string text = Format("___,coin_{0}\nwall_1,coin_{1}\n___,coin_{2}\n", dealt[0], dealt[1], dealt[2]);
    EXPECT_EQ(level.LevelDataAreaString, text);
    EXPECT_EQ(level.Data.size(), 3u);

    level.PregeneratorLaneCount = 4;
    level.ParsePregenerator();
    level.PregeneratorDataString = "wall";
    level.ParsePregenerator();
    EXPECT_EQ(Logged("an entry for each lane") + Logged("without a suffix"), 2);
    EXPECT_EQ(level.LevelDataAreaString, text);

    // What would be more than a game holds is refused before it is written.
    const std::string manyRows = Join(std::vector<std::string>(33'334, "wall,1"), ",");
    // One case each for lanes, cells and bytes. The second has 33,334 items in 3 lanes, which
    // makes 100,002 cells; the third repeats a name of 400,000 bytes in 3 lanes. The text of the
    // first, valid parse must survive them all.
    const std::tuple<int, std::string, const char*> tooLarge[] = {{100'001, "wall,1", "100001 lanes"},
                                                                  {3, manyRows, "100002 cells"},
                                                                  {3, std::string(400'000, 'w') + ",1", "bytes"}};
    for (const auto& [laneCount, items, message] : tooLarge) {
        level.PregeneratorLaneCount = laneCount;
        level.PregeneratorDataString = items;
        level.ParsePregenerator();
        EXPECT_EQ(Logged(message), 1) << message;
        EXPECT_EQ(level.LevelDataAreaString, text);
    }
}

// In 2 s at 10 a second the runner gets to 20, and a sideways move of 1 puts it at 2.5, while the
// centred transform follows along the track without the sideways part.
TEST_F(CurveTrack, TheRunnerKeepsAnEvenSpeedWithinItsLimits) {
    auto& runner = StartRunner();
    const Heard stops(runner.OnStopped);
    runner.MoveDeltaXLocal(1);
    StepSeconds(2);
    EXPECT_THAT(RunnerPlace(), IsAt(2.5f, 20));
    EXPECT_THAT(Get<Transform>("/Middle")->Position(), IsAt(0, 20));

    // Far more than enough to run back past the start, where the distance must stop at 0.
    runner.SetUnitSpeed(-100);
    StepSeconds(1);
    EXPECT_EQ(runner.DistanceCurrent(), 0);

    // After a stop the runner can still be placed at a distance, but it neither runs on nor takes
    // a sideways move: x stays at 2.5 and z at 50.
    runner.Stop();
    runner.UpdateToDistance(50);
    runner.MoveDeltaXLocal(-1);
    StepSeconds(1);
    EXPECT_THAT(RunnerPlace(), IsAt(2.5f, 50));
    EXPECT_EQ(stops.Count(), 1);
}

// Past the end at 80 the runner goes on for 1 s at full speed, 10 units, then slows evenly to 0
// over 2 s, another 10, and rests at 100. After 2 s it is halfway through the slowdown, hence the
// factor of 0.5. The second round shows that Setup clears the run-out of the first.
TEST_F(CurveTrack, TheRunnerRunsOutEquallyFarInEveryLevel) {
    auto& runner = StartRunner(R"(, "_movementTimeAfterFinishLineConstant": 1,
                                   "_movementTimeAfterFinishLineSlowdownToStop": 2)");
    const Heard ends(runner.OnReachTrackEnd);
    const Heard factors(runner.OnMovementSpeedFactorChanged);
    for (int run = 1; run <= 2; ++run) {
        // Much further than the track is long; the run-out still begins at the end of the track,
        // or the runner could not rest at 100.
        runner.UpdateToDistance(1000);
        StepSeconds(2);
        EXPECT_NEAR(factors.Values().back(), 0.5f, 0.03f);
        StepSeconds(2);
        EXPECT_EQ(ends.Count(), run);
        EXPECT_EQ(factors.Values().back(), 0);
        EXPECT_NEAR(RunnerPlace().z, 100, 0.3f);
        runner.Setup(Builder());
    }
}

// The bend at B is measured with just two points, so the ribbon's own length can differ from the
// one the runner finds. The runner must still reach the end rather than wait for a distance that
// never comes.
TEST_F(CurveTrack, TheRunnerFinishesARibbonThatMeasuresItselfCoarsely) {
    auto& runner = StartRunner();
    const Heard ends(runner.OnReachTrackEnd);
    Get<Transform>("/Track/B")->SetPosition({60, 0, 0});
    Builder().MeshGenerator->PointCount = 2;
    Builder().MeshGenerator->GenerateMesh();
    runner.Setup(Builder());
    EXPECT_TRUE(StepUntil([&] { return ends.Count() == 1; }));
}

TEST_F(CurveTrack, ALevelAtTheBoundPlaysItsFirstFrame) {
    PlayTheFirstFrameOfLevelsAtTheBound<LevelDataSerializable_GenericCurve>("GenericCurveLevelController",
                                                                            "LevelDataSO_GenericCurve");
}

}  // namespace
}  // namespace test
