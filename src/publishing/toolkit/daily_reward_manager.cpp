/*
 * Keeps one moment in the store, as text, and derives the caption and the log lines from it.
 * Setting an interval adds it to the wall clock, cuts the result to the allowed range, encodes and
 * saves it. Every query decodes the text anew, so no copy in memory can differ from the store. The
 * limit on the future is applied both on writing and on reading.
 */
#include "publishing/toolkit/daily_reward_manager.h"

#include "core/util/stored_values.h"
#include "engine/device/store.h"
#include "publishing/toolkit/local_time.h"

namespace vantric {

namespace {

namespace chrono = std::chrono;
using Span = DailyRewardManager::Span;

// Tick zero of the stored format. It is also the lower bound on storing, which keeps the tick
// count from going negative before it is cast to unsigned.
constexpr engine::WallTime YearOne = chrono::sys_days(chrono::year(1) / 1 / 1);
constexpr uint64_t TicksPerMicrosecond = 10;
constexpr uint64_t TickBits = (uint64_t{1} << 62) - 1;
constexpr uint64_t LocalTimeBit = uint64_t{1} << 63;

std::string ToStoredText(engine::WallTime time) {
    const uint64_t ticks = static_cast<uint64_t>((time - YearOne).count()) * TicksPerMicrosecond;
    // With bit 63 set, the signed number is negative, so the text starts with a minus sign: one
    // microsecond after the year 1 is 10 ticks, stored as -9223372036854775798.
    return engine::ToText(static_cast<int64_t>(LocalTimeBit | (ticks & TickBits)));
}

engine::WallTime FromStoredNumber(int64_t number) {
    // The mask removes the two top bits before the division. Ticks below a microsecond are
    // dropped: 25 ticks give 2 microseconds.
    const engine::WallTime time = YearOne + Span((static_cast<uint64_t>(number) & TickBits) / TicksPerMicrosecond);
    // Without the bit, the ticks count what the device's clock showed.
    return (number & LocalTimeBit) != 0 ? time : time - engine::Device::UtcOffsetAt(time);
}

/// Any ints, without overflow: a span longer than the longest interval counts as that.
Span Interval(int hours, int minutes, int seconds) {
    const auto longest = chrono::duration_cast<chrono::seconds>(DailyRewardManager::LongestInterval);
    const chrono::seconds span = chrono::hours(hours) + chrono::minutes(minutes) + chrono::seconds(seconds);
    // 9000 hours come back as 8784, which is 366 days. Only the upper end is cut: a negative
    // interval stays negative and makes the reward due at once.
    return std::min(span, longest);
}

std::string ClockText(Span span) {
    // The remainder drops whole days, so 49 hours and 5 minutes read 01:05:00. The absolute value
    // lets a moment already past print without a sign.
    const chrono::hh_mm_ss time(chrono::abs(span) % chrono::days(1));
    const auto padded = [](auto part) { return ZeroPadded(static_cast<int>(part.count())); };
    return engine::Format("{0}:{1}:{2}", padded(time.hours()), padded(time.minutes()), padded(time.seconds()));
}

}  // namespace

ENGINE_DESCRIBE(DailyRewardManager, Instance, openDonDestroy, rewardIntervalHours, rewardIntervalMinutes,
                rewardIntervalSeconds, ENGINE_OVERLOAD(SetNextRewardTime),
                ENGINE_OVERLOAD(SetNextRewardTime, int, int, int), TimeRemainingTillNextReward, PrintNextRewardTime)

engine::WallTime DailyRewardManager::GetNextRewardTime() const {
    const std::string text = ReadStoredText(NextRewardTimeKey);
    const engine::WallTime now = engine::Device::WallClock();
    const auto number = engine::TryParseInt64(text);
    if (!number) {
        // Empty text is the ordinary case of no stored reward and is not logged. Either way the
        // caller gets the present, which counts as due.
        if (!text.empty()) engine::Log::Error("The stored time of the next daily reward is not a number.", this);
        return now;
    }
    const engine::WallTime latest = now + LongestInterval;
    const engine::WallTime stored = FromStoredNumber(*number);
    // Past moments pass unchanged, since they only mean that the reward is due. Only a moment
    // beyond the limit is replaced.
    if (stored <= latest) return stored;
    WarnOfStoredValue(NextRewardTimeKey, engine::Quoted(text), ToStoredText(latest));
    return latest;
}

void DailyRewardManager::StoreNextRewardTime(engine::WallTime time) {
    const engine::WallTime latest = engine::Device::WallClock() + LongestInterval;
    engine::Store::SetText(NextRewardTimeKey, ToStoredText(std::clamp(time, YearOne, latest)));
    engine::Store::Save();
}

void DailyRewardManager::SetNextRewardTime(int hours, int minutes, int seconds) {
    StoreNextRewardTime(engine::Device::WallClock() + Interval(hours, minutes, seconds));
}

std::string DailyRewardManager::TimeRemainingTillNextReward() const {
    const Span left = TimeUntilReward();
    // Exactly zero already counts as available.
    return left <= Span::zero() ? "DAILY REWARD\nAVAILABLE!" : "REWARD IN " + ClockText(left);
}

void DailyRewardManager::PrintNextRewardTime() const {
    // Read once, so that both log lines speak of the same moment.
    const engine::WallTime moment = GetNextRewardTime();
    const LocalTime local = LocalTime::Of(moment);
    engine::Log::Info("距离下次奖励日期: " + ClockText(CalculateTimeUntil(moment)));
    engine::Log::Info(engine::Format("下次奖励日期：{0}年, {1}月，{2}号，{3}小时，{4}分，{5}秒", local.Year,
                                     local.Month, local.Day, local.Hour, local.Minute, local.Second));
}

void DailyRewardManager::WhenCreated() {
    if (openDonDestroy) GetSceneObject().KeepAcrossLoads();
}

}  // namespace vantric
