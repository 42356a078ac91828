#include "core/flow/view_base.h"

namespace vantric {

ENGINE_DESCRIBE(ViewBase, Initialize, Show, Hide)

}  // namespace vantric
