/*
 * Checks the channel layer from both ends: calls on SDKManager must come out as numbered commands
 * recorded by the test channel, and JSON messages posted to the channel must come back as
 * callbacks on ChannelClient or as the actions passed to a video request. The fixture turns what
 * is heard into text appended to one string, which a delivery empties, so a test compares plain
 * strings. A test posts or calls first, then steps the scene, then reads the result.
 */
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "publishing/china/ad_event_bus.h"
#include "publishing/china/channel_client.h"
#include "publishing/china/channel_receiver.h"
#include "publishing/china/sdk_manager.h"
#include "support/scene_test.h"
#include "support/test_channel.h"

namespace test {
namespace {

using namespace vantric;
using namespace std::string_literals;
using Command = TestChannel::Command;

/// A test channel in place of the Java side, and callbacks that note what they heard.
class Channel : public SceneTest {
protected:
    /// Lets every callback note its name and arguments.
    void ListenToAll() {
        ChannelClient& client = ChannelClient::Instance();
        Listen(client.OnInitSDKSuccessful, "init");
        Listen(client.OnInitSDKFail, "init failed");
        Listen(client.OnLoginSuccess, "login");
        Listen(client.OnLoginFail, "login failed");
        Listen(client.OnLoginOut, "logout");
        Listen(client.OnSwitchAccount, "switch");
        Listen(client.OnRewardVideo, "video");
        Listen(client.OnRedeemResult, "redeem");
        Listen(client.OnPayResult, "pay");
        Listen(client.OnResourceResult, "resource");
        Listen(client.OnGameArchiveResult, "archive");
        Listen(client.OnBlockedWordsResult, "words");
    }

    template <class... Args>
    void Listen(engine::Listener<Args...>& slot, const char* name) {
        // The arguments become a JSON array after the name, so their types show as well as their
        // values: a payment notes pay[-2,"Coin1","77"], with the number bare and the texts quoted,
        // and a callback without arguments notes init[]. Appending rather than assigning means
        // that a callback run twice is seen twice.
        slot = [this, name](const Args&... args) { _heard += name + engine::ToJson(engine::Value::List{args...}); };
    }

    // Unlike Listen, this notes the bare text. The action keeps the pointer and not the
    // characters, so pass a literal or other text that outlives it.
    SDKManager::Action Note(const char* text) {
        return [this, text] { _heard += text; };
    }

    /// What the callbacks noted when the message arrived.
    std::string Deliver(std::string message) {
        TestChannel::PostMessage(std::move(message));
        Step();
        // Taking the text also clears it, so that the next delivery starts from nothing.
        return std::exchange(_heard, {});
    }

