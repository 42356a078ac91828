#pragma once

#include "core/events/safe_event.h"
#include "engine/engine.h"

namespace vantric {

/// Gives an object health, from 0 up to its initial health. It has none before its first frame. Healing revives it.
class HealthEntityController : public engine::Component {
public:
    engine::SceneEvent<> OnNegativeHealthChangePrevented;
    /// It was hurt and lives.
    engine::SceneEvent<> OnHealthChangedNotDead;
    /// After every change that is not refused, even one that leaves the value as it was.
    engine::SceneEvent<> OnHealthChanged;
    engine::SceneEvent<> OnDied;
    /// (current, initial), right after OnHealthChanged.
    SafeEvent<float, float> OnCurrentHealthChanged;

    float InitialHealth() const { return _initialHealth; }
    float CurrentHealth() const { return _currentHealth; }
    /// Whether it has health left. To ask whether the component still exists, test a Ref to it.
    bool IsAlive() const { return _currentHealth > 0; }
    /// While this is false, damage is refused; healing is not.
    bool CanChangeHealth() const { return _canChangeHealth; }
    void SetCanChangeHealth(bool value) { _canChangeHealth = value; }

    void ChangeHealth(float offset);
    void Die();

private:
    void BeforeFirstFrame() override { ChangeHealth(_initialHealth); }

    bool _canChangeHealth = true;
    float _initialHealth = 0;
    float _currentHealth = 0;

    ENGINE_CLASS(HealthEntityController, engine::Component)
};

}  // namespace vantric
