#pragma once

#include "engine/reflect/value.h"

namespace engine {

/// Throws a DataError, with line and column, for text that is not JSON or is nested absurdly deep.
Value ParseJson(std::string_view text);

/// One line without spaces, records in their own order. A reference is written as its object's path, or null.
std::string ToJson(const Value& value);

}  // namespace engine
