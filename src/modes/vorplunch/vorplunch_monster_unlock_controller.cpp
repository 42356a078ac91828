/*
 * Works out how far the player is between two unlock levels and plays that on the win screen.
 * Creation picks the monster in progress from the level index, and a win computes the new
 * percentage and starts one routine for the picture and one for the number. Both count through the
 * same helper, so they keep in step. The picture's routine alone completes an unlock and moves on
 * to the next monster.
 */
#include "modes/vorplunch/vorplunch_monster_unlock_controller.h"

#include "core/flow/level_manager.h"
#include "core/util/timed_loop.h"
#include "modes/vorplunch/vorplunch_game_data_manager.h"

namespace vantric {

namespace {

int LevelIndex() {
    return LevelManager::Instance()->CurrentLevelIndex();
}

bool IsFull(float percent) {
    return percent > 99.9f;
}

/// Shows `from`, waits a second, and counts to `to` over the next.
engine::Routine CountUp(float from, float to, std::function<void(float)> show) {
    // The callback is held by value because the routine outlives its caller: ProgressTextChangeCRT
    // returns at once, and a reference to its lambda would dangle.
    show(from);
    co_await engine::Seconds(1);
    for (TimedLoop loop(1); loop.Advance(); co_await engine::NextFrame()) show(engine::Lerp(from, to, loop.Progress()));
    show(to);
}

}  // namespace

ENGINE_DESCRIBE(MonsterData, MonsterImage, MonsterBackground, MonsterName)
ENGINE_DESCRIBE(Vorplunch_MonsterUnlockController, Monsters, MonsterUnlockLvl, MonsterBackground, MonsterPicture,
                UnlockPercent, MonsterName, UnlockProgressCanvasGroup, UnlockedMonsterCanvasGroup, OnGameWon)
ENGINE_DESCRIBE(VorplunchBarPanelHandler)

void Vorplunch_MonsterUnlockController::OnGameWon() {
    if (RetireIfDone()) return;
    const MonsterData& monster = Monsters.at(_currentMonsterUnlockIndex);
    MonsterBackground->Sprite = monster.MonsterBackground;
    MonsterPicture->Sprite = monster.MonsterImage;
    ShowUnlocked(false);

    const float from = _lastMonsterUnlockProgress =
        IsFull(_currentMonsterUnlockProgress) ? 0 : _currentMonsterUnlockProgress;
    const float to = _currentMonsterUnlockProgress = ProgressAfter(LevelIndex() + 1);
    StartRoutine(ProgressBarFillCRT(from, to));
    StartRoutine(ProgressTextChangeCRT(engine::TruncateToInt(from), engine::TruncateToInt(to)));
}

engine::Routine Vorplunch_MonsterUnlockController::ProgressBarFillCRT(float from, float to) {
    co_await CountUp(from, to, [this](float percent) { MonsterPicture->SetFill(percent / 100); });
    co_await engine::Seconds(0.5f);
    if (!IsFull(_currentMonsterUnlockProgress)) co_return;

    ShowUnlocked(true);
    // The progress returns to 0 for the next monster, and the name is read before the index moves
    // on. At the last monster the index stays, as the list has no further entry.
    _currentMonsterUnlockProgress = 0;
    MonsterName->SetText(Monsters.at(_currentMonsterUnlockIndex).MonsterName);
    if (_currentMonsterUnlockIndex + 1 < std::ssize(Monsters)) ++_currentMonsterUnlockIndex;
}

engine::Routine Vorplunch_MonsterUnlockController::ProgressTextChangeCRT(int from, int to) {
    return CountUp(static_cast<float>(from), static_cast<float>(to), [this](float percent) {
        UnlockPercent->SetText(engine::Format("{0}%", engine::TruncateToInt(percent)));
    });
}

void Vorplunch_MonsterUnlockController::WhenCreated() {
    if (RetireIfDone()) return;
    const auto next =
        std::ranges::find_if(MonsterUnlockLvl, [](int levelNumber) { return levelNumber > LevelIndex(); });
    // RetireIfDone has ensured that the last unlock level lies above the level index, so the
    // search finds an entry. With unlock levels 3 and 7, index 3 selects the second monster.
    _currentMonsterUnlockIndex = static_cast<int>(next - MonsterUnlockLvl.begin());
    const float progress = ProgressAfter(LevelIndex());
    _currentMonsterUnlockProgress = _lastMonsterUnlockProgress = IsFull(progress) ? 0 : progress;
}

bool Vorplunch_MonsterUnlockController::RetireIfDone() {
    const bool isDone = MonsterUnlockLvl.empty() || MonsterUnlockLvl.back() <= LevelIndex();
    if (isDone) GetSceneObject().SetActive(false);
    return isDone;
}

float Vorplunch_MonsterUnlockController::ProgressAfter(int levelsWon) const {
    const auto goal = static_cast<float>(MonsterUnlockLvl.at(_currentMonsterUnlockIndex));
    const auto start =
        static_cast<float>(_currentMonsterUnlockIndex == 0 ? 0 : MonsterUnlockLvl[_currentMonsterUnlockIndex - 1]);
    // With unlock levels 3 and 7, the fourth level won gives 100 - 100 / 4 * 3 = 25 percent, and
    // the seventh gives 100. Equal neighbours count as a span of 1, which avoids a division by
    // zero.
    return 100 - 100 / std::max(goal - start, 1.0f) * (goal - static_cast<float>(levelsWon));
}

void Vorplunch_MonsterUnlockController::ShowUnlocked(bool isUnlocked) {
    UnlockProgressCanvasGroup->SetAlpha(isUnlocked ? 0 : 1);
    UnlockedMonsterCanvasGroup->SetAlpha(isUnlocked ? 1 : 0);
}

void VorplunchBarPanelHandler::WhenEnabled() {
    // After a win the panel stays, even if the level index is still 0.
    if (LevelIndex() == 0 && !VorplunchGameDataManager::GameIsWin()) GetSceneObject().SetActive(false);
}

}  // namespace vantric
