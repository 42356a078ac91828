/*
 * The first level's boss fight is played one blow at a time by switching the time scale between 0
 * and 1. Enabling the guide freezes the game, a button press thaws it and attacks, and the end of
 * the strike state freezes it again while the fight lasts.
 */
#include "modes/vorplunch/vorplunch_game_attack_guide.h"

#include "core/flow/level_manager.h"

namespace vantric {

namespace {

bool IsFirstLevel() {
    return LevelManager::Instance()->CurrentLevelIndex() == 0;
}

}  // namespace

ENGINE_DESCRIBE(VorplunchGameAttackGuide, AtkGuidePanel, atkButtons, _monsterFight, _vorplunchBoss)
ENGINE_DESCRIBE(VorplunchAnimMono)

void VorplunchGameAttackGuide::WhenEnabled() {
    AtkGuidePanel->SetActive(IsFirstLevel());
    if (!IsFirstLevel()) return;
    engine::Time::SetScale(0);
    _monsterFight = engine::FindFirst<Vorplunch_MonsterFight>();
    for (const auto button : atkButtons) button->OnClick.AddListener(this, &VorplunchGameAttackGuide::HandlePress);
}

void VorplunchGameAttackGuide::EachFrame() {
    if (!AtkGuidePanel->IsActiveSelf()) return;
    if (!_vorplunchBoss) _vorplunchBoss = engine::FindFirst<Vorplunch_Boss>();
    if (!_vorplunchBoss->IsDead() && !_monsterFight->IsDead()) return;
    engine::Time::SetScale(1);
    AtkGuidePanel->SetActive(false);
}

void VorplunchGameAttackGuide::HandlePress() {
    engine::Time::SetScale(1);
    _monsterFight->Attack();
}

void VorplunchAnimMono::WhenStateLeft(engine::Animator&, const engine::AnimatorStateInfo&) {
    if (!IsFirstLevel()) return;
    const auto boss = engine::FindFirst<Vorplunch_Boss>();
    // Once the fight is decided _IsFight is false, and time runs on for the ending.
    if (boss && boss->_IsFight()) engine::Time::SetScale(0);
}

}  // namespace vantric
