#include "player/desktop_channel.h"

#include "engine/canvas/controls.h"
#include "publishing/china/channel_receiver.h"
#include "publishing/china/first_in.h"
#include "publishing/china/sdk_manager.h"
#include "support/scene_test.h"

namespace test {
namespace {

using namespace vantric;

using OnADesktop = SceneTest;

TEST_F(OnADesktop, TheGameLogsInAndAVideoBlocksInputForASecondThenPays) {
    player::DesktopChannel::Install();
    Add<FirstIn>();
    Load(R"({"name": "Canvas", "components": [{"class": "RectTransform"}, {"class": "Canvas"}], "children": [
        {"name": "Button", "components": [{"class": "RectTransform"}, {"class": "Image"}, {"class": "Button"}]}]})");
    const Heard clicks(Get<engine::Button>("/Canvas/Button")->OnClick);
    const auto click = [&] {
        Press({270, 480});
        Step();
        Release();
        Step();
    };
    Step(2);
    EXPECT_TRUE(ChannelReceiver::Instance()->IsLogin);

    int payments = 0;
    engine::Time::SetScale(0);
    SDKManager::Instance()->ShowReward([&] { ++payments; });
    click();
    StepSeconds(0.9f);
    EXPECT_EQ(clicks.Count() + payments, 0);
    StepSeconds(0.2f);
    click();
    EXPECT_EQ(payments, 1);
    EXPECT_EQ(clicks.Count(), 1);
}

}  // namespace
}  // namespace test
