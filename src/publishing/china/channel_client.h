#pragma once

#include "publishing/china/channel_activity.h"

namespace vantric {

/// The game's end of the line to the channel: it makes the calls, and holds one callback for each kind of result.
/// The last installer wins. A plain lambda outlives whoever installed it, so it captures Refs and never `this`.
class ChannelClient : public engine::System {
public:
    engine::Listener<> OnInitSDKSuccessful;
    engine::Listener<> OnInitSDKFail;
    engine::Listener<> OnLoginSuccess;
    engine::Listener<> OnLoginFail;
    engine::Listener<> OnLoginOut;
    engine::Listener<> OnSwitchAccount;
    /// (code)
    engine::Listener<std::string> OnRewardVideo;
    /// (propNumber, propType, msg)
    engine::Listener<int, std::string, std::string> OnRedeemResult;
    /// (code, productId, orderId)
    engine::Listener<int, std::string, std::string> OnPayResult;
    engine::Listener<std::string> OnResourceResult;
    engine::Listener<std::string> OnGameArchiveResult;
    /// (reqSuccess, isContain)
    engine::Listener<bool, bool> OnBlockedWordsResult;

    static ChannelClient& Instance() { return engine::GetSystem<ChannelClient>(); }

    /// A failure is logged, and the command is lost.
    void Send(SendAndroid command, const std::string& text = {});

    /// A failure is logged, and answers false or 0.
    template <class Answer>
    Answer Ask(Answer (IChannelActivity::*query)()) {
        Answer answer{};
        Call([&](IChannelActivity& activity) { answer = (activity.*query)(); });
        return answer;
    }

private:
    void Call(const std::function<void(IChannelActivity&)>& call);

    std::shared_ptr<IChannelActivity> _activity = *IChannelActivity::Current;
};

}  // namespace vantric
