#pragma once

#include "engine/audio/audio_source.h"
#include "modes/vorplunch/vorplunch_animation_controller.h"
#include "modes/vorplunch/vorplunch_boss.h"
#include "modes/vorplunch/vorplunch_player.h"

namespace vantric {

/// The monster's side of the boss fight: each tap strikes. It stays disabled until the boss starts the fight.
class Vorplunch_MonsterFight : public Fighter {
public:
    // Both follow from the upgrade levels.
    float PlayerHP = 0;
    float PlayerDmg = 0;
    int MaxHitPerSecond = 0;
    engine::Ref<Vorplunch_Player> Player;
    engine::Ref<Vorplunch_AnimationController> AC;
    engine::Ref<Vorplunch_Boss> Boss;
    /// The run's display, hidden for the fight.
    engine::Ref<engine::SceneObject> RunnHpText;

    /// A strike plays one of these.
    std::vector<engine::Ref<engine::AudioSource>> SlapSFX;
    engine::Ref<engine::AudioSource> MonsterGrowthSFX;
    engine::Ref<engine::AudioSource> MonsterLafSFX;

    /// Strikes, if the monster is ready to.
    void Attack();
    /// Takes a strike, and answers whether it was fatal.
    bool GetDmg(float dmg);

    /// Readies the monster for its next strike, again and again.
    engine::Routine Battle();
    engine::Routine EndGame();

private:
    void BeforeFirstFrame() override;
    void EachFrame() override;
    int ShownHealth(float percent) const override;
    engine::Routine Die() override { return EndGame(); }
    void StopRunning();

    bool _canAttack = false;
    float _hitSpan = 0;

    ENGINE_CLASS(Vorplunch_MonsterFight, Fighter)
};

}  // namespace vantric
