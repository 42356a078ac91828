#pragma once

#include "publishing/china/channel_activity.h"

namespace player {

/// Stands in for the channel on a desktop. Logging in always works, a video is a short placeholder that counts as
/// watched, and there are no other ads, payments or archives.
class DesktopChannel : public engine::Object, public vantric::IChannelActivity {
public:
    /// Scripts switch it off to see what the game does without videos.
    static inline engine::PerWorld<bool> HasVideos{true};

    /// Becomes the current world's channel.
    static void Install();

    void ReciveMessageFromGame(int command, const std::string& text) override;
    bool getIntersFlag() override { return false; }
    bool getVideoFlag() override { return HasVideos; }
    bool getBigNativeFlag() override { return false; }
    bool getHiddenVideoFlag() override { return HasVideos; }
    bool isSupportExit() override { return true; }
    int requestChannelValue() override { return 0; }

    ENGINE_CLASS(DesktopChannel, engine::Object)
};

}  // namespace player
