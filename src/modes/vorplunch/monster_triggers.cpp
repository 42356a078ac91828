/*
 * Two triggers that travel with the monster answer the people they touch: one has Growth swallow
 * them while Growth is active, the other sets them panicking. Colliders of other kinds have no
 * effect.
 */
#include "modes/vorplunch/monster_triggers.h"

#include "modes/vorplunch/enemy_kind.h"
#include "modes/vorplunch/vorplunch_game_data_manager.h"
#include "modes/vorplunch/vorplunch_stickman.h"

namespace vantric {

ENGINE_DESCRIBE(MonsterFollower, Player)
ENGINE_DESCRIBE(Vorplunch_Eater, Growth)
ENGINE_DESCRIBE(Vorplunch_PanicStarter)

void Vorplunch_Eater::WhenTriggerEntered(engine::Collider& other) {
    // The eater outlasts a monster that has shrunk to nothing.
    if (KindOf(other) != EnemyKind::Person || !Growth->IsActiveAndEnabled()) return;
    // Disabled first, so that a person already being eaten is not met and swallowed a second time.
    other.SetEnabled(false);
    StartRoutine(Growth->EatStickman(other.GetTransform()));
    Growth->MyAnimator->Eat();
    VorplunchGameDataManager::Vibrate();
}

void Vorplunch_PanicStarter::WhenTriggerEntered(engine::Collider& other) {
    if (KindOf(other) == EnemyKind::Person) other.GetComponent<Vorplunch_Stickman>()->StartPanic(Player);
}

}  // namespace vantric
