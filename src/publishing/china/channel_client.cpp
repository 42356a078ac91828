/*
 * Passes each call to the channel's activity through one guard, so that a standard exception is
 * logged and does not reach the game.
 */
#include "publishing/china/channel_client.h"

namespace vantric {

void ChannelClient::Send(SendAndroid command, const std::string& text) {
    Call([&](IChannelActivity& activity) { activity.ReciveMessageFromGame(static_cast<int>(command), text); });
}

void ChannelClient::Call(const std::function<void(IChannelActivity&)>& call) {
    try {
        // A missing activity takes the same logged path as a failed call, and Ask then returns its
        // untouched zero value.
        if (!_activity) throw engine::Error("there is no activity");
        call(*_activity);
    } catch (const std::exception& error) {
        engine::Log::Error(engine::Format("调用渠道失败：{0}", error.what()));
        engine::Log::Error(engine::Format("A call to the channel failed: {0}", error.what()));
    }
}

}  // namespace vantric
