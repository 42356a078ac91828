#pragma once

#include "engine/device/device.h"

namespace vantric {

/// A moment as the device's calendar and clock show it, to the second.
struct LocalTime {
    int Year = 1970;
    int Month = 1;
    int Day = 1;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;

    static LocalTime Of(engine::WallTime moment);
    /// Nothing for a date or a time that does not exist.
    std::optional<engine::WallTime> ToMoment() const;
};

/// A number that is not negative, with zeros before it up to that many digits.
std::string ZeroPadded(int number, size_t digits = 2);

}  // namespace vantric
