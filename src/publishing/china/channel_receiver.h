#pragma once

#include "engine/engine.h"
#include "publishing/china/channel_protocol.h"

namespace vantric {

/// Takes the channel's results and hands them to the client's callbacks. It also holds the login state.
class ChannelReceiver : public engine::Component {
public:
    bool IsLogin = false;
    /// Nothing reads it.
    bool IsShowLogin = false;

    /// The receiver on the object "QelReceive", which is made when the scene has none.
    static engine::Ref<ChannelReceiver> Instance();

    /// Takes {"type": ..., "msg": ...}. What cannot be read in full is logged and dropped.
    void recieveMessageFromAndroid(const std::string& message);

private:
    /// A result that has been read and not yet acted on; empty when it is to be ignored.
    using Effect = std::function<void()>;

    // Both throw for a malformed text, and change nothing.
    Effect ReadMessage(const std::string& message);
    Effect ReadResult(FromAndroid type, const std::string& text);

    void AcceptLogin();

    static inline engine::Ref<ChannelReceiver> _instance;

    ENGINE_CLASS(ChannelReceiver, engine::Component)
};

}  // namespace vantric
