/*
 * Installs the client's login and startup callbacks, then logs the player in unless that has
 * already happened. The callbacks are set at creation, so they are in place before
 * BeforeFirstFrame calls Login. They are free functions that keep the login state in
 * ChannelReceiver, and so they hold nothing of this component.
 */
#include "publishing/china/first_in.h"

#include "publishing/china/channel_client.h"
#include "publishing/china/channel_receiver.h"
#include "publishing/china/sdk_manager.h"

namespace vantric {
namespace {

using engine::Log;

void HandleLoginSuccess() {
    Log::Info("登录成功,进入游戏...");
    Log::Info("Login successful, enter the game...");
    // AcceptLogin sets the flag too, but only after this callback has returned.
    ChannelReceiver::Instance()->IsLogin = true;
}

void HandleLoginFail() {
    Log::Error("登录失败！");
    Log::Error("Login failed!");
}

void HandleInitSuccess() {
    // Only logs: the login is requested by BeforeFirstFrame and does not wait for this result.
    Log::Info("初始化成功，登录游戏");
    Log::Info("SDK Initialization succeeded. Login to the game");
}

void HandleInitFail() {
    Log::Error("SDK初始化失败！");
    Log::Error("SDK initialization failed!");
}

void HandleSwitchAccount() {
    Log::Error("切换账号成功！");
    Log::Error("Account switching succeeded");
    ChannelReceiver::Instance()->IsLogin = false;
}

void HandleLogout() {
    Log::Error("登出账号成功！");
    Log::Error("Account logout succeeded");
    ChannelReceiver::Instance()->IsLogin = false;
}

}  // namespace

ENGINE_DESCRIBE(FirstIn, ShowSplashOnStart, ShowBannerOnStart)

void FirstIn::WhenCreated() {
    ChannelClient& client = ChannelClient::Instance();
    client.OnLoginSuccess = HandleLoginSuccess;
    client.OnLoginFail = HandleLoginFail;
    client.OnInitSDKSuccessful = HandleInitSuccess;
    client.OnInitSDKFail = HandleInitFail;
    client.OnSwitchAccount = HandleSwitchAccount;
    client.OnLoginOut = HandleLogout;
}

void FirstIn::BeforeFirstFrame() {
    // When the player is already logged in, the login is skipped and this object is not kept
    // across loads. The splash and the banner depend only on their own switches.
    if (!ChannelReceiver::Instance()->IsLogin) {
        SDKManager::Instance()->Login();
        GetSceneObject().KeepAcrossLoads();
    }
    if (ShowSplashOnStart) SDKManager::Instance()->ShowSplash();
    if (ShowBannerOnStart) SDKManager::Instance()->ShowBanner("0");
}

}  // namespace vantric
