/*
 * Works the SDK test scene by its buttons and judges it by its log, its coin count and the
 * commands it sends. The archive test runs against the desktop channel, which answers the requests
 * itself; the payment test uses the recording channel and posts the replies by hand. Replies are
 * posted in a batch and take effect in the step that follows.
 */
#include "publishing/china/sdk_test_panels.h"
#include "engine/scene/scenes.h"
#include "player/desktop_channel.h"
#include "publishing/china/channel_receiver.h"
#include "support/click.h"
#include "support/test_channel.h"

namespace test {
namespace {

using SdkTestPanels = SceneTest;

TEST_F(SdkTestPanels, AnArchiveComesBackAsSavedAndABadReplyIsAnError) {
    player::DesktopChannel::Install();
    engine::Scenes::Load("sdk-test");
    Step();
    Click("/Screen/Tabs/Other");
    // The order matters: the first read finds what was just saved, and the second comes after the
    // clearing. Both reads are logged, but only one shows the saved text.
    for (const char* button : {"setGameArchive", "getGameArchive", "clearGameArchive", "getGameArchive"}) {
        Click(engine::Format("/Screen/Other/{0}", button));
    }
    Step();
    EXPECT_EQ(Logged("archived data"), 2);
    EXPECT_EQ(Logged("archived data\"存档的游戏数据/Game data to be archived\""), 1);

    // Not JSON, JSON that is no object, and an object without the expected entry: each must log
    // one error in each language.
    for (const char* reply : {"", "[1]", R"({"other": 1})"}) {
        vantric::IChannelActivity::PostResult(vantric::FromAndroid::GameArchive, reply);
    }
    Step();
    EXPECT_EQ(Logged("存档回复无法读取") + Logged("The archive reply cannot be read"), 3 + 3);
}

TEST_F(SdkTestPanels, PaymentsAndGiftsCountCoinsAndConfirmDelivery) {
    using vantric::FromAndroid;
    using Command = TestChannel::Command;
    const auto java = TestChannel::Install();
    engine::Scenes::Load("sdk-test");
    Step();
    vantric::ChannelReceiver::Instance()->IsLogin = true;
    Click("/Screen/Tabs/Pay");
    java->TakeCommands();

    Click("/Screen/Pay/ExchangeButton");
    Click("/Screen/Pay/PayCoin5");
    EXPECT_THAT(
        java->TakeCommands(),
        ElementsAre(Command(2, R"({"Price":5,"ProductId":"Coin5","ProductName":"default","ProductDesc":"default"})")))
        << "an empty code is not sent";

    // Code 0 is a success. Coin5 adds 5 coins; Gem adds none, yet its delivery is confirmed like
    // the other. Codes 1 and 2 confirm nothing.
    for (const char* receipt : {R"({"payResult": 0, "productId": "Coin5", "orderId": "A"})",
                                R"({"payResult": 0, "productId": "Gem", "orderId": "B"})",
                                R"({"payResult": 1, "productId": "Coin1", "orderId": "C"})",
                                R"({"payResult": 2, "productId": "Coin1", "orderId": "D"})"}) {
        vantric::IChannelActivity::PostResult(FromAndroid::PayResult, receipt);
    }
    for (const char* gift : {R"({"propNumber": 50, "propType": "golds", "msg": "success"})",
                             R"({"propNumber": 7, "propType": "gems", "msg": "success"})",
                             R"({"propNumber": 9, "propType": "golds", "msg": "used"})"}) {
        vantric::IChannelActivity::PostResult(FromAndroid::onRedeemResult, gift);
    }
    Step();
    // 5 from the payment and 50 from the golds gift; the gems and the used code add no coins.
    EXPECT_EQ(Get<vantric::PayPanel>("/Screen/Pay")->CoinCount, 55);
    EXPECT_THAT(java->TakeCommands(), ElementsAre(Command(7, "A"), Command(7, "B")));
    EXPECT_EQ(Logged("Payment successful") + Logged("Payment failed") + Logged("道具下放成功") + Logged("道具下放失败"),
              2 + 1 + 2 + 1);
}

}  // namespace
}  // namespace test
