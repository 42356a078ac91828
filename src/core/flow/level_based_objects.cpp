/*
 * Switches scene objects on and off by the current level index. One component picks an object from
 * its list at set-up and hides it when the level is unset. The other compares the index with a
 * threshold, both when enabled and when LevelManager reports a change.
 */
#include "core/flow/level_based_objects.h"

#include "core/flow/level_manager.h"
#include "core/services/common_tool.h"

namespace vantric {

ENGINE_DESCRIBE(LevelBasedEnableObject, EachLevelCount, MenuEnabledObject, ObjectList)
ENGINE_DESCRIBE(ChangeActiveAfterLevelX, VisibleBeforeLevelIndex, LevelIndexThreshold, Go)

void LevelBasedEnableObject::Setup() {
    CommonTool::SetActive(MenuEnabledObject, false);
    if (ObjectList.empty()) return;
    // With an EachLevelCount of 2 and three objects, indexes 0 and 1 show the first, 4 and 5 the
    // third, and 6 wraps round to the first. A count below 1 is taken as 1, which avoids dividing
    // by zero.
    const int turn = LevelManager::Instance()->CurrentLevelIndex() / std::max(EachLevelCount, 1);
    _enabledObject = ObjectList[engine::WrapIndex(turn, static_cast<int>(ObjectList.size()))];
    for (const auto object : ObjectList) object->SetActive(object == _enabledObject);
}

void LevelBasedEnableObject::Unsetup(bool) {
    CommonTool::SetActive(_enabledObject, false);
    CommonTool::SetActive(MenuEnabledObject, true);
}

void ChangeActiveAfterLevelX::WhenEnabled() {
    ShowFor(LevelManager::Instance()->CurrentLevelIndex());
}

void ChangeActiveAfterLevelX::BeforeFirstFrame() {
    LevelManager::Instance()->OnCurrentLevelIndexChanged.AddListener(this, &ChangeActiveAfterLevelX::ShowFor);
}

void ChangeActiveAfterLevelX::ShowFor(int levelIndex) {
    // With a threshold of 2 and VisibleBeforeLevelIndex on, index 1 shows the object and index 2
    // hides it; with it off, the reverse holds.
    Go->SetActive((levelIndex < LevelIndexThreshold) == VisibleBeforeLevelIndex);
}

}  // namespace vantric
