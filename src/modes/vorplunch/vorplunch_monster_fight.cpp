/*
 * Runs the monster's half of the boss duel: taps become blows, the boss's blows take health off,
 * and EndGame carries out the defeat. Setup takes health and damage from the game data, ends the
 * run and moves the camera into place. From then on a routine grants permission to strike at fixed
 * intervals, and a strike uses that permission up.
 */
#include "modes/vorplunch/vorplunch_monster_fight.h"

#include "core/flow/gameplay_manager.h"
#include "core/flow/level_manager.h"
#include "core/util/list_utility_hyp.h"
#include "engine/input/input.h"
#include "modes/vorplunch/vorplunch_core.h"
#include "modes/vorplunch/vorplunch_game_attack_guide.h"
#include "modes/vorplunch/vorplunch_game_data_manager.h"

namespace vantric {

namespace {

using GameData = VorplunchGameDataManager;

void EnableGuide() {
    if (const auto guide = engine::FindFirst<VorplunchGameAttackGuide>()) guide->SetEnabled(true);
}

}  // namespace

ENGINE_DESCRIBE(Vorplunch_MonsterFight, PlayerHP, PlayerDmg, MaxHitPerSecond, ENGINE_OWN(Player), ENGINE_OWN(AC), Boss,
                RunnHpText, SlapSFX, MonsterGrowthSFX, MonsterLafSFX, Attack, GetDmg)

void Vorplunch_MonsterFight::Attack() {
    // The permission is spent before anything else happens, so a second tap within the same
    // interval does nothing. Taps that come too early are dropped, not queued.
    if (!_canAttack || IsDead()) return;
    _canAttack = false;
    AC->Attack();
    ListUtilityHyp::GetAtRandomIndex(SlapSFX)->Play();
    if (Boss->GetDmg(PlayerDmg)) SetEnabled(false);
}

bool Vorplunch_MonsterFight::GetDmg(float dmg) {
    // A blow after death still answers that it was fatal, without another vibration, animation or
    // loss of health.
    if (IsDead()) return true;
    GameData::Vibrate();
    AC->GetHit();
    PlayerHP -= dmg;
    return ResolveBlow(PlayerHP);
}

engine::Routine Vorplunch_MonsterFight::Battle() {
    co_await engine::Seconds(0.7f);
    for (;;) {
        co_await engine::Seconds(_hitSpan);
        _canAttack = true;
    }
}

engine::Routine Vorplunch_MonsterFight::EndGame() {
    PlayerHP = 0;
    AC->SetDead();
    SetEnabled(false);
    co_await engine::Seconds(1);
    FightHealthBar->SetActive(false);
    Boss->FightHealthBar->SetActive(false);
    GameplayManager::Instance()->GameOver();
    GameData::SetGameIsWin(false);
}

void Vorplunch_MonsterFight::BeforeFirstFrame() {
    MonsterGrowthSFX->Play();
    PlayerHP = static_cast<float>(GameData::_CurrentHealthValue());
    PlayerDmg = static_cast<float>(GameData::_CurrenAtkValue());
    // The floor of 1 keeps a setting of 0 from dividing by zero. A setting of 4 readies a strike
    // every 0.25 seconds.
    _hitSpan = 1 / static_cast<float>(std::max(MaxHitPerSecond, 1));
    StartRoutine(Battle());
    StopRunning();

    engine::Transform& camera = Vorplunch_Core::Instance()->Camera->GetTransform();
    engine::Tweens::Move(camera, Player->CameraHolderFight->Position(), 1);
    engine::Tweens::Rotate(camera, Player->CameraHolderFight->Euler(), 1);

    RunnHpText->SetActive(false);
    ShowStartingHealth(PlayerHP);
    engine::Tweens::DelayedCall(this, 1.2f, &EnableGuide).UseRealTime();
}

void Vorplunch_MonsterFight::EachFrame() {
    // On the first level only the guide's buttons strike.
    const bool isTutorial = LevelManager::Instance()->CurrentLevelIndex() == 0;
    if (!isTutorial && engine::Time::Scale() > 0 && engine::Input::WasPressed()) Attack();
}

int Vorplunch_MonsterFight::ShownHealth(float percent) const {
    if (percent == 0) return 0;
    return PlayerHP < 0.8f ? 1 : engine::TruncateToInt(PlayerHP);
}

void Vorplunch_MonsterFight::StopRunning() {
    // The run's component goes off first: its physics step would set the velocity again, and its
    // frame update would pull the camera away from the tweens.
    Player->SetEnabled(false);
    Player->Movement->MyRigidbody->SetVelocity({});
    AC->SetWalk(false);
    GetTransform().LookAt(Boss->GetTransform().Position());
}

}  // namespace vantric
