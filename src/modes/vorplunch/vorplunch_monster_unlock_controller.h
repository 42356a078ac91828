#pragma once

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/render/sprite.h"

namespace vantric {

/// A monster that can be unlocked.
struct MonsterData {
    engine::Ref<engine::Sprite> MonsterImage;
    engine::Ref<engine::Sprite> MonsterBackground;
    std::string MonsterName;

    ENGINE_STRUCT(MonsterData)
};

/// The win screen's progress towards the next monster. It follows from the level index alone, and nothing is stored.
class Vorplunch_MonsterUnlockController : public engine::Component {
public:
    std::vector<MonsterData> Monsters;
    /// For each monster, the level number (index + 1) whose win unlocks it. Ascending.
    std::vector<int> MonsterUnlockLvl;
    engine::Ref<engine::Image> MonsterBackground;
    /// Fills with the progress.
    engine::Ref<engine::Image> MonsterPicture;
    engine::Ref<engine::TextBase> UnlockPercent;
    engine::Ref<engine::TextBase> MonsterName;
    engine::Ref<engine::CanvasGroup> UnlockProgressCanvasGroup;
    engine::Ref<engine::CanvasGroup> UnlockedMonsterCanvasGroup;

    /// Shows the progress that the level just won has brought. The scene calls it.
    void OnGameWon();

    // Both take percentages.
    engine::Routine ProgressBarFillCRT(float from, float to);
    engine::Routine ProgressTextChangeCRT(int from, int to);

private:
    void WhenCreated() override;
    /// Switches the display off, and answers true, once every monster is unlocked.
    bool RetireIfDone();
    float ProgressAfter(int levelsWon) const;
    void ShowUnlocked(bool isUnlocked);

    int _currentMonsterUnlockIndex = 0;
    float _currentMonsterUnlockProgress = 0;
    float _lastMonsterUnlockProgress = 0;

    ENGINE_CLASS(Vorplunch_MonsterUnlockController, engine::Component)
};

/// Hides a panel of the menu until the player has won a level.
class VorplunchBarPanelHandler : public engine::Component {
    void WhenEnabled() override;

    ENGINE_CLASS(VorplunchBarPanelHandler, engine::Component)
};

}  // namespace vantric
