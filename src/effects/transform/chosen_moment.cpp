/*
 * Asks for the choice at each hook and works only on a match.
 */
#include "effects/transform/chosen_moment.h"

namespace vantric {

ENGINE_DESCRIBE(ChosenMomentBehaviour)

void ChosenMomentBehaviour::RunIfChosen(HookMoment moment) {
    if (moment == ChosenMoment()) AtChosenMoment();
}

}  // namespace vantric
