#include "engine/scene/scenes.h"
#include "player/desktop_channel.h"
#include "support/click.h"

namespace test {
namespace {

using SdkTestPanels = SceneTest;

TEST_F(SdkTestPanels, AnArchiveComesBackAsSavedAndABadReplyIsAnError) {
    player::DesktopChannel::Install();
    engine::Scenes::Load("sdk-test");
    Step();
    Click("/Screen/Tabs/Other");
    for (const char* button : {"setGameArchive", "getGameArchive", "clearGameArchive", "getGameArchive"}) {
        Click(engine::Format("/Screen/Other/{0}", button));
    }
    Step();
    EXPECT_EQ(Logged("archived data"), 2);
    EXPECT_EQ(Logged("archived data存档的游戏数据/Game data to be archived"), 1);

    for (const char* reply : {"", "[1]", R"({"other": 1})"}) {
        vantric::IChannelActivity::PostResult(vantric::FromAndroid::GameArchive, reply);
    }
    Step();
    EXPECT_EQ(Logged("The archive reply cannot be read"), 3);
}

}  // namespace
}  // namespace test
