#include "engine/reflect/error.h"

namespace engine {

DataError DataError::Within(const std::string& step) const {
    const bool needsDot = !_place.empty() && !_place.starts_with('[');
    return {step + (needsDot ? "." : "") + _place, _cause};
}

}  // namespace engine
