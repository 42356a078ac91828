#pragma once

#include "engine/engine.h"

namespace vantric {

/// What a mode reads to set a level up. Each mode derives its own.
class LevelDataBaseSerializable : public engine::Record {
    ENGINE_CLASS(LevelDataBaseSerializable, engine::Record)
};

/// An asset that holds one level's data.
class LevelDataBaseSO : public engine::Asset {
public:
    /// Runs each time the level is fetched.
    virtual void Initialize() {}
    virtual std::shared_ptr<LevelDataBaseSerializable> GetSerializableLevelData() = 0;

    ENGINE_CLASS(LevelDataBaseSO, engine::Asset)
};

/// A level that is a copy of a template.
class LevelDataTemplateSerializable : public LevelDataBaseSerializable {
public:
    engine::Ref<engine::SceneObject> Template;

    ENGINE_CLASS(LevelDataTemplateSerializable, LevelDataBaseSerializable)
};

/// The asset of a level that is a copy of a template.
class LevelDataTemplateSO : public LevelDataBaseSO {
public:
    std::shared_ptr<LevelDataTemplateSerializable> LevelData = std::make_shared<LevelDataTemplateSerializable>();

    std::shared_ptr<LevelDataBaseSerializable> GetSerializableLevelData() override { return LevelData; }

    ENGINE_CLASS(LevelDataTemplateSO, LevelDataBaseSO)
};

/// A level that is written as a text.
class LevelDataFromTextBaseSerializable : public LevelDataBaseSerializable {
public:
    std::string LevelDataAreaString;
    std::string TabReplacementSeparatorToken = ";";

    /// Parses the text. An empty one logs an error and leaves the last parse.
    void ConvertStringsToData();
    void RemoveTabsFromTextInputs();
    void ReplaceTabsWithSeparatorToken();
    /// Runs again at every fetch, so it first clears what it fills.
    virtual void ParseLevelData() = 0;

    ENGINE_CLASS(LevelDataFromTextBaseSerializable, LevelDataBaseSerializable)
};

/// The asset of a level that is written as a text.
class LevelDataFromTextBaseSO : public LevelDataBaseSO {
public:
    void Initialize() override;
    virtual std::shared_ptr<LevelDataFromTextBaseSerializable> GetSerializableLevelDataFromText() = 0;

    ENGINE_CLASS(LevelDataFromTextBaseSO, LevelDataBaseSO)
};

/// Makes up levels in place of, or after, a list of them.
class LevelGeneratorBaseSO : public engine::Asset {
public:
    virtual std::shared_ptr<LevelDataBaseSerializable> GenerateLevel(int levelIndex) = 0;

    ENGINE_CLASS(LevelGeneratorBaseSO, engine::Asset)
};

/// Which levels repeat once the list has been played through.
enum class LevelSamplingType { RepeatAll, RepeatLastCount, RepeatLastPercentage };
ENGINE_ENUM(LevelSamplingType, RepeatAll, RepeatLastCount, RepeatLastPercentage)

/// A game's levels, in order.
class LevelDataManager : public engine::Asset {
public:
    LevelSamplingType LevelSamplingMode = LevelSamplingType::RepeatAll;
    int RepeatLevelsLastCount = 1;
    /// A share of the list, in 0..1.
    float RepeatLevelsLastPercentage = 0.25f;
    std::vector<engine::Ref<LevelDataBaseSO>> LevelData;

    /// Also gives the asset that the data came from. An empty list logs an error and gives neither.
    std::shared_ptr<LevelDataBaseSerializable> GetLevelDataForIndex(int index,
                                                                    engine::Ref<LevelDataBaseSO>& levelDataSO);

private:
    int RepeatedLevelCount() const;

    ENGINE_CLASS(LevelDataManager, engine::Asset)
};

/// The settings of a designer's tool that splits a text into level files. Its operations do nothing in the game.
class LevelDataParsingManager : public engine::Component {
public:
    std::string FileNameSuffix;
    std::string PathRelativeToAssets;
    std::string LevelText;
    int TextLinesPerData = 4;
    std::string ClassName = "LevelDataFromTextBaseSOClassName";

    void ParseCreateFiles() {}
    void ReparseAllLevelData() {}

    ENGINE_CLASS(LevelDataParsingManager, engine::Component)
};

}  // namespace vantric
