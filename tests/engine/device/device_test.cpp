/*
 * Checks messages posted to objects by name, the wall clock, the language taken from a locale, and
 * the record of haptics. Posted messages wait in a queue for a later frame, so one posted while
 * another is handled arrives a frame after it.
 */
#include "engine/device/device.h"

#include "engine/device/haptics.h"
#include "support/scene_test.h"

namespace test {
namespace {

using namespace engine;
using namespace std::chrono_literals;

/// Notes its messages, and posts some more to itself.
class Mailbox : public Component {
public:
    std::vector<std::string> Received;

    void Take(const std::string& text) {
        Received.push_back(Format("{0} in {1}", text, Time::FrameCount()));
        if (text == "early") Device::PostMessage("Mailbox", "Take", "answer");
    }

private:
    void BeforeFirstFrame() override { Device::PostMessage("Mailbox", "Take", "starting"); }

    ENGINE_CLASS(Mailbox, Component)
};
ENGINE_DESCRIBE(Mailbox, Take)

using TheDevice = SceneTest;

TEST_F(TheDevice, MessagesArriveInOrderOnALaterFrame) {
    const auto mailbox = Add<Mailbox>();
    Device::PostMessage("Nobody", "Take", "lost");
    Device::PostMessage("Mailbox", "Take", "early");
    Step(3);
    // "early" waits for frame 1. In that frame BeforeFirstFrame posts "starting" and then the
    // handling of "early" posts "answer", so both arrive in frame 2, in that order.
    EXPECT_THAT(mailbox->Received, ElementsAre("early in 1", "starting in 2", "answer in 2"));
    EXPECT_EQ(Logged("\"Nobody\""), 1);
}

TEST_F(TheDevice, TheWallClockAdvancesWithRealFrames) {
    Step(7);
    const WallTime noon = std::chrono::sys_days(2030y / 1 / 1) + 12h;
    Device::SetWallClock(noon);
    // A scale of 0 stops game time but not the wall clock: 3600 frames at 60 a second make one
    // minute.
    Time::SetScale(0);
    Step(3600);
    EXPECT_EQ(Device::WallClock() - noon, 1min);
}

TEST_F(TheDevice, TheLanguageFollowsTheLocale) {
    using enum SystemLanguage;
    // "fil" must not be shortened to "fi", which is Finnish.
    const std::pair<const char*, SystemLanguage> cases[] = {
        {"pt_BR", Portuguese}, {"zh-CN", ChineseSimplified}, {"zh-Hant-TW", ChineseTraditional}, {"fil", Unknown}};
    for (const auto& [locale, language] : cases) {
        Device::SetLocale(locale);
        EXPECT_EQ(Device::Language(), language) << locale;
    }
}

TEST_F(TheDevice, OnlyTheLatestHapticsAreKept) {
    for (int i = 0; i < 1000; ++i) Haptics::Vibrate();
    Haptics::Play(HapticKind::Warning);
    EXPECT_LT(Haptics::Recorded().size(), 1000);
    EXPECT_EQ(Haptics::Recorded().back().Kind, HapticKind::Warning);
}

}  // namespace
}  // namespace test
