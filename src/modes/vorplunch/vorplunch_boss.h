#pragma once

#include "engine/animation/animator.h"
#include "modes/vorplunch/fighter.h"

namespace vantric {

class Vorplunch_MonsterFight;

/// The boss at the end of a level. Its trigger starts the fight, in which it strikes at random intervals.
class Vorplunch_Boss : public Fighter {
public:
    // Both follow from the level index.
    float BossHP = 0;
    float BossDmg = 0;
    /// The shortest and the longest pause between strikes, in seconds.
    engine::Vector2 BossAttackTimeSpan;
    engine::Ref<engine::Animator> BossAnime;

    bool _IsFight() const { return _isFight; }
    void GetInFight();
    /// Takes a strike, and answers whether it was fatal.
    bool GetDmg(float amount);

    engine::Routine FightStarter();
    engine::Routine GameEnd();

private:
    void BeforeFirstFrame() override;
    void WhenTriggerEntered(engine::Collider& other) override;
    int ShownHealth(float) const override { return engine::TruncateToInt(BossHP); }
    engine::Routine Die() override { return GameEnd(); }

    engine::Ref<Vorplunch_MonsterFight> _player;
    bool _isFight = false;

    ENGINE_CLASS(Vorplunch_Boss, Fighter)
};

}  // namespace vantric
