/*
 * Turns a level index into that level's data, and prepares levels written as text.
 * LevelDataManager picks an asset from its list, runs the asset's Initialize and only then asks it
 * for the data. For a text level, Initialize strips the tabs and parses the text, so the parse
 * happens again at each fetch.
 */
#include "core/flow/level_data.h"

namespace vantric {

ENGINE_DESCRIBE(LevelDataBaseSerializable)
ENGINE_DESCRIBE(LevelDataBaseSO, Initialize, GetSerializableLevelData)
ENGINE_DESCRIBE(LevelDataTemplateSerializable, Template)
ENGINE_DESCRIBE(LevelDataTemplateSO, LevelData)
ENGINE_DESCRIBE(LevelDataFromTextBaseSerializable, LevelDataAreaString, TabReplacementSeparatorToken)
ENGINE_DESCRIBE(LevelDataFromTextBaseSO)
ENGINE_DESCRIBE(LevelGeneratorBaseSO, GenerateLevel)
ENGINE_DESCRIBE(LevelDataManager, LevelSamplingMode, RepeatLevelsLastCount, RepeatLevelsLastPercentage, LevelData)
ENGINE_DESCRIBE(LevelDataParsingManager, FileNameSuffix, PathRelativeToAssets, LevelText, TextLinesPerData, ClassName,
                ParseCreateFiles, ReparseAllLevelData)

void LevelDataFromTextBaseSerializable::ConvertStringsToData() {
    if (LevelDataAreaString.empty()) {
        return engine::Log::Error("The LevelDataArea string is empty, please assign the string!");
    }
    // Erasing changes LevelDataAreaString itself, so ReplaceTabsWithSeparatorToken has an effect
    // only on a text that has not been through here yet.
    RemoveTabsFromTextInputs();
    ParseLevelData();
}

void LevelDataFromTextBaseSerializable::RemoveTabsFromTextInputs() {
    std::erase(LevelDataAreaString, '\t');
}

void LevelDataFromTextBaseSerializable::ReplaceTabsWithSeparatorToken() {
    LevelDataAreaString = engine::ReplaceAll(LevelDataAreaString, "\t", TabReplacementSeparatorToken);
}

void LevelDataFromTextBaseSO::Initialize() {
    // An asset that gives no data is passed over without a log entry.
    if (const auto data = GetSerializableLevelDataFromText()) data->ConvertStringsToData();
}

std::shared_ptr<LevelDataBaseSerializable> LevelDataManager::GetLevelDataForIndex(
    int index, engine::Ref<LevelDataBaseSO>& levelDataSO) {
    // Cleared before the empty check, so that a caller never keeps the asset of an earlier fetch.
    levelDataSO = nullptr;
    if (LevelData.empty()) {
        engine::Log::Error("LevelDataManager.LevelData list is empty, returning null!", this);
        return nullptr;
    }
    const int count = static_cast<int>(LevelData.size());
    // At least 1, because the count is a divisor below, and at most the whole list, so that the
    // start of the repeated part is not negative.
    const int repeated = engine::ClampInt(RepeatedLevelCount(), 1, count);
    // With 10 levels of which the last 3 repeat, indexes 0 to 9 are taken as they are, 10 gives 10
    // - 3 + 0 = 7, 12 gives 9, and 13 gives 7 again. A negative index gives the first level.
    const auto entry = LevelData[index < count ? std::max(index, 0) : count - repeated + (index - count) % repeated];
    entry->Initialize();
    levelDataSO = entry;
    return entry->GetSerializableLevelData();
}

int LevelDataManager::RepeatedLevelCount() const {
    switch (LevelSamplingMode) {
        case LevelSamplingType::RepeatLastCount: return RepeatLevelsLastCount;
        case LevelSamplingType::RepeatLastPercentage:
            // With 8 levels and a share of 0.25 this is 2, so the last two levels alternate.
            return engine::RoundToInt(RepeatLevelsLastPercentage * static_cast<float>(LevelData.size()));
        default: return static_cast<int>(LevelData.size());
    }
}

}  // namespace vantric
