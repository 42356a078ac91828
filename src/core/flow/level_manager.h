#pragma once

#include "core/events/safe_event.h"
#include "core/flow/level_data.h"
#include "core/services/singleton_mono.h"

namespace vantric {

/// Where level data comes from.
enum class LevelSourceType { LoopData, DataThenGenerator, Generator };
ENGINE_ENUM(LevelSourceType, LoopData, DataThenGenerator, Generator)

/// Holds and stores the level index, chooses the next one, and fetches that level's data.
class LevelManager : public SingletonMono<LevelManager> {
public:
    static constexpr std::string_view PPKey_CurrentLevel = "PPKey_CurrentLevel";

    vantric::LevelSourceType LevelSourceType = vantric::LevelSourceType::LoopData;
    engine::Ref<vantric::LevelDataManager> LevelDataManager;
    engine::Ref<LevelGeneratorBaseSO> LevelGenerator;
    /// Whether a set-up that does not advance replays the level, rather than level 0.
    bool RestartLevelOnLose = true;
    int MaxLevelIndexToPreventGameOver = -1;
    /// Decides the next choice alone, once. Negative is none.
    int OverrideNextLevelIndex = -1;
    bool UseBonusLevels = false;
    /// Every so many levels one is a bonus level; 0 or less is none.
    int BonusLevelMod = 5;

    /// Raised at every set, also to the same index.
    SafeEvent<int> OnCurrentLevelIndexChanged;
    std::shared_ptr<LevelDataBaseSerializable> CurrentLevelData;
    /// None for generated data.
    engine::Ref<LevelDataBaseSO> LevelDataSOSource;

    /// Counts from 0; it is -1 until Initialize.
    int CurrentLevelIndex() const { return _currentLevelIndex; }
    /// Stores the index and fetches its data.
    void SetCurrentLevelIndex(int levelIndex);

    /// The current data as a mode's own class. Throws when there is none, or it is another mode's.
    template <class T>
    std::shared_ptr<T> CurrentLevelDataAs() const {
        auto data = std::dynamic_pointer_cast<T>(CurrentLevelData);
        if (!data) throw engine::Error("the current level has no " + T::StaticClass().Name());
        return data;
    }

    bool IsBonusLevel() const { return IsIndexBonusLevel(_currentLevelIndex); }
    bool IsIndexBonusLevel(int levelIndex) const;
    bool CanLoseByLevelIndex() const { return MaxLevelIndexToPreventGameOver < _currentLevelIndex; }

    /// Makes the stored index current.
    void Initialize();
    void SaveLevelIndex(int levelIndex);
    /// Chooses among the tutorial, the override, the next level, the same level and the first.
    void SetNewCurrentLevelIndex(bool isNextLevel);
    /// Sets index 0 and moves the game on to playing it.
    void ResetCurrentLevelIndexTo0();

private:
    void FetchLevelData();
    /// Notes whether the coming level is the tutorial, and answers whether the tutorial calls for level 0.
    bool ConsultTutorial() const;

    int _currentLevelIndex = -1;

    ENGINE_CLASS(LevelManager, engine::Component)
};

}  // namespace vantric
