#pragma once

#include "engine/math/vector.h"
#include "engine/reflect/error.h"
#include "engine/reflect/text.h"

namespace engine {

/// Gives the value back, or throws an error that calls it a `what`.
inline Vector3 RequireFinite(Vector3 value, const char* what) {
    if (!value.IsFinite()) throw Error(Format("a {0} that is not finite was refused", what));
    return value;
}

}  // namespace engine
