#pragma once

#include "core/services/singleton_mono.h"
#include "engine/canvas/text.h"
#include "publishing/toolkit/calendar.h"

namespace vantric {

/// The labels of the game clock. The clock leaves `weeks`, `months` and `monthOfDate` alone.
class TimeUI : public engine::Component {
public:
    engine::Ref<engine::TextBase> days;
    engine::Ref<engine::TextBase> weeks;
    engine::Ref<engine::TextBase> months;
    engine::Ref<engine::TextBase> years;
    engine::Ref<engine::TextBase> date;
    engine::Ref<engine::TextBase> time;
    engine::Ref<engine::TextBase> monthOfDate;
    engine::Ref<engine::TextBase> dayOfDate;

    ENGINE_CLASS(TimeUI, engine::Component)
};

/// Takes the real seconds that are about to pass.
using TimePassedListner = engine::Listener<double>;

/// A fast clock for a game's own days and years. It runs on scaled time and stores nothing.
class TimeManager : public SingletonMono<TimeManager> {
public:
    static constexpr int HourToSeconds = 3600;
    static constexpr int DayToSeconds = 24 * HourToSeconds;
    static constexpr int WeekToSeconds = 7 * DayToSeconds;
    static constexpr int MonthToSeconds = 30 * DayToSeconds;
    static constexpr int YearToSeconds = 12 * MonthToSeconds;

    engine::Ref<TimeUI> UI;
    /// Game seconds in a real second.
    int multiples = 60;
    DateInfo Date;
    engine::ListenerList<double> OnTimePassed;

    // Each counts from 1, and ends with its last instant. They are worked out anew after an advance or SetDirty.
    int Days() { return CountOf(days, DayToSeconds); }
    int Weeks() { return CountOf(weeks, WeekToSeconds); }
    int Months() { return CountOf(months, MonthToSeconds); }
    int Years() { return CountOf(years, YearToSeconds); }
    void SetDirty() { days = weeks = months = years = std::nullopt; }

    Month CurrentMonth() { return static_cast<Month>((Months() - 1) % 12 + 1); }
    int DayOfMonth() { return (Days() - 1) % 30 + 1; }
    /// Day 1 is a Sunday.
    WeekDay DayOfWeek() { return static_cast<WeekDay>((Days() - 1) % 7); }
    WeekDay WeekDayOfTheFirstDayOfCurrentMonth() { return static_cast<WeekDay>((Days() - DayOfMonth()) % 7); }
    Seaon CurrentSeason() { return MonthToSeason(CurrentMonth()); }
    static Seaon MonthToSeason(Month month);
    int DayOfYear() { return (Days() - 1) % 360 + 1; }
    /// Keeps the year and the time of day.
    void SetDayOfYear(int day);

    /// The time of day in hours.
    float Timeline() const { return timeline; }
    /// Keeps the day.
    void SetTimeline(float hours);
    float NormalizeTimeline() const { return timeline / 24; }
    /// The real seconds on the clock.
    double TimeStamp() const { return timeStamp; }
    void SetTimeStamp(double seconds);

    vantric::TimeSystem TimeSystem() const { return timeSystem; }
    std::string TimeString() const { return TimeText(timeline, timeSystem); }
    /// Also fills Date.
    std::string DateString();
    static std::string WeekDayToString(WeekDay dayOfWeek, vantric::TimeSystem system) {
        return WeekDayText(dayOfWeek, system);
    }

    // The whole real seconds in a game minute, and their multiples. All are 0 for `multiples` of 0 or above 60.
    int ScaleMinuteToReal() const { return multiples > 0 ? 60 / multiples : 0; }
    int ScaleHourToReal() const { return ScaleMinuteToReal() * 60; }
    int ScaleDayToReal() const { return ScaleHourToReal() * 24; }
    int ScaleMonthToReal() const { return ScaleDayToReal() * 30; }
    int ScaleSeasonToReal() const { return ScaleMonthToReal() * 3; }
    int ScaleYearToReal() const { return ScaleSeasonToReal() * 4; }

    /// Advances the clock.
    void TimePase(double realSecond);
    void SetTime(double stamp);
    void ResetTime();
    /// Advances to the next midnight.
    void SkipToday() { TimePase(GetRealTimeUntil(0)); }
    /// The whole game days since an earlier TimeStamp.
    int GetDaysSince(double stamp) const;
    /// The real seconds until the clock next shows that hour.
    float GetRealTimeUntil(float hour) const;
    /// On a new day, updates the date's labels and calls the action.
    void CheckDayChange(const engine::Listener<>& dayChangeAct = {});

    void UpdateUI();
    void UpdateDate();
    void UpdateTime();

    template <class T>
    void SaveData(const T&) {}
    template <class T>
    void LoadData(const T&) {}

private:
    void WhenCreated() override;
    void EachFrame() override { TimePase(engine::Time::Delta()); }
    int CountOf(std::optional<int>& cached, int unitSeconds) const;
    void MoveToDay(double daysBefore);
    void FillDate() { Date = {CurrentMonth(), DayOfMonth(), DayOfWeek()}; }

    float timeline = 8;
    vantric::TimeSystem timeSystem = vantric::TimeSystem::System24;
    double timeStamp = 0;
    int dayBefore = 0;
    std::optional<int> days;
    std::optional<int> weeks;
    std::optional<int> months;
    std::optional<int> years;

    ENGINE_CLASS(TimeManager, engine::Component)
};

}  // namespace vantric
