#pragma once

#include "engine/engine.h"

namespace vantric {

// The game clock's calendar of 30-day months, and the three ways of writing it.

/// Twelve hours, twenty-four hours, or the traditional Chinese double-hours and names.
enum class TimeSystem { System12, System24, Twelve };
ENGINE_ENUM(TimeSystem, System12, System24, Twelve)

enum class TimeUnit { Minute, Hour, Day, Month, Season, Year };
ENGINE_ENUM(TimeUnit, Minute, Hour, Day, Month, Season, Year)

enum class Month {
    January = 1,
    February,
    March,
    April,
    May,
    June,
    July,
    August,
    September,
    October,
    November,
    Decamber
};
ENGINE_ENUM(Month, January, February, March, April, May, June, July, August, September, October, November, Decamber)

enum class Seaon { Spring, Summer, Autumn, Winter };
ENGINE_ENUM(Seaon, Spring, Summer, Autumn, Winter)

enum class WeekDay { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };
ENGINE_ENUM(WeekDay, Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday)

/// A day of the year.
struct DateInfo {
    Month month = Month::January;
    int dayOfMonth = 1;
    WeekDay dayOfWeek = WeekDay::Sunday;

    ENGINE_STRUCT(DateInfo)
};

/// `hours` is the time of day, 0 up to 24.
std::string TimeText(float hours, TimeSystem system);
std::string DateText(const DateInfo& date, TimeSystem system);
std::string WeekDayText(WeekDay day, TimeSystem system);

}  // namespace vantric
