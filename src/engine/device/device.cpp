/*
 * Answers what the game asks of its machine from one shared DeviceState, and passes on messages
 * posted from outside. The wall clock is kept as an origin to which the elapsed time is added, so
 * setting it moves only the origin. The host is asked for its clock, locale and time zone alone.
 * Posted messages wait in a queue, whose Run hands them to named objects in a later frame.
 */
#include "engine/device/device.h"

#include <cstdlib>
#include <ctime>
#include <deque>
#include <map>

#include "engine/scene/internal/clock.h"

namespace engine {
namespace {

using std::chrono::microseconds;
using Duration = std::chrono::duration<double>;

WallTime HostNow() {
    return std::chrono::floor<microseconds>(std::chrono::system_clock::now());
}

// Summer time counts if it applied at that moment. A time that localtime_r cannot convert gives 0.
std::chrono::seconds HostUtcOffsetAt(WallTime moment) {
    const std::time_t seconds = std::chrono::floor<std::chrono::seconds>(moment).time_since_epoch().count();
    std::tm local{};
    return std::chrono::seconds(localtime_r(&seconds, &local) ? local.tm_gmtoff : 0);
}

/// "pt_BR.UTF-8" gives "pt-BR". Empty when the machine names no language.
std::string HostLocale() {
    // The first variable that is not empty decides, even if it holds C: LC_ALL=C gives an empty
    // locale whatever LANG says.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        const std::string locale(value, std::strcspn(value, ".@"));
        return locale == "C" || locale == "POSIX" ? "" : ReplaceAll(locale, "_", "-");
    }
    return "";
}

SystemLanguage LanguageOf(std::string_view locale) {
    using enum SystemLanguage;
    // clang-format off
    static const std::map<std::string_view, SystemLanguage> languages{
        {"ar", Arabic},  {"de", German},     {"en", English},   {"es", Spanish},  {"fr", French},
        {"hi", Hindi},   {"id", Indonesian}, {"it", Italian},   {"ja", Japanese}, {"ko", Korean},
        {"nl", Dutch},   {"pl", Polish},     {"pt", Portuguese}, {"ru", Russian}, {"sv", Swedish},
        {"th", Thai},    {"tr", Turkish},    {"uk", Ukrainian}, {"vi", Vietnamese}, {"zh", ChineseSimplified},
        {"zh-HK", ChineseTraditional}, {"zh-Hant", ChineseTraditional},
        {"zh-MO", ChineseTraditional}, {"zh-TW", ChineseTraditional}};
    // clang-format on
    const std::string dashed = ReplaceAll(locale, "_", "-");
    // Cuts one part at a time from the end until the table knows the tag: zh-Hant-TW becomes
    // zh-Hant and gives ChineseTraditional, while zh-CN becomes zh and gives ChineseSimplified. An
    // unlisted tag without a dash ends the search.
    for (std::string_view tag = dashed;; tag = tag.substr(0, tag.rfind('-'))) {
        if (languages.contains(tag)) return languages.at(tag);
        if (tag.find('-') == std::string_view::npos) return Unknown;
    }
}

/// What the device reports of itself, as the game or a test last set it.
struct DeviceState : System {
    PlatformKind Platform = PlatformKind::Desktop;
    SystemLanguage Language = SystemLanguage::English;
    std::string Locale = "en-US";
    /// Nothing stands for the host's time zone.
    std::optional<std::chrono::seconds> UtcOffset = std::chrono::seconds(0);
    int VSyncCount = 1;
    int TargetFrameRate = -1;
    // Must stand before ClockOrigin, whose initializer calls Elapsed and so reads this flag.
    bool UsesHostClock = false;
    /// What the wall clock read when Elapsed was 0.
    WallTime ClockOrigin = HostNow() - Elapsed();

    microseconds Elapsed() const {
        if (UsesHostClock) return HostNow().time_since_epoch();
        return std::chrono::round<microseconds>(Duration(GetSystem<Clock>().RealNow));
    }
};

DeviceState& State() {
    return GetSystem<DeviceState>();
}

/// Holds messages until a later frame than the one in which they were posted.
class MessageQueue : public System {
public:
    /// An operation to call by name on a named object, with its text argument.
    struct Message {
        std::string ObjectName;
        std::string Operation;
        std::string Text;
        int64_t Frame = Time::FrameCount();
    };

