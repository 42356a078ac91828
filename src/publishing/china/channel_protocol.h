#pragma once

// The numbers that cross to and from the channel's Java side. They and their spelling are the channel's.
namespace vantric {

/// Commands. The game sends only those for which SDKManager has an operation; the others are reserved.
enum class SendAndroid {
    InitSDK = 0,
    Login = 1,
    Pay = 2,
    ShowInterVideo = 3,
    BannerAD = 4,
    ShowRewardedVideo = 5,
    Gift = 6,
    payOK = 7,
    Exit = 8,
    ShowSplash = 11,
    queryGameData = 12,
    OpenMoment = 13,
    HideBanner = 14,
    getBigNativeFlag = 15,
    hideBigNative = 16,
    checkBigNative = 17,
    OpenMoreGame = 18,
    showBigNative = 19,
    StatCustomEvent = 20,
    StatCustomEvents = 21,
    switchAccount = 22,
    onLogout = 23,
    StatRegisterEvent = 24,
    setGameArchive = 25,
    getGameArchive = 26,
    showNativeInters = 27,
    setVibrator = 28,
    requestChannelValue = 29,
    getBlockedWords = 30,
    ClearGameArchive = 31,
    showHiddenVido = 32,
};

/// Types of result.
enum class FromAndroid {
    InitSDKSuccessful = 0,
    InitSDKFail = 1,
    LoginSuccess = 2,
    LoginFail = 3,
    Exit = 4,
    PayResult = 5,
    onRedeemResult = 6,
    onResult = 7,
    onResourceResult = 8,
    LogOut = 9,
    onSwitchAccount = 10,
    GameArchive = 12,
    OnSelectResult = 13,
};

/// The name of the scene object to which results are sent.
inline constexpr const char* ChannelReceiverName = "QelReceive";
/// The text of an `onResult` whose video was watched to its end.
inline constexpr const char* VideoWatchedCode = "1";

}  // namespace vantric
