#pragma once

#include "engine/canvas/controls.h"
#include "modes/vorplunch/vorplunch_monster_fight.h"

namespace vantric {

/// Teaches the first level's fight: the game freezes, and each press of a button lets one strike play.
/// It stays disabled until the fight enables it.
class VorplunchGameAttackGuide : public engine::Component {
public:
    engine::Ref<engine::SceneObject> AtkGuidePanel;
    std::vector<engine::Ref<engine::Button>> atkButtons;

private:
    void WhenEnabled() override;
    void EachFrame() override;
    void HandlePress();

    engine::Ref<Vorplunch_MonsterFight> _monsterFight;
    engine::Ref<Vorplunch_Boss> _vorplunchBoss;

    ENGINE_CLASS(VorplunchGameAttackGuide, engine::Component)
};

/// Sits on the monster's strike state, and freezes the first level's fight again when a strike has played.
class VorplunchAnimMono : public engine::StateBehaviour {
public:
    void WhenStateLeft(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;

    ENGINE_CLASS(VorplunchAnimMono, engine::StateBehaviour)
};

}  // namespace vantric
