/*
 * Shows a fighter's health and starts its end once; ShowStartingHealth has to run before the first
 * blow, as it sets the bars' scale.
 */
#include "modes/vorplunch/fighter.h"

#include "engine/tween/canvas_tweens.h"

namespace vantric {

ENGINE_DESCRIBE(Fighter, FightHealthBar, HPtext, HealthBarGreen, HealthBarRed, IsDead)

engine::Routine Fighter::HPBarCRT(float percent) {
    HPtext->SetText(engine::Format("{0} HP", ShownHealth(percent)));
    engine::CanvasTweens::Fill(HealthBarGreen, percent, 0.3f);
    co_await engine::Seconds(0.8f);
    engine::CanvasTweens::Fill(HealthBarRed, percent, 0.3f);
}

void Fighter::ShowStartingHealth(float health) {
    FightHealthBar->SetActive(true);
    HPtext->SetText(engine::Format("{0} HP", health));
    // A starting health of 200 gives 0.005, so 50 points left fill a quarter.
    _percent = health > 0 ? 1 / health : 0;
}

bool Fighter::ResolveBlow(float health) {
    if (IsDead()) return true;
    // Storing the handle makes IsDead true, so later blows return early.
    if (health < 0) _endGame = StartRoutine(Die());
    StartRoutine(HPBarCRT(std::max(health, 0.0f) * _percent));
    return IsDead();
}

}  // namespace vantric
