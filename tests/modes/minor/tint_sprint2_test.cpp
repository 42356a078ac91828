/*
 * Loads levels of one track mode from short texts and checks where the pieces land, how they are
 * tinted and what leaving for the menu clears away. Shared track helpers do the loading and also
 * feed in odd texts and levels of the largest size.
 */
#include "modes/minor/tint_sprint2_play.h"
#include "support/track_test.h"

namespace test {
namespace {

using TintSprint2 = TrackTest;

TEST_F(TintSprint2, PiecesStandAtEvenFractionsInTheirColours) {
    LoadTrack("TintSprint2LevelController", "LevelDataSO_TintSprint2",
              R"({"class": "MeshRenderer"}, {"class": "TintSprint2Piece", "Renderers": ["."]})",
              {Text(R"(rock_0,p_1,___\n_,p_0)")});
    ASSERT_THAT(Places(), ElementsAre(IsAt(-2, 10), IsAt(2, 80)));
    const auto piece = Builder().InstanceList.front();
    EXPECT_THAT(piece->GetComponent<engine::Renderer>()->Tint, IsColor({0, 0, 1, 1}));

    Manager().GoToMenu();
    Step();
    // The reference turns false once the menu has cleared the level and a step has passed, while
    // the mesh generator outlives the pieces.
    EXPECT_FALSE(piece);
    EXPECT_TRUE(Builder().MeshGenerator);
}

TEST_F(TintSprint2, AnyTextGivesALevelOrALoggedError) {
    LoadTrack("TintSprint2LevelController", "LevelDataSO_TintSprint2", R"({"class": "TintSprint2Piece"})", {Text("_")});
    BuildHostileTexts<vantric::LevelDataSerializable_TintSprint2>();
}

TEST_F(TintSprint2, ALevelAtTheBoundPlaysItsFirstFrame) {
    PlayTheFirstFrameOfLevelsAtTheBound<vantric::LevelDataSerializable_TintSprint2>("TintSprint2LevelController",
                                                                                    "LevelDataSO_TintSprint2");
}

}  // namespace
}  // namespace test
