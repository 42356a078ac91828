/*
 * Runs the China edition's start, login, notice and advertising components against a test channel,
 * which records the commands they send and posts results back to them. A test adds a component
 * from JSON text, steps time, then compares the commands in order. TakeCommands empties the
 * record, so where it is called decides what the next expectation covers. Two tests stop the
 * game's clock first, to show that a delay runs in real time.
 */
#include "engine/scene/scenes.h"
#include "publishing/china/ad_manager.h"
#include "publishing/china/channel_receiver.h"
#include "publishing/china/first_in.h"
#include "publishing/china/health_tip_manager.h"
#include "publishing/china/panel_ads_ctrl.h"
#include "publishing/china/sdk_manager.h"
#include "publishing/china/show_banner.h"
#include "support/scene_test.h"
#include "support/test_channel.h"

namespace test {
namespace {

using namespace vantric;
using Command = TestChannel::Command;

const Command LogIn(1, ""), Interstitial(3, ""), Banner(4, "0"), Splash(11, ""), NoBanner(14, ""), BigNative(19, "");

/// A test channel in place of the Java side, for the edition's start and login.
class ChinaEdition : public SceneTest {
protected:
    void LoadEmptyScene() { engine::Scenes::Load(Folder().Write("empty.json", R"({"objects": []})").string()); }

    // The step lets the posted result reach the receiver before its flag is read.
    bool IsLoggedInAfter(FromAndroid result) {
        TestChannel::PostResult(result);
        Step();
        return ChannelReceiver::Instance()->IsLogin;
    }