    // Members are initialized in the order of declaration, so the test channel is in place before
    // the fixture fetches the manager.
    std::shared_ptr<TestChannel> Java = TestChannel::Install();
    engine::Ref<SDKManager> Sdk = SDKManager::Instance();

private:
    std::string _heard;
};

TEST_F(Channel, EveryCommandHasItsNumberAndText) {
    // The cases share one manager and run in order. Paying while logged out sends the login
    // command instead of the payment, so that case must come before the one that sets IsLogin.
    const std::pair<std::function<void()>, Command> cases[] = {
        {[&] { Sdk->Login(); }, {1, ""}},
        {[&] { Sdk->Pay(1, "while", "logged", "out"); }, {1, ""}},
        {[&] {
             // Once IsLogin is set, Login sends nothing: this case makes two calls and expects the
             // payment alone.
             ChannelReceiver::Instance()->IsLogin = true;
             Sdk->Login();
             Sdk->Pay(6, "Coin1", "金币", "a \"few\"");
         },
         {2, R"({"Price":6,"ProductId":"Coin1","ProductName":"金币","ProductDesc":"a \"few\""})"}},
        {[&] { Sdk->ShowInters(0); }, {3, ""}},
        {[&] { Sdk->ShowBanner("0"); }, {4, "0"}},
        {[&] { Sdk->ShowReward(); }, {5, ""}},
        {[&] { Sdk->GetGift("code"); }, {6, "code"}},
        {[&] { Sdk->SetPropDeliveredComplete("order"); }, {7, "order"}},
        {[&] { Sdk->Exit(); }, {8, ""}},
        {[&] { Sdk->ShowSplash(); }, {11, ""}},
        {[&] { Sdk->QueryGameDate("v2"); }, {12, "v2"}},
        {[&] { Sdk->HidenBanner(); }, {14, ""}},
        {[&] { Sdk->ShowBigNative(); }, {19, ""}},
        {[&] { Sdk->StatCustomEvent("Won"); }, {20, "Won"}},
        {[&] { Sdk->StatCustomEvents("Coin", "100"); }, {21, "Coin 100"}},
        {[&] { Sdk->switchAccount(); }, {22, ""}},
        {[&] { Sdk->Logout(); }, {23, ""}},
        {[&] { Sdk->setGameArchive("1", "data"); }, {25, "1_data"}},
        {[&] { Sdk->getGameArchive("1"); }, {26, "1"}},
        {[&] { Sdk->getBlockedWords("word"); }, {30, "word"}},
        {[&] { Sdk->getBlockedWords(""); }, {30, "default"}},
        {[&] { Sdk->ClearGameArchive("1"); }, {31, "1"}},
        {[&] { Sdk->ShowHidenVideo(); }, {32, ""}}};
    for (const auto& [operation, command] : cases) {
        operation();
        Step();
        // The whole list is compared, so a surplus command fails as well as a wrong one.
        EXPECT_THAT(Java->TakeCommands(), ElementsAre(command));
    }
}

TEST_F(Channel, EveryResultReachesItsCallback) {
    // The type may be a number or digits in a string, and the payment's object may come as JSON
    // text. A callback that takes text gets any other value written out as JSON, so 1 is heard as
    // "1". The last four types are readable but run no callback.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"type": 0, "msg": ""})", "init[]"},
        {R"({"type": 1, "msg": ""})", "init failed[]"},
        {R"({"type": 2, "msg": ""})", "login[]"},
        {R"({"type": 3, "msg": ""})", "login failed[]"},
        {R"({"type": 5, "msg": "{\"payResult\": \"-2\", \"productId\": \"Coin1\", \"orderId\": 77}"})",
         R"(pay[-2,"Coin1","77"])"},
        {R"({"type": 6, "msg": {"propNumber": 3, "propType": "gem", "msg": "ok"}})", R"(redeem[3,"gem","ok"])"},
        {R"({"type": "7", "msg": 1})", R"(video["1"])"},
        {R"({"type": 8, "msg": "资源"})", R"(resource["资源"])"},
        {R"({"type": 9, "msg": ""})", "logout[]"},
        {R"({"type": 10, "msg": ""})", "switch[]"},
        {R"({"type": 12, "msg": {"gameArchive": 4}})", R"(archive["{\"gameArchive\":4}"])"},
        {R"({"type": 13, "msg": "True_FALSE"})", "words[true,false]"},
        {R"({"type": 4, "msg": ""})", ""},
        {R"({"type": 11, "msg": ""})", ""},
        {R"({"type": 14, "msg": ""})", ""},
        {R"({"type": -1, "msg": ""})", ""}};
    // The first round runs with no callback set, so an empty slot must be tolerated. The login
    // message in it must leave IsLogin false.
    for (const auto& [message, heard] : cases) Deliver(message);
    EXPECT_FALSE(ChannelReceiver::Instance()->IsLogin) << "nobody was listening";

    ListenToAll();
    for (const auto& [message, heard] : cases) EXPECT_EQ(Deliver(message), heard) << message;
    // The logout and switch messages come after the login in the list, and they do not clear the
    // flag.
    EXPECT_TRUE(ChannelReceiver::Instance()->IsLogin);
}

TEST_F(Channel, AMalformedMessageIsLoggedAndRunsNothing) {
    // This message would note login[] if it were accepted, so a variant of it that slips through
    // is heard.
    const std::string whole = R"({"type": 2, "msg": ""})";
    // A type must be a whole number that fits: 4294967298 is 2 to the power 32 plus 2, and cut to
    // 32 bits it would pass for a login. The s suffix keeps the zero byte and the text behind it.
    // The long runs of brackets would exhaust the stack of a parser that recurses without a limit.
    std::vector<std::string> messages = {
        "[2]",
        R"({"type": 2})",
        R"({"msg": ""})",
        R"({"type": "two", "msg": ""})",
        R"({"type": 2.0, "msg": ""})",
        R"({"type": null, "msg": ""})",
        R"({"type": 4294967298, "msg": ""})",
        R"({"type": 2, "msg": 1e999})",
        R"({"type": 2, "msg": "\ud800"})",
        R"({"type": 5, "msg": "paid"})",
        R"({"type": 5, "msg": {"payResult": "ok", "productId": "", "orderId": ""}})",
        R"({"type": 5, "msg": {"payResult": 1, "productId": ""}})",
        R"({"type": 6, "msg": {"propNumber": "3", "propType": "", "msg": ""}})",
        R"({"type": 6, "msg": {"propNumber": 4294967299, "propType": "", "msg": ""}})",
        R"({"type": 13, "msg": "true"})",
        R"({"type": 13, "msg": "true_1"})",
        "{\"type\": 2, \"msg\": \"\xC3\x28\xFF\"}",
        whole + " more",
        whole + "\0more"s,
        R"({"type": 2, "msg": )" + std::string(200'000, '[') + std::string(200'000, ']') + "}",
        R"({"type": 5, "msg": ")" + std::string(200'000, '[') + "\"}",
        R"({"msg": "", "type": ")" + std::string(2'000'000, '2') + "\"}"};
    // Adds each proper prefix, from the empty string up to the message without its closing brace.
    for (size_t size = 0; size < whole.size(); ++size) messages.push_back(whole.substr(0, size));

    ListenToAll();
    for (int count = 0; const std::string& message : messages) {
        EXPECT_EQ(Deliver(message), "") << message.substr(0, 80);
        // The count rises here and is compared again in the next line, so each message must add
        // exactly one entry in each language.
        EXPECT_EQ(Counted("A message from the channel was dropped"), ++count) << message.substr(0, 80);
        EXPECT_EQ(Counted("渠道消息无法读取，已丢弃"), count) << message.substr(0, 80);
    }
    EXPECT_FALSE(ChannelReceiver::Instance()->IsLogin);
    EXPECT_EQ(TheWorld().CaughtErrorCount(), 0);
}

