#pragma once

#include "ui/localization/language_data.h"

namespace vantric {

/// How the language of a run's start is chosen: as stored, by the device's language, or by its locale.
enum class LanguageDetectionMode { ChosenAndSave, SystemLanguage, LanguageID };
ENGINE_ENUM(LanguageDetectionMode, ChosenAndSave, SystemLanguage, LanguageID)

/// The texts of one language, by key.
using Translations = std::map<std::string, std::string, std::less<>>;

/// A game's languages, with their fonts and pictures, and the format of their text files.
/// A look-up that fails logs an error and gives a default.
class LocalizationDataManager : public engine::Asset {
public:
    vantric::LanguageDetectionMode LanguageDetectionMode = vantric::LanguageDetectionMode::LanguageID;
    int DefaultLanguageIndex = 0;
    std::string ResourcesFolderPrefix = "Localization_GameName/";
    std::vector<LanguageData> LanguageDataList;
    int LanguageCount = 0;
    std::vector<engine::Ref<LocalizationSpriteData>> LanguageSpriteData;
    engine::Ref<engine::Sprite> DefaultLocalizationSprite;
    LanguageFontData DefaultFontAsset;

    /// Any of them parts a key from its value, but a line must contain the first.
    std::vector<std::string> ContentDelimiter{";;"};
    std::string CommentCharacter = "#";
    std::string NewlineToken = "_newline_";
    /// A value that stands for its key.
    std::string KeyToken = "$";
    static inline const std::vector<std::string> NewlineSplit{"\r\n", "\r", "\n"};

    bool LogDuplicateKeys = true;
    bool LogInvalidDelimiterLine = true;
    bool LogInvalidNoDelimiterLine = true;
    bool DoLogToConsole = true;
    bool DoLogLoadingProblemsToTempFile = true;

    // Files may hold these; nothing consults them.
    bool OverrideDeviceLocaleLanguageID = false;
    std::string OverrideDeviceLocaleLanguageIDValue = "en";
    LanguageFontData DefaultInputKeyFontAsset;
    std::string PureContentDelimiter = ";;";

    /// Counts and indexes the languages and the pictures. Of a repeated ID or key, the first counts.
    void ReloadData();

    int GetLanguageIndexBySystemLanguage() const;
    int GetLanguageIndexByLanguageID() const;
    int GetIndexForLanguageID(std::string_view languageID) const;
    const LanguageData& GetLanguageDataForID(std::string_view languageID) const;
    const LanguageData& GetLanguageDataForIndex(int index) const;

    LanguageFontData GetNativeFontAsset(int languageIndex) const;
    /// A negative `fontIndex` is the language's first font.
    LanguageFontData GetFontAsset(int languageIndex, int fontIndex) const;
    engine::Ref<engine::Sprite> GetSpriteForIndex(std::string_view key, int languageIndex) const;

    /// Reads the language's text files in order of name. A faulty line is reported and skipped.
    Translations LoadLanguage(int languageIndex);

private:
    /// A line of a text file, and how a report points to it.
    struct Line {
        std::string_view Text;
        std::string_view File;
        int Number = 0;

        std::string Citation() const;
    };

    void AfterLoad() override { Initialize(); }
    void Initialize() { ReloadData(); }
    const LanguageData& LanguageOrFirst(int index) const;
    void ReadFile(const engine::TextAsset& file, Translations& translations);
    void ReadLine(const Line& line, Translations& translations);
    void AddEntry(const Line& line, std::string_view key, std::string_view value, Translations& translations);
    void Report(std::string problem);

    std::map<std::string, int, std::less<>> _languageIDToDataIndex;
    std::map<std::string, int, std::less<>> _languageSpriteDataKeyToIndex;
    std::vector<std::string> _logProblems;

    ENGINE_CLASS(LocalizationDataManager, engine::Asset)
};

}  // namespace vantric
