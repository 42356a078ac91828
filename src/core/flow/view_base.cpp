/*
 * Describes the view classes to the engine; their behaviour is inline.
 */
#include "core/flow/view_base.h"

namespace vantric {

ENGINE_DESCRIBE(ViewBase, Initialize, Show, Hide)
ENGINE_DESCRIBE(UIViewBase, ENGINE_OWN_OR_CHILD(Canvas))

}  // namespace vantric
