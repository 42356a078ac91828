/*
 * The boss fight runs from the trigger to the win. Entering the trigger enables the monster's
 * fight component and starts a routine that strikes after random pauses, while blows against the
 * boss arrive through GetDmg. The fall of either fighter clears _isFight, and the strike routine
 * ends at its next check.
 */
#include "modes/vorplunch/vorplunch_boss.h"

#include "core/flow/gameplay_manager.h"
#include "core/flow/level_manager.h"
#include "core/util/vector_utility_hyp.h"
#include "engine/physics/collider.h"
#include "modes/vorplunch/vorplunch_core.h"
#include "modes/vorplunch/vorplunch_game_data_manager.h"
#include "modes/vorplunch/vorplunch_monster_fight.h"

namespace vantric {

using GameData = VorplunchGameDataManager;

ENGINE_DESCRIBE(Vorplunch_Boss, BossHP, BossDmg, BossAttackTimeSpan, BossAnime, _IsFight, GetInFight, GetDmg)

void Vorplunch_Boss::GetInFight() {
    _isFight = true;
    _player->Boss = this;
    _player->SetEnabled(true);
    StartRoutine(FightStarter());
    ShowStartingHealth(BossHP);
    GetTransform().Parent()->SetForward(_player->GetTransform().Position() - GetTransform().Position());
}

bool Vorplunch_Boss::GetDmg(float amount) {
    // A blow that lands after death changes nothing, yet still answers fatal, so the caller sees
    // the fight as decided.
    if (IsDead()) return true;
    GameData::Vibrate();
    BossAnime->SetTrigger("Damage");
    BossHP -= amount;
    engine::Log::Info(engine::Format("Player Attack {0}dmg, Boss HP {1}", amount, BossHP));
    if (BossHP < 0 && engine::Time::Scale() == 0) engine::Time::SetScale(1);
    return ResolveBlow(BossHP);
}

engine::Routine Vorplunch_Boss::FightStarter() {
    for (;;) {
        co_await engine::Seconds(VectorUtilityHyp::Random(BossAttackTimeSpan));
        // Checked after the pause, since the fight may have been decided while the boss waited.
        if (!_isFight || !_player->GetSceneObject().IsActiveInHierarchy()) co_return;
        BossAnime->SetTrigger("Attack");
        if (_player->GetDmg(BossDmg)) _isFight = false;
    }
}

engine::Routine Vorplunch_Boss::GameEnd() {
    // A killing blow can leave the health below zero, and ShownHealth reads this field.
    BossHP = 0;
    _isFight = false;
    BossAnime->SetTrigger("Dead");
    _player->MonsterLafSFX->Play();
    co_await engine::Seconds(1);
    FightHealthBar->SetActive(false);
    _player->FightHealthBar->SetActive(false);
    GameplayManager::Instance()->GameWon();
    GameData::SetGameIsWin(true);
}

void Vorplunch_Boss::BeforeFirstFrame() {
    _player = Vorplunch_Core::Instance()->Player->GetComponent<Vorplunch_MonsterFight>();
    // The level number counts from 1: index 0 gives 1 * 30 = 30 health and 1 * 1 + 2 = 3 damage.
    const int levelNumber = LevelManager::Instance()->CurrentLevelIndex() + 1;
    BossHP = static_cast<float>(GameData::CalculateValue(levelNumber, CalculateType::BossHealthValue));
    BossDmg = static_cast<float>(GameData::CalculateValue(levelNumber, CalculateType::BossAtkValue));
}

void Vorplunch_Boss::WhenTriggerEntered(engine::Collider& other) {
    // The trigger turns with the boss, and may meet the monster anew after the fight is decided.
    if (other.HasTag("Player") && !IsDead() && !_player->IsDead()) GetInFight();
}

}  // namespace vantric
