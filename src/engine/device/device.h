#pragma once

#include <chrono>

#include "engine/reflect/describe.h"

// clang-format off
#define ENGINE_DETAIL_LANGUAGES                                                                                     \
    Unknown, Arabic, ChineseSimplified, ChineseTraditional, Dutch, English, French, German, Hindi, Indonesian,      \
    Italian, Japanese, Korean, Polish, Portuguese, Russian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese
// clang-format on

namespace engine {

enum class SystemLanguage { ENGINE_DETAIL_LANGUAGES };
ENGINE_ENUM(SystemLanguage, ENGINE_DETAIL_LANGUAGES)

enum class PlatformKind { Desktop, Android, Ios };
ENGINE_ENUM(PlatformKind, Desktop, Android, Ios)

/// A moment in UTC.
using WallTime = std::chrono::sys_time<std::chrono::microseconds>;

/// What the game may know and ask of the machine that it runs on. A new world has an English desktop in UTC, whose
/// wall clock starts at the present moment and then advances with the frames' real time.
class Device : public Object {
public:
    /// Takes the locale and the time zone from the machine's settings.
    static void UseHostRegion();
    /// Lets the wall clock follow the machine's, also while no frames run.
    static void UseHostClock();

    static PlatformKind Platform();
    static void SetPlatform(PlatformKind platform);

    static SystemLanguage Language();
    static void SetLanguage(SystemLanguage language);
    /// Such as "en-US" or "pt_BR".
    static std::string Locale();
    /// The language follows.
    static void SetLocale(std::string locale);

    static WallTime WallClock();
    /// The clock runs on from there.
    static void SetWallClock(WallTime now);
    /// How far local time is ahead of UTC at that moment.
    static std::chrono::seconds UtcOffsetAt(WallTime moment);
    /// A time zone without summer time.
    static void SetUtcOffset(std::chrono::seconds offset);

    /// Every how many refreshes of the display a frame is shown: 1 at first. With 0 the target frame rate governs.
    static int VSyncCount();
    static void SetVSyncCount(int count);
    /// Frames a second. 0 or less, as at first, leaves the rate to the player.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int rate);

    /// Sends a message from outside the game. Early in the next frame, `operation` is called with the text on the
    /// active object of that name; if there is no such receiver by then, the message is dropped with a warning.
    static void PostMessage(std::string objectName, std::string operation, std::string text);

private:
    // The wall clock as scripts name it: seconds since 1970.
    static double UnixTime();
    static void SetUnixTime(int64_t seconds);

    ENGINE_CLASS(Device, Object)
};

}  // namespace engine
