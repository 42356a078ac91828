#pragma once

#include <optional>

#include "engine/canvas/image.h"
#include "engine/canvas/text.h"

namespace vantric {

/// One side of the boss fight, as far as both are alike: a health bar with a number, and an end that comes once.
class Fighter : public engine::Component {
public:
    engine::Ref<engine::SceneObject> FightHealthBar;
    engine::Ref<engine::TextBase> HPtext;
    /// Follows the health at once.
    engine::Ref<engine::Image> HealthBarGreen;
    /// Trails behind it, and so shows the blow.
    engine::Ref<engine::Image> HealthBarRed;

    bool IsDead() const { return _endGame.has_value(); }

    /// Writes the number, and moves both bars to that share of the starting health.
    engine::Routine HPBarCRT(float percent);

protected:
    Fighter() = default;

    void ShowStartingHealth(float health);
    /// Shows the health that a blow has left, or starts the end. Below 0 is dead; exactly 0 is alive.
    bool ResolveBlow(float health);

private:
    virtual int ShownHealth(float percent) const = 0;
    virtual engine::Routine Die() = 0;

    /// The share of the bar that one point of health is.
    float _percent = 0;
    std::optional<engine::RoutineHandle> _endGame;

    ENGINE_CLASS(Fighter, engine::Component)
};

}  // namespace vantric
