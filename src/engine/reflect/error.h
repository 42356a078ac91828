#pragma once

#include <stdexcept>
#include <string>

namespace engine {

/// What the engine throws. It is caught and logged at the hook, routine or wired call, and the game goes on.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A value that does not fit where it is put. It learns its place as it travels outwards through the data.
class DataError : public Error {
public:
    explicit DataError(const std::string& cause) : Error(cause), _cause(cause) {}

    /// The same error, seen from outside `step`: a field's name, or "[index]".
    DataError Within(const std::string& step) const;

private:
    DataError(const std::string& place, const std::string& cause)
        : Error(place + ": " + cause), _place(place), _cause(cause) {}

    std::string _place;
    std::string _cause;
};

}  // namespace engine
