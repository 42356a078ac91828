#pragma once

#include "core/progression/experience_level_controller.h"

namespace vantric {

/// Something that an experience level unlocks.
class LevelUnlockContentDataSO : public engine::Asset {
public:
    std::string ID;
    /// The experience level that it asks for. It is data only: nothing here compares it.
    int LevelRequirement = 0;

    ENGINE_CLASS(LevelUnlockContentDataSO, engine::Asset)
};

/// An unlockable template with its icon.
class LevelUnlockContentDataSOTemplate : public LevelUnlockContentDataSO {
public:
    engine::Ref<engine::Asset> Icon;
    engine::Ref<engine::SceneObject> Template;

    ENGINE_CLASS(LevelUnlockContentDataSOTemplate, LevelUnlockContentDataSO)
};

/// All that can be unlocked.
class LevelUnlockContentDataManager : public engine::Asset {
public:
    std::vector<engine::Ref<LevelUnlockContentDataSO>> DataList;

    engine::Ref<LevelUnlockContentDataSO> GetDataByID(const std::string& id) const;

    ENGINE_CLASS(LevelUnlockContentDataManager, engine::Asset)
};

/// Tells whoever unlocks content of the experience level: once at the start, then at every change.
class LevelUnlockContentController : public engine::Component {
public:
    engine::Ref<vantric::ExperienceLevelController> ExperienceLevelController;
    engine::Ref<LevelUnlockContentDataManager> Data;
    SafeEvent<int> OnExperienceLevelChanged;

private:
    void BeforeFirstFrame() override;

    ENGINE_CLASS(LevelUnlockContentController, engine::Component)
};

}  // namespace vantric
