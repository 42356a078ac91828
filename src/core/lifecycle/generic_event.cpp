/*
 * Describes the scene-wide ID event and its invoker to the engine.
 */
#include "core/lifecycle/generic_event.h"

namespace vantric {

ENGINE_DESCRIBE(GenericEventController, Instance, StringEvent, Invoke)
ENGINE_DESCRIBE(GenericEventInvoker, ID, Invoke)

}  // namespace vantric