    std::deque<Message> Waiting;

private:
    void Run(Phase phase) override {
        // Messages stand in the order of posting, so the loop may stop at the first one from this
        // frame. One that a receiver posts during delivery carries the current frame and waits
        // too, so objects that answer each other cannot keep the loop running.
        while (phase == Phase::DeviceMessages && !Waiting.empty() && Waiting.front().Frame < Time::FrameCount()) {
            // Leaves the queue before delivery, since a receiver may post and so change the deque.
            const Message message = std::move(Waiting.front());
            Waiting.pop_front();
            Guarded(nullptr, "A message from the device", [&] { Deliver(message); });
        }
    }

    static void Deliver(const Message& message) {
        const Ref<SceneObject> receiver = FindNamed(message.ObjectName);
        if (receiver && receiver->SendMessage(message.Operation, message.Text)) return;
        Log::Warning(
            Format("No object {0} takes the message {1}", Quoted(message.ObjectName), Quoted(message.Operation)));
    }
};

}  // namespace

ENGINE_DESCRIBE(Device, Platform, Language, Locale, UnixTime, VSyncCount, TargetFrameRate, PostMessage)

void Device::UseHostRegion() {
    if (std::string locale = HostLocale(); !locale.empty()) SetLocale(std::move(locale));
    // localtime_r need not read the time zone settings itself, so they are loaded here.
    tzset();
    State().UtcOffset.reset();
}

void Device::UseHostClock() {
    State().UsesHostClock = true;
    // Elapsed now counts from 1970, so only a zero origin makes the sum the host's time; a moment
    // set earlier is dropped.
    State().ClockOrigin = {};
}

PlatformKind Device::Platform() {
    return State().Platform;
}

void Device::SetPlatform(PlatformKind platform) {
    State().Platform = platform;
}

SystemLanguage Device::Language() {
    return State().Language;
}

void Device::SetLanguage(SystemLanguage language) {
    State().Language = language;
}

std::string Device::Locale() {
    return State().Locale;
}

void Device::SetLocale(std::string locale) {
    // Comes before the move, which may leave the string empty.
    SetLanguage(LanguageOf(locale));
    State().Locale = std::move(locale);
}

WallTime Device::WallClock() {
    return State().ClockOrigin + State().Elapsed();
}

void Device::SetWallClock(WallTime now) {
    // Set to 1000 s when 40 s have elapsed, the origin is 960 s; 5 s later the clock reads 960 +
    // 45 = 1005 s.
    State().ClockOrigin = now - State().Elapsed();
}

double Device::UnixTime() {
    return Duration(WallClock().time_since_epoch()).count();
}

void Device::SetUnixTime(int64_t seconds) {
    constexpr int64_t endOfYear9999 = 253'402'300'799;
    // Checked before the conversion to microseconds, which could overflow for larger numbers.
    if (seconds < 0 || seconds > endOfYear9999) throw DataError("the moment is outside the calendar");
    SetWallClock(WallTime(std::chrono::seconds(seconds)));
}

std::chrono::seconds Device::UtcOffsetAt(WallTime moment) {
    return State().UtcOffset ? *State().UtcOffset : HostUtcOffsetAt(moment);
}

void Device::SetUtcOffset(std::chrono::seconds offset) {
    State().UtcOffset = offset;
}

int Device::VSyncCount() {
    return State().VSyncCount;
}

void Device::SetVSyncCount(int count) {
    constexpr int most = 4;
    // A count of 7 is kept as 4, and -1 as 0.
    State().VSyncCount = std::clamp(count, 0, most);
}

int Device::TargetFrameRate() {
    return State().TargetFrameRate;
}

void Device::SetTargetFrameRate(int rate) {
    State().TargetFrameRate = rate;
}

void Device::PostMessage(std::string objectName, std::string operation, std::string text) {
    GetSystem<MessageQueue>().Waiting.push_back({std::move(objectName), std::move(operation), std::move(text)});
}

}  // namespace engine
