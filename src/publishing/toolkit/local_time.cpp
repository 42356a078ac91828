/*
 * Converts between moments of the wall clock and calendar fields in the device's time zone, and
 * pads numbers for display.
 */
#include "publishing/toolkit/local_time.h"

namespace vantric {

namespace chrono = std::chrono;

LocalTime LocalTime::Of(engine::WallTime moment) {
    // Rounding goes down, also before 1970, so a fraction never moves the moment into the next
    // second.
    const auto local = chrono::floor<chrono::seconds>(moment) + engine::Device::UtcOffsetAt(moment);
    // Rounding the shifted time down to its day leaves a remainder from 0:00:00 to 23:59:59.
    const auto midnight = chrono::floor<chrono::days>(local);
    const chrono::year_month_day date(midnight);
    const chrono::hh_mm_ss time(local - midnight);
    return {static_cast<int>(date.year()),
            static_cast<int>(unsigned{date.month()}),
            static_cast<int>(unsigned{date.day()}),
            static_cast<int>(time.hours().count()),
            static_cast<int>(time.minutes().count()),
            static_cast<int>(time.seconds().count())};
}

std::optional<engine::WallTime> LocalTime::ToMoment() const {
    const auto isWithin = [](int value, int low, int high) { return value >= low && value <= high; };
    const bool isInRange = isWithin(Year, 1, 9999) && isWithin(Month, 1, 12) && isWithin(Day, 1, 31) &&
                           isWithin(Hour, 0, 23) && isWithin(Minute, 0, 59) && isWithin(Second, 0, 59);
    const chrono::year_month_day date = chrono::year(Year) / Month / Day;
    // The ranges are checked on the plain ints, because the calendar types hold only small numbers
    // and an hour of 24 would roll into the next day. The date's own check then refuses days such
    // as 30 February.
    if (!isInRange || !date.ok()) return std::nullopt;
    const engine::WallTime local =
        chrono::sys_days(date) + chrono::hours(Hour) + chrono::minutes(Minute) + chrono::seconds(Second);
    // The second look-up corrects for a change to or from summer time in between.
    return local - engine::Device::UtcOffsetAt(local - engine::Device::UtcOffsetAt(local));
}

std::string ZeroPadded(int number, size_t digits) {
    const std::string text = std::to_string(number);
    // The minimum keeps the unsigned subtraction from wrapping when the number is longer than
    // asked: 7 becomes 07, and 123 stays 123.
    return std::string(digits - std::min(digits, text.size()), '0') + text;
}

}  // namespace vantric
