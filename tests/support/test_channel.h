#pragma once

#include "publishing/china/channel_activity.h"

namespace test {

/// The channel's Java side for tests. It answers nothing by itself: a test calls PostResult, then runs a frame.
class TestChannel : public vantric::IChannelActivity {
public:
    /// The number and the text.
    using Command = std::pair<int, std::string>;

    bool IsInterstitialReady = true;
    bool IsVideoReady = true;
    bool IsBigNativeReady = true;
    bool IsHiddenVideoReady = true;
    int ChannelValue = 0;
    /// Makes every call throw.
    bool IsBroken = false;

    /// Becomes the present world's channel; call it before anything uses the channel, and again after a Restart.
    static std::shared_ptr<TestChannel> Install();

    /// The commands since the last call.
    std::vector<Command> TakeCommands() { return std::exchange(_commands, {}); }

    void ReciveMessageFromGame(int command, const std::string& text) override;
    bool getIntersFlag() override { return UnlessBroken(IsInterstitialReady); }
    bool getVideoFlag() override { return UnlessBroken(IsVideoReady); }
    bool getBigNativeFlag() override { return UnlessBroken(IsBigNativeReady); }
    bool getHiddenVideoFlag() override { return UnlessBroken(IsHiddenVideoReady); }
    bool isSupportExit() override { return UnlessBroken(true); }
    int requestChannelValue() override { return UnlessBroken(ChannelValue); }

private:
    template <class T>
    T UnlessBroken(T value) const {
        if (IsBroken) throw std::runtime_error("the channel is broken");
        return value;
    }

    std::vector<Command> _commands;
};

}  // namespace test
