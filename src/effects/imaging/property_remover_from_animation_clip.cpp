/*
 * Describes four members of PropertyRemoverFromAnimationClip to the engine.
 */
#include "effects/imaging/property_remover_from_animation_clip.h"

namespace vantric {

ENGINE_DESCRIBE(PropertyRemoverFromAnimationClip, AnimationToEdit, RemovePosition, RemoveRotation, RemoveScale)

}  // namespace vantric
