/*
 * Lists the cube-map baking settings for the engine's description macro; no baking is done here.
 */
#include "effects/materials/bake_static_cubemap.h"

namespace vantric {

ENGINE_DESCRIBE(BakeStaticCubemap, RenderPosition, Cubemap, CubemapSize, CameraDepth, CameraLayerMask,
                CameraBackgroundColor, CameraNearPlane, CameraFarPlane, CameraUseOcclusion, CameraHDR,
                CubemapFilterMode, AntiAliasing, CreateIndividualImages, ShouldRotateOriginal)

}  // namespace vantric
