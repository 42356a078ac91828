/*
 * Lists the members of the transform and light ID components and of their registries for the
 * engine.
 */
#include "core/sequence/scene_ids.h"

namespace vantric {

ENGINE_DESCRIBE(TransformID, ID, Transform, _id, ENGINE_OWN(_transform))
ENGINE_DESCRIBE(TransformIDMainController, Instance, Register, Unregister, GetTransformID)
ENGINE_DESCRIBE(LightID, ID, Light, _id, ENGINE_OWN(_light))
ENGINE_DESCRIBE(LightIDController, Instance, Register, Unregister, GetLightID)

}  // namespace vantric
