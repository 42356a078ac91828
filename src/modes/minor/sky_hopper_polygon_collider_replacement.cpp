/*
 * Describes a data asset type that lists no fields.
 */
#include "modes/minor/sky_hopper_polygon_collider_replacement.h"

namespace vantric {

ENGINE_DESCRIBE(SkyHopperPolygonColliderSOReplacement)

}  // namespace vantric
