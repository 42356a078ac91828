/*
 * Shows the level's number and marks its place in a strip of nodes. A level change rewrites the
 * texts and leaves the current node unfilled, while a win redraws only the strip, with that node
 * filled.
 */
#include "ui/views/level_view.h"

#include "core/flow/gameplay_manager.h"
#include "core/flow/level_manager.h"
#include "core/util/text_widgets.h"

namespace vantric {

ENGINE_DESCRIBE(LevelAreaNode, BGImage, FillImage, BGSelectedColor, BGDeselectedColor, FillActiveColor,
                FillInactiveColor, SetBGSelected, SetFillActive)
ENGINE_DESCRIBE(LevelView, LevelText, LevelText_Mesh, LevelPrefixText, LevelPrefixText_Mesh, PrefixTextLevelKey,
                PrefixTextBonusLevelKey, LevelAreaNodeList, OnLevelNumberChangedListener, OnGameWon,
                SetLevelAreaNodesToLevelIndex)

void LevelView::OnLevelNumberChangedListener(int level) {
    const auto levels = LevelManager::Instance();
    const bool isBonus = levels->IsBonusLevel();
    // The index counts from 0 and the shown number from 1; saturating keeps the largest index from
    // overflowing.
    const int number = engine::SaturatingAdd(level, 1);
    WriteText(LevelPrefixText, LevelPrefixText_Mesh, isBonus ? PrefixTextBonusLevelKey : PrefixTextLevelKey);
    // With a BonusLevelMod of 5, a bonus level at index 9 has number 10 and shows 2.
    WriteText(LevelText, LevelText_Mesh, engine::ToText(isBonus ? number / levels->BonusLevelMod : number));
    SetLevelAreaNodesToLevelIndex(level, false);
}

void LevelView::SetLevelAreaNodesToLevelIndex(int level, bool isThisActive) {
    const int count = static_cast<int>(LevelAreaNodeList.size());
    // With 5 nodes, level 7 wraps to 2: nodes 0 and 1 are filled and node 2 is selected.
    const int current = engine::WrapIndex(level, count);
    for (int i = 0; i < count; ++i) {
        LevelAreaNodeList[i]->SetFillActive(i < current || (i == current && isThisActive));
        LevelAreaNodeList[i]->SetBGSelected(i == current);
    }
}

void LevelView::BeforeFirstFrame() {
    const auto levels = LevelManager::Instance();
    levels->OnCurrentLevelIndexChanged.AddListener(this, &LevelView::OnLevelNumberChangedListener);
    // Called by hand so that the current level shows without waiting for a change.
    OnLevelNumberChangedListener(levels->CurrentLevelIndex());
    GameplayManager::Instance()->OnGameWon.AddListener(this, &LevelView::OnGameWon);
}

}  // namespace vantric