TEST_F(Channel, OnlyTheExactCodePaysAndTheLastRequestGetsEveryResult) {
    // The code goes into the message as raw JSON, so the caller chooses between the number 1 and
    // the string "1".
    const auto result = [&](const std::string& code) { return Deliver(R"({"type": 7, "msg": )" + code + "}"); };
    int returns = 0;
    AdEventBus::Subscribe(ClientEventType::ReturnGame, [&] { ++returns; });

    Sdk->ShowReward(Note("paid"), Note("skipped"));
    // The actions stay in place after a result: six results in a row are answered by one request.
    for (const char* code : {R"("0")", R"("")", R"("1 ")", "1.0", "true"}) EXPECT_EQ(result(code), "skipped") << code;
    EXPECT_EQ(result(R"("1")"), "paid");

    Java->IsVideoReady = false;
    Sdk->ShowReward(Note("second"));
    // A request made with no video ready still replaces both actions. It gave none for failure, so
    // the 0 is silent and the earlier "skipped" does not return.
    EXPECT_EQ(result("1") + result("0") + result("1"), "secondsecond");
    // Nine results have arrived by now, so the event does not follow the results.
    EXPECT_EQ(returns, 1);

    // An action may ask for the next video, and so replace itself while it runs.
    Sdk->ShowHidenVideo([&, note = Note("hidden")] {
        // The stored action is replaced here while it is still running, yet its captured note is
        // called afterwards, so the running action must outlive its replacement.
        Sdk->ShowReward(Note("next"));
        note();
    });
    EXPECT_EQ(result("1"), "hidden");
    EXPECT_EQ(result("1"), "next");
}

TEST_F(Channel, AdsAreAskedForOnlyWhenReady) {
    engine::Time::SetScale(0);
    Java->IsVideoReady = Java->IsHiddenVideoReady = Java->IsBigNativeReady = Java->IsInterstitialReady = false;
    Sdk->ShowReward();
    Sdk->ShowHidenVideo();
    Sdk->ShowBigNative();
    // With the time scale at zero these delays must still run out. This one ends while nothing is
    // ready and is dropped for good.
    Sdk->ShowInters(0.1f);
    Sdk->ShowInters(0.8f);
    Sdk->ShowInters(0.8f);
    StepSeconds(0.7f);
    EXPECT_THAT(Java->TakeCommands(), IsEmpty());

    // Readiness counts when the delay ends, not when the call is made: the two requests of 0.8
    // seconds are still waiting at 0.7 and are both sent by 0.9.
    Java->IsInterstitialReady = true;
    StepSeconds(0.2f);
    EXPECT_THAT(Java->TakeCommands(), ElementsAre(Command(3, ""), Command(3, "")));
}

TEST_F(Channel, AFailingCallIsLoggedAndAnswersNo) {
    Java->ChannelValue = 7;
    EXPECT_EQ(Sdk->requestChannelValue(), 7);
    Java->IsBroken = true;
    Sdk->ShowSplash();
    EXPECT_FALSE(Sdk->IsVideoFlag());
    EXPECT_EQ(Sdk->requestChannelValue(), 0);
    // Three calls failed, and those with a result answered false and 0, not the 7 read before.
    EXPECT_EQ(Logged("A call to the channel failed: the channel is broken"), 3);
    EXPECT_EQ(Logged("调用渠道失败：the channel is broken"), 3);

    Restart();
    // The manager is fetched anew, because Sdk was taken before the restart.
    SDKManager::Instance()->Login();
    EXPECT_EQ(Logged("there is no activity"), 2);
}

TEST_F(Channel, BackAndHomeAskToExitOnAndroidAlone) {
    for (const auto platform : {engine::PlatformKind::Desktop, engine::PlatformKind::Android}) {
        engine::Device::SetPlatform(platform);
        for (const bool isDown : {true, false}) {
            engine::InputFeed::SetKey(engine::Key::Escape, isDown);
            engine::InputFeed::SetKey(engine::Key::Home, isDown);
            Step(2);
        }
    }
    // Eight key changes give two commands, one for each key on Android: press and release do not
    // both count, nor does holding a key for a second step.
    EXPECT_THAT(Java->TakeCommands(), ElementsAre(Command(8, ""), Command(8, "")));
}

}  // namespace
}  // namespace test
