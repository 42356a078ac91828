/*
 * Writes the game clock's times and dates in the style that TimeSystem selects. The traditional
 * style takes its words from tables, while the others print numbers. Each table starts at the
 * first hour, month, day or weekday, so the index arithmetic depends on its order.
 */
#include "publishing/toolkit/calendar.h"

#include "publishing/toolkit/local_time.h"

namespace vantric {

namespace {

constexpr std::array Digits{"一", "二", "三", "四", "五", "六", "七", "八", "九", "十"};

// At 14:15 the hour gives (14 + 1) / 2 = 7, which is 未. An even hour is the second half, so
// hoursIn is 1.25, and 1.25 * 4 = 5 picks 时五刻. Hour 23 gives 12, which wraps to 子, the same as
// hour 0.
std::string TraditionalTime(int hour, float fraction) {
    constexpr std::array doubleHours{"子", "丑", "寅", "卯", "辰", "巳", "午", "未", "申", "酉", "戌", "亥"};
    constexpr std::array quarters{"初", "时一刻", "时二刻", "时三刻", "正", "时五刻", "时六刻", "时七刻"};
    // A double-hour begins at an odd hour.
    const float hoursIn = hour % 2 == 0 ? 1 + fraction : fraction;
    return std::string(doubleHours[engine::WrapIndex((hour + 1) / 2, 12)]) +
           quarters[engine::WrapIndex(engine::TruncateToInt(hoursIn * 4), 8)];
}

std::string MonthText(int month, TimeSystem system) {
    constexpr std::array names{"正月", "二月", "三月", "四月", "五月", "六月",
                               "七月", "八月", "九月", "十月", "冬月", "腊月"};
    const bool hasName = system == TimeSystem::Twelve && month >= 1 && month <= 12;
    return hasName ? names[month - 1] : engine::Format("{0}月", month);
}

std::string DayText(int day, TimeSystem system) {
    if (system != TimeSystem::Twelve || day < 1 || day > 30) return engine::Format("{0}日", day);
    // The general rule below would give 十十 for 20 and 廿十 for 30, so these two are written out. It
    // does fit 10, as 初十, and 21, as 廿一.
    if (day == 20) return "二十";
    if (day == 30) return "三十";
    constexpr std::array tens{"初", "十", "廿"};
    return std::string(tens[(day - 1) / 10]) + Digits[(day - 1) % 10];
}

}  // namespace

ENGINE_DESCRIBE(DateInfo, month, dayOfMonth, dayOfWeek)

std::string TimeText(float hours, TimeSystem system) {
    const int hour = engine::TruncateToInt(engine::Clamp(hours, -24, 24));
    const float fraction = hours - std::trunc(hours);
    if (system == TimeSystem::Twelve) return TraditionalTime(hour, fraction);
    // Truncated and not rounded, so 13.99 hours gives minute 59 and never 60.
    const std::string minute = ZeroPadded(engine::WrapIndex(engine::TruncateToInt(fraction * 60), 60));
    if (system == TimeSystem::System24) return engine::Format("{0}:{1}", hour, minute);
    // Hours 0 and 12 both leave a remainder of 0 and are written as 12: 0.5 reads 12:30AM and 13.5
    // reads 1:30PM.
    return engine::Format("{0}:{1}{2}", hour % 12 == 0 ? 12 : hour % 12, minute, hour >= 12 ? "PM" : "AM");
}

std::string DateText(const DateInfo& date, TimeSystem system) {
    return MonthText(static_cast<int>(date.month), system) + DayText(date.dayOfMonth, system) + " " +
           WeekDayText(date.dayOfWeek, system);
}

std::string WeekDayText(WeekDay day, TimeSystem system) {
    constexpr std::array modern{"星期日", "星期一", "星期二", "星期三", "星期四", "星期五", "星期六"};
    constexpr std::array traditional{"日曜", "月曜", "火曜", "水曜", "木曜", "金曜", "土曜"};
    return (system == TimeSystem::Twelve ? traditional : modern)[engine::WrapIndex(static_cast<int>(day), 7)];
}

}  // namespace vantric
