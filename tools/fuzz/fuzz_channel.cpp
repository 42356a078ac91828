// Feeds the channel's receiver a result message, as the channel posts it to "QelReceive". A message that is not
// well-formed JSON must run no callback, and no message may run more than one.
#include <cstdlib>

#include "engine/device/device.h"
#include "engine/reflect/json.h"
#include "fuzz_world.h"
#include "publishing/china/channel_client.h"
#include "publishing/china/channel_protocol.h"
#include "publishing/china/sdk_manager.h"

namespace {

using vantric::ChannelClient;

int callbackCount = 0;

void CountEveryCallback(ChannelClient& client) {
    const auto count = [](auto&&...) { ++callbackCount; };
    client.OnInitSDKSuccessful = count;
    client.OnInitSDKFail = count;
    client.OnLoginSuccess = count;
    client.OnLoginFail = count;
    client.OnLoginOut = count;
    client.OnSwitchAccount = count;
    client.OnRedeemResult = count;
    client.OnPayResult = count;
    client.OnResourceResult = count;
    client.OnGameArchiveResult = count;
    client.OnBlockedWordsResult = count;
}

bool IsJson(std::string_view text) {
    try {
        engine::ParseJson(text);
        return true;
    } catch (const engine::Error&) {
        return false;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input = fuzz::AsText(data, size);
    fuzz::FuzzWorld world;
    vantric::SDKManager::Instance();
    CountEveryCallback(ChannelClient::Instance());
    // The manager's own video actions stand behind this one.
    vantric::SDKManager::Instance()->ShowReward([] { ++callbackCount; }, [] { ++callbackCount; });
    callbackCount = 0;

    engine::Device::PostMessage(vantric::ChannelReceiverName, "recieveMessageFromAndroid", std::string(input));
    world.Step();
    if (callbackCount > 1 || (callbackCount > 0 && !IsJson(input))) std::abort();
    return 0;
}
