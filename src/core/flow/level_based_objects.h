#pragma once

#include "core/flow/gameplay_behaviour_base.h"

namespace vantric {

/// Shows one of a list of objects during a level, going round the list as the level index grows.
class LevelBasedEnableObject : public GameplayBehaviourBase {
public:
    /// For how many levels in a row each object is shown.
    int EachLevelCount = 1;
    /// Shown between levels.
    engine::Ref<engine::SceneObject> MenuEnabledObject;
    std::vector<engine::Ref<engine::SceneObject>> ObjectList;

    void Setup() override;
    void Unsetup(bool isQuittingGameplay) override;

private:
    engine::Ref<engine::SceneObject> _enabledObject;

    ENGINE_CLASS(LevelBasedEnableObject, GameplayBehaviourBase)
};

/// Shows an object only before a level, or only from that level on.
class ChangeActiveAfterLevelX : public engine::Component {
public:
    bool VisibleBeforeLevelIndex = true;
    int LevelIndexThreshold = 2;
    engine::Ref<engine::SceneObject> Go;

private:
    void WhenEnabled() override;
    void BeforeFirstFrame() override;
    void ShowFor(int levelIndex);

    ENGINE_CLASS(ChangeActiveAfterLevelX, engine::Component)
};

}  // namespace vantric