    std::shared_ptr<TestChannel> Java = TestChannel::Install();
};

TEST_F(ChinaEdition, TheFirstSceneLogsInOnce) {
    const auto first = Add<FirstIn>(R"("ShowSplashOnStart": true, "ShowBannerOnStart": true)");
    Step();
    // Both options are on, so the splash and then the banner follow the login.
    EXPECT_THAT(Java->TakeCommands(), ElementsAre(LogIn, Splash, Banner));
    // A failure leaves the flag down and the success after it raises it, so one failed login does
    // not block the next.
    EXPECT_FALSE(IsLoggedInAfter(FromAndroid::LoginFail));
    EXPECT_TRUE(IsLoggedInAfter(FromAndroid::LoginSuccess));

    const auto second = Add<FirstIn>();
    Step();
    LoadEmptyScene();
    // The load removes the second FirstIn while the first lives on; a Ref to a destroyed object
    // tests false.
    EXPECT_TRUE(first && !second);
    EXPECT_FALSE(IsLoggedInAfter(FromAndroid::LogOut));
    EXPECT_TRUE(IsLoggedInAfter(FromAndroid::LoginSuccess));
    EXPECT_FALSE(IsLoggedInAfter(FromAndroid::onSwitchAccount));
    // Neither the second FirstIn nor the account results sent a command, so login was asked for
    // once.
    EXPECT_THAT(Java->TakeCommands(), IsEmpty());
    // These results were posted once each. Success was posted twice and is not in the list.
    for (const char* line : {"登录失败！", "Login failed!", "登出账号成功！", "Account logout succeeded",
                             "切换账号成功！", "Account switching succeeded"}) {
        EXPECT_EQ(Logged(line), 1) << line;
    }
}

TEST_F(ChinaEdition, APanelsFirstOpeningInEachRunHasNoInterstitial) {
    // The second pass expects the same as the first: the memory of an opening under "win" ends
    // with the run.
    for (int run = 0; run < 2; ++run) {
        const auto panel = Add<PanelAdsCtrl>(R"("firstTimesHide_Inter": true, "StoredName": "win", "_showInter": true,
                                                "_showBanner": true, "_showbigNative": true, "_showBanner_disable": true)");
        StepSeconds(1);
        EXPECT_THAT(Java->TakeCommands(), ElementsAre(NoBanner, Banner, NoBanner, BigNative));
        panel->SetEnabled(false);
        EXPECT_THAT(Java->TakeCommands(), ElementsAre(NoBanner, Banner));
        panel->SetEnabled(true);
        // From the second opening on the interstitial may show, between 0.75 and 0.85 seconds
        // after enabling. Earlier commands are thrown away, so the expectation covers that last
        // tenth of a second alone.
        StepSeconds(0.75f);
        Java->TakeCommands();
        StepSeconds(0.1f);
        EXPECT_THAT(Java->TakeCommands(), ElementsAre(Interstitial));
        Restart();
        Java = TestChannel::Install();
    }
}

TEST_F(ChinaEdition, APanelThatClosesWithItsSceneLeavesAWorkingFacade) {
    Add<PanelAdsCtrl>(R"("_showbigNative": true, "_showBanner_disable": true)");
    // The facade goes first, so the panel closes during the load with its SDKManager already
    // destroyed. Instance() must still give one that sends commands.
    engine::DestroyImmediate(SDKManager::Instance()->GetSceneObject());
    LoadEmptyScene();
    Java->TakeCommands();
    SDKManager::Instance()->ShowInters(0);
    Step();
    EXPECT_THAT(Java->TakeCommands(), ElementsAre(Interstitial));
}

TEST_F(ChinaEdition, TheNoVideoNoticeEndsWithItsFirstShowing) {
    Load(R"({"name": "Notice", "components": [{"class": "NoAdsCanvas", "noAdsPanel": "./Panel"}],
             "children": [{"name": "Panel", "active": false}]})");
    LoadEmptyScene();
    Java->IsVideoReady = false;
    SDKManager::Instance()->ShowReward();
    // The first showing starts at 0 seconds and the second request comes at 1. The panel is still
    // up at 2.4 and gone at 2.6, so the second request did not extend it to about 3.5.
    StepSeconds(1);
    SDKManager::Instance()->ShowReward();
    StepSeconds(1.4f);
    EXPECT_TRUE(Get("/Notice/Panel")->IsActiveSelf());
    StepSeconds(0.2f);
    EXPECT_FALSE(Get("/Notice/Panel")->IsActiveSelf());
}

TEST_F(ChinaEdition, TheBannerIsRefreshedInRealTimeWhileEnabled) {
    engine::Time::SetScale(0);
    const auto refresher = Add<ShowBanner>(R"("timeUntilNext": 1)");
    // With an interval of 1 second, 2.5 seconds hold two refreshes, each a hide and a show. The 2
    // disabled seconds add none.
    StepSeconds(2.5f);
    refresher->SetEnabled(false);
    StepSeconds(2);
    EXPECT_THAT(Java->TakeCommands(), ElementsAre(NoBanner, Banner, NoBanner, Banner));
    refresher->SetEnabled(true);
    StepSeconds(1.1f);
    EXPECT_THAT(Java->TakeCommands(), ElementsAre(NoBanner, Banner));
}

TEST_F(ChinaEdition, TheHealthNoticeIsATitleOrAPanelThatGoesInRealTime) {
    engine::Time::SetScale(0);
    const auto title = Load(R"({"name": "Title", "components": [{"class": "RectTransform"}, {"class": "Text"}]})");
    const auto panel = Load(R"({"name": "Panel"})");
    for (const bool showsPanel : {false, true}) {
        const auto notice = Add<HealthTipManager>(showsPanel ? R"("myFuncType": "页面停留")" : "");
        // The fields are filled before the first step, so the notice has both objects when its
        // time begins to run.
        notice->TitleText = title->GetComponent<engine::Text>();
        notice->heathTipPanel = panel;
        StepSeconds(1.9f);
        EXPECT_EQ(panel->IsActiveSelf(), showsPanel);
        StepSeconds(0.2f);
        EXPECT_FALSE(panel->IsActiveSelf());
        // After about 2 seconds the panel is gone in both passes, and the title is left active
        // only in the pass that does not show the panel.
        EXPECT_NE(title->IsActiveSelf(), showsPanel);
    }
}

TEST_F(ChinaEdition, EachAdEventShowsItsPlaceholder) {
    Load(R"({"name": "Ads", "components": [{"class": "ADManager", "banner": "./1", "inter": "./3", "video": "./4",
                                            "bigNative": "./5", "hidenVideo": "./6"}],
             "children": [{"name": "1"}, {"name": "3"}, {"name": "4"}, {"name": "5"}, {"name": "6"}]})");
    Step();
    // The numbers are both the event values and the names of the children. Each child is hidden
    // first, so it can only be the event that shows it, and no step is needed in between.
    for (const int number : {1, 3, 4, 5, 6}) {
        const auto placeholder = Get(engine::Format("/Ads/{0}", number));
        placeholder->SetActive(false);
        AdEventBus::Publish(static_cast<ClientEventType>(number));
        EXPECT_TRUE(placeholder->IsActiveSelf()) << number;
    }
    AdEventBus::Publish(ClientEventType::HideBanner);
    EXPECT_FALSE(Get("/Ads/1")->IsActiveSelf());
}

}  // namespace
}  // namespace test
