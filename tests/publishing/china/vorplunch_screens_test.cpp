#include "support/click.h"
#include "support/vorplunch_test.h"

namespace test {
namespace {

/// The game with its China-edition screens, whose videos a test watches to the end.
class VorplunchScreens : public VorplunchTest {
protected:
    void FinishVideo() {
        Channel->PostResult(vantric::FromAndroid::onResult, vantric::VideoWatchedCode);
        Step();
    }
};

TEST_F(VorplunchScreens, ExactlyEnoughMoneyPaysAndOneLessAsksForAVideo) {
    GameData::SetCurrentHealthLevelValue(2);
    GameData::SetCurrentMoneyValue(499);
    Click("/Menu/Screen/Health");
    Channel->TakeCommands();
    Click("/Menu/Screen/Health");
    EXPECT_EQ(GameData::CurrentHealthLevelValue(), 3);
    EXPECT_EQ(Channel->TakeCommands().size(), 1u);

    engine::DestroyImmediate(Get("/Menu/Screen/Health"));
    FinishVideo();
    EXPECT_EQ(GameData::CurrentHealthLevelValue(), 4);
    EXPECT_EQ(GameData::CurrentMoneyValue(), 299);

    GameData::SetCurrentAtkLevelValue(49);
    GameData::SetCurrentMoneyValue(4900);
    Click("/Menu/Screen/Attack");
    Click("/Menu/Screen/Attack");
    FinishVideo();
    EXPECT_EQ(GameData::CurrentAtkLevelValue(), 50);
    EXPECT_EQ(GameData::CurrentMoneyValue(), 0);
}

TEST_F(VorplunchScreens, EachOpeningOfTheWinPanelOffersOneVideoAndBanksOnce) {
    const auto panel = Get("/Won");
    for (int opening = 0; opening < 2; ++opening) {
        GameData::SetRewardMoneyValue(10);
        panel->SetActive(true);
        Channel->TakeCommands();
        Click("/Won/Triple");
        Click("/Won/Triple");
        EXPECT_EQ(Channel->TakeCommands().size(), 1u);
        FinishVideo();
        panel->SetActive(false);
    }
    EXPECT_EQ(GameData::CurrentMoneyValue(), 60);

    engine::DestroyImmediate(panel);
    FinishVideo();
    EXPECT_EQ(GameData::RewardMoneyValue(), 90);
}

}  // namespace
}  // namespace test
