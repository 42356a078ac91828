#pragma once

#include "engine/reflect/value.h"

namespace engine {

/// Throws a DataError, with line and column, for text that is not JSON or is nested absurdly deep.
Value ParseJson(std::string_view text);

/// One line without spaces, records in their own order. A reference is written as its object's path, or null.
/// Characters that would act on a terminal are escaped, and bytes that are no UTF-8 replaced.
std::string ToJson(const Value& value);

/// The start of the value's JSON, as a message shows it: cut after `longest` characters with "...", and built only
/// from as much of the value as shows, so that a huge value costs no more than a short one.
std::string ToJsonExcerpt(const Value& value, size_t longest = 60);

}  // namespace engine
