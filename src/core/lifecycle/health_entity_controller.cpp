/*
 * Applies health changes and raises the events that follow from each, with death and damage
 * survived kept apart.
 */
#include "core/lifecycle/health_entity_controller.h"

namespace vantric {

ENGINE_DESCRIBE(HealthEntityController, OnNegativeHealthChangePrevented, OnHealthChangedNotDead, OnHealthChanged,
                OnDied, InitialHealth, CurrentHealth, IsAlive, CanChangeHealth, ChangeHealth, Die, _canChangeHealth,
                _initialHealth)

void HealthEntityController::ChangeHealth(float offset) {
    // Tested before the check for life, so refused damage is reported on a dead entity too.
    if (offset < 0 && !_canChangeHealth) {
        OnNegativeHealthChangePrevented.Invoke();
        return;
    }
    if (offset < 0 && !IsAlive()) return;

    const float old = _currentHealth;
    // With 3 of 10 left, an offset of -5 gives 0 and an offset of 20 gives 10.
    _currentHealth = engine::Clamp(old + offset, 0.0f, _initialHealth);
    OnHealthChanged.Invoke();
    OnCurrentHealthChanged.Invoke(_currentHealth, _initialHealth);
    if (!IsAlive()) {
        OnDied.Invoke();
    } else if (_currentHealth < old) {
        OnHealthChangedNotDead.Invoke();
    }
}

void HealthEntityController::Die() {
    // Goes the way of ordinary damage, so it is refused while _canChangeHealth is false.
    if (IsAlive()) ChangeHealth(-_currentHealth);
}

}  // namespace vantric
