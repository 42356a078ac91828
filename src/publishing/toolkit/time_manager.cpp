/*
 * Runs a game clock on one number, timeStamp, the real seconds on the clock. Times multiples it
 * gives game seconds, from which CountOf works out day, week, month and year, and TimePase the
 * hour. The counts are cached until SetDirty. SetDayOfYear and SetTimeline go the other way and
 * turn a day and an hour into a stamp through MoveToDay.
 */
#include "publishing/toolkit/time_manager.h"

namespace vantric {

ENGINE_DESCRIBE(TimeUI, days, weeks, months, years, date, time, monthOfDate, dayOfDate)
ENGINE_DESCRIBE(TimeManager, Instance, UI, multiples, timeline, timeSystem, Date, Days, Weeks, Months, Years, SetDirty,
                CurrentMonth, DayOfMonth, DayOfWeek, WeekDayOfTheFirstDayOfCurrentMonth, CurrentSeason, MonthToSeason,
                DayOfYear, Timeline, NormalizeTimeline, TimeStamp, TimeSystem, TimeString, DateString, WeekDayToString,
                ScaleMinuteToReal, ScaleHourToReal, ScaleDayToReal, ScaleMonthToReal, ScaleSeasonToReal,
                ScaleYearToReal, TimePase, SetTime, ResetTime, SkipToday, GetDaysSince, GetRealTimeUntil,
                ENGINE_OVERLOAD(CheckDayChange), UpdateUI, UpdateDate, UpdateTime)

Seaon TimeManager::MonthToSeason(Month month) {
    const bool isMonth = month >= Month::January && month <= Month::Decamber;
    return isMonth ? static_cast<Seaon>((static_cast<int>(month) - 1) / 3) : Seaon::Winter;
}

void TimeManager::SetDayOfYear(int day) {
    // Days past 360 wrap and those below 1 count as 1: day 5 of year 2 has 360 + 4 = 364 days
    // before it.
    MoveToDay((Years() - 1) * 360.0 + (std::max(day, 1) - 1) % 360);
}

void TimeManager::SetTimeline(float hours) {
    timeline = std::fmod(hours, 24.0f);
    MoveToDay(Days() - 1);
}

void TimeManager::SetTimeStamp(double seconds) {
    OnTimePassed.Invoke(seconds - timeStamp);
    timeStamp = seconds;
}

std::string TimeManager::DateString() {
    FillDate();
    return DateText(Date, timeSystem);
}

void TimeManager::TimePase(double realSecond) {
    OnTimePassed.Invoke(realSecond);
    timeStamp += realSecond;
    // The remainder is taken in double and only then narrowed, so large stamps keep their
    // precision. Stamp 480 at 60 gives hour 8.
    timeline = engine::Repeat(static_cast<float>(std::fmod(timeStamp * multiples / HourToSeconds, 24)), 24);
    CheckDayChange();
    UpdateTime();
    SetDirty();
}

void TimeManager::SetTime(double stamp) {
    ResetTime();
    TimePase(stamp);
}

void TimeManager::ResetTime() {
    timeline = 0;
    timeStamp = 0;
    // No day has the number 0, so the next CheckDayChange finds a change and updates the date.
    dayBefore = 0;
    UpdateUI();
    SetDirty();
}

int TimeManager::GetDaysSince(double stamp) const {
    return ScaleDayToReal() == 0
               ? 0
               : engine::TruncateToInt(static_cast<float>(std::trunc((timeStamp - stamp) / ScaleDayToReal())));
}

float TimeManager::GetRealTimeUntil(float hour) const {
    // Midnight is reached as 24, and an hour already here or past means tomorrow's: at 22, hour 0
    // is 2 game hours away and hour 22 is 24.
    const float target = hour == 0 ? 24 : hour;
    return (timeline < target ? target - timeline : target + 24 - timeline) * static_cast<float>(ScaleHourToReal());
}

void TimeManager::CheckDayChange(const engine::Listener<>& dayChangeAct) {
    if (Days() == dayBefore) return;
    UpdateDate();
    dayChangeAct();
    dayBefore = Days();
}

void TimeManager::UpdateUI() {
    UpdateDate();
    UpdateTime();
}

void TimeManager::UpdateDate() {
    if (!UI) return;
    if (UI->days) UI->days->SetText(engine::Format("第{0}天", Days()));
    if (UI->dayOfDate) UI->dayOfDate->SetText(engine::Format("{0}日", DayOfMonth()));
    if (UI->date) UI->date->SetText(DateString());
    if (UI->years) UI->years->SetText(engine::Format("第{0}年", Years()));
}

void TimeManager::UpdateTime() {
    if (UI && UI->time) UI->time->SetText(TimeString());
}

void TimeManager::WhenCreated() {
    UpdateUI();
    // Turns the starting hour into a stamp. Without it the first TimePase would count from 0 and
    // start at midnight.
    SetTimeline(timeline);
    FillDate();
    CheckDayChange();
}

int TimeManager::CountOf(std::optional<int>& cached, int unitSeconds) const {
    // At 60, a day lasts 1440 real seconds: stamp 1440 is still day 1, and 1441 is day 2. Stamp 0
    // needs the floor of 1.
    if (!cached) cached = std::max(engine::CeilToInt(static_cast<float>(timeStamp * multiples / unitSeconds)), 1);
    return *cached;
}

void TimeManager::MoveToDay(double daysBefore) {
    timeStamp = multiples == 0 ? 0 : (daysBefore * DayToSeconds + double{timeline} * HourToSeconds) / multiples;
}

}  // namespace vantric
