/*
 * Packs a result as the JSON record that ChannelReceiver reads, and posts it to the receiver's
 * object by name.
 */
#include "publishing/china/channel_activity.h"

#include "engine/device/device.h"
#include "engine/reflect/json.h"

namespace vantric {

void IChannelActivity::PostResult(FromAndroid type, const std::string& text) {
    PostMessage(engine::ToJson(engine::Value::Record{{"type", static_cast<int>(type)}, {"msg", text}}));
}

void IChannelActivity::PostMessage(std::string json) {
    // The method is named by a string, which must match the spelling that ChannelReceiver
    // describes.
    engine::Device::PostMessage(ChannelReceiverName, "recieveMessageFromAndroid", std::move(json));
}

}  // namespace vantric
