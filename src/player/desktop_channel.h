#pragma once

#include <map>

#include "publishing/china/channel_activity.h"

namespace player {

/// Stands in for the channel on a desktop. Logging in and paying always work, and no money changes hands. A video is a
/// short placeholder that counts as watched, and there are no other ads. The archives last as long as the run.
class DesktopChannel : public engine::Object, public vantric::IChannelActivity {
public:
    /// Scripts switch it off to see what the game does without videos.
    static inline engine::PerWorld<bool> HasVideos{true};

    /// The one gift code that is accepted, and what it gives.
    static constexpr std::string_view GiftCode = "GIFT";
    static constexpr int GiftCoins = 50;

    /// Becomes the current world's channel.
    static void Install();

    void ReciveMessageFromGame(int command, const std::string& text) override;
    bool getIntersFlag() override { return false; }
    bool getVideoFlag() override { return HasVideos; }
    bool getBigNativeFlag() override { return false; }
    bool getHiddenVideoFlag() override { return HasVideos; }
    bool isSupportExit() override { return true; }
    int requestChannelValue() override { return 0; }

private:
    void Pay(const std::string& product);
    /// `text` is the version, an underscore and the archive.
    void SaveArchive(const std::string& text);
    void SendArchive(const std::string& version);

    int _orderCount = 0;
    std::map<std::string, std::string> _archives;

    ENGINE_CLASS(DesktopChannel, engine::Object)
};

}  // namespace player
