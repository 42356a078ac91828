/*
 * Describes the controller's animator and commands to the engine; the commands themselves are
 * inline.
 */
#include "effects/animation/simple_animation_controller.h"

namespace vantric {

ENGINE_DESCRIBE(SimpleAnimationController, Animator, ChangeState, SetSpeed, SetTrigger, ResetTrigger, Idle, Move, Shoot,
                Damage, Die, Victory)

}  // namespace vantric
