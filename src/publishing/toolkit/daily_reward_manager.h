#pragma once

#include "core/services/singleton_mono.h"
#include "engine/device/device.h"

namespace vantric {

/// Stores when the next daily reward is due by the wall clock, and tells how long that is.
class DailyRewardManager : public SingletonMono<DailyRewardManager> {
public:
    using Span = std::chrono::microseconds;

    /// Holds a signed 64-bit number as text: bit 63 set, and in bits 0 to 61 the 100-nanosecond ticks since the
    /// year 1 in UTC.
    static constexpr std::string_view NextRewardTimeKey = "NEXT_DAILY_REWARD_TIME";

    /// The furthest away that a reward is stored, and read: a longer interval waits this long. A clock that was set
    /// back after a reward was stored delays it no further.
    static constexpr Span LongestInterval = std::chrono::days(366);

    /// Lets the object outlast scene loads.
    bool openDonDestroy = false;
    int rewardIntervalHours = 24;
    int rewardIntervalMinutes = 0;
    int rewardIntervalSeconds = 0;

    /// Now, when nothing readable is stored.
    engine::WallTime GetNextRewardTime() const;
    engine::WallTime NextRewardTime() const { return GetNextRewardTime(); }
    Span CalculateTimeUntil(engine::WallTime time) const { return time - engine::Device::WallClock(); }
    Span TimeUntilReward() const { return CalculateTimeUntil(GetNextRewardTime()); }

    /// No later than `LongestInterval` from now; a time before the year 1 as the year 1.
    void StoreNextRewardTime(engine::WallTime time);
    /// So long from now, up to `LongestInterval`.
    void SetNextRewardTime(int hours, int minutes, int seconds);
    void SetNextRewardTime() { SetNextRewardTime(rewardIntervalHours, rewardIntervalMinutes, rewardIntervalSeconds); }

    /// The reward button's caption. It does not show whole days.
    std::string TimeRemainingTillNextReward() const;
    void PrintNextRewardTime() const;

private:
    void WhenCreated() override;

    ENGINE_CLASS(DailyRewardManager, engine::Component)
};

}  // namespace vantric
