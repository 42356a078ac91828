#pragma once

#include "engine/engine.h"
#include "publishing/china/channel_protocol.h"

namespace vantric {

/// The channel's Java side, by the names of its methods. Any call may throw.
class IChannelActivity {
public:
    /// Whoever runs the game puts one here before the first scene loads.
    static inline engine::PerWorld<std::shared_ptr<IChannelActivity>> Current;

    virtual ~IChannelActivity() = default;

    /// `command` is a number of SendAndroid.
    virtual void ReciveMessageFromGame(int command, const std::string& text) = 0;
    virtual bool getIntersFlag() = 0;
    virtual bool getVideoFlag() = 0;
    virtual bool getBigNativeFlag() = 0;
    virtual bool getHiddenVideoFlag() = 0;
    virtual bool isSupportExit() = 0;
    virtual int requestChannelValue() = 0;

    // The way back: both reach the game in the next frame.
    static void PostResult(FromAndroid type, const std::string& text = {});
    static void PostMessage(std::string json);
};

}  // namespace vantric
