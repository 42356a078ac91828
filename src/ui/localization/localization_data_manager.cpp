/*
 * Turns a language index into texts, fonts and pictures. `ReloadData` builds the count and the two
 * maps that the look-ups rely on, so it must run again after the lists change. `LoadLanguage`
 * reads a folder of text files: `ReadFile` cuts each into lines, `ReadLine` parts a line into key
 * and value, and `AddEntry` puts them into one map shared by all the files. Problems on the way go
 * to `Report` and do not stop the load.
 */
#include "ui/localization/localization_data_manager.h"

#include "engine/engine.h"

namespace vantric {
namespace {

using engine::Format;
using engine::Log;
using engine::Quoted;

/// In lower case and without separators.
std::string NormalizeLocale(std::string locale) {
    // Makes "en-GB" and "en_GB" both "engb", so that the two spellings compare equal.
    std::erase_if(locale, [](char letter) { return letter == '-' || letter == '_'; });
    for (char& letter : locale) {
        // Only the letters A to Z change; other bytes stay as they are.
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return locale;
}

/// Tries the separators in their order at each position. Keeps empty pieces.
std::vector<std::string_view> SplitAtAny(std::string_view text, std::span<const std::string> separators) {
    // The pieces are views into `text`, which must outlive them. "a;;b" split at ";;" gives "a"
    // and "b".
    std::vector<std::string_view> pieces;
    size_t start = 0;
    for (size_t at = 0; at < text.size();) {
        const auto found = std::ranges::find_if(separators, [&](const std::string& separator) {
            // Every text starts with an empty separator, and matching one would never move `at`
            // forward: the loop would not end.
            return !separator.empty() && text.substr(at).starts_with(separator);
        });
        if (found == separators.end()) {
            ++at;
            continue;
        }
        pieces.push_back(text.substr(start, at - start));
        at += found->size();
        start = at;
    }
    // What follows the last separator, even if empty: "a;;" gives "a" and "", and an empty text
    // gives one empty piece.
    pieces.push_back(text.substr(start));
    return pieces;
}

/// None when the folder lies outside the content or cannot be read.
std::vector<engine::Ref<engine::TextAsset>> LoadTextFiles(std::string_view folder) {
    if (folder.ends_with('/')) folder.remove_suffix(1);
    try {
        return engine::Content::LoadAllTexts(folder);
    } catch (const engine::Error& error) {
        // An unreadable folder then looks like an empty one to `LoadLanguage`, which goes on with
        // no texts.
        Log::Error(error.what());
        return {};
    }
}

}  // namespace

ENGINE_DESCRIBE(LocalizationDataManager, LanguageDetectionMode, DefaultLanguageIndex, ResourcesFolderPrefix,
                LanguageDataList, LanguageCount, LanguageSpriteData, DefaultLocalizationSprite, DefaultFontAsset,
                ContentDelimiter, CommentCharacter, NewlineToken, KeyToken, LogDuplicateKeys, LogInvalidDelimiterLine,
                LogInvalidNoDelimiterLine, DoLogToConsole, DoLogLoadingProblemsToTempFile,
                OverrideDeviceLocaleLanguageID, OverrideDeviceLocaleLanguageIDValue, DefaultInputKeyFontAsset,
                PureContentDelimiter, ReloadData, GetLanguageIndexBySystemLanguage, GetLanguageIndexByLanguageID,
                GetIndexForLanguageID, GetLanguageDataForID, GetLanguageDataForIndex, GetNativeFontAsset, GetFontAsset,
                GetSpriteForIndex, LoadLanguage)

void LocalizationDataManager::ReloadData() {
    LanguageCount = static_cast<int>(LanguageDataList.size());
    _languageIDToDataIndex.clear();
    // `emplace` leaves an existing entry alone, which is why the first of a repeated ID counts.
    for (int i = 0; i < LanguageCount; ++i) _languageIDToDataIndex.emplace(LanguageDataList[i].LanguageID, i);
    _languageSpriteDataKeyToIndex.clear();
    for (int i = 0; i < std::ssize(LanguageSpriteData); ++i) {
        // Empty slots are passed over, but `i` still counts them, so the stored number stays the
        // position in the full list.
        if (LanguageSpriteData[i]) _languageSpriteDataKeyToIndex.emplace(LanguageSpriteData[i]->Key, i);
    }
}

int LocalizationDataManager::GetLanguageIndexBySystemLanguage() const {
    const auto found = std::ranges::find(LanguageDataList, engine::Device::Language(), &LanguageData::SystemLanguage);
    // The first language with the device's setting wins; if there is none, the default index is
    // returned without a log.
    return found == LanguageDataList.end() ? DefaultLanguageIndex : static_cast<int>(found - LanguageDataList.begin());
}

int LocalizationDataManager::GetLanguageIndexByLanguageID() const {
    const std::string locale = NormalizeLocale(engine::Device::Locale());
    for (int i = 0; i < std::ssize(LanguageDataList); ++i) {
        for (const std::string& id : LanguageDataList[i].LanguageIDsList) {
            // A match of beginnings, so order matters: the locale "en_GB" becomes "engb", and an
            // earlier language with "en" takes it before a later one with "en-GB".
            if (locale.starts_with(NormalizeLocale(id))) return i;
        }
    }
    return DefaultLanguageIndex;
}

int LocalizationDataManager::GetIndexForLanguageID(std::string_view languageID) const {
    // Looks for the exact ID, with case and separators, in the map from the last `ReloadData`. An
    // unknown ID gives 0, which a caller cannot tell from the first language.
    const auto found = _languageIDToDataIndex.find(languageID);
    if (found != _languageIDToDataIndex.end()) return found->second;
    Log::Error(Format("Error - LocalizationDataManager - unknown language id {0}", Quoted(languageID)));
    return 0;
}

const LanguageData& LocalizationDataManager::GetLanguageDataForID(std::string_view languageID) const {
    return LanguageOrFirst(GetIndexForLanguageID(languageID));
}

const LanguageData& LocalizationDataManager::GetLanguageDataForIndex(int index) const {
    // Checked against the count of the last `ReloadData`; `LanguageOrFirst` then checks the list
    // itself, which may have become shorter since.
    if (index >= 0 && index < LanguageCount) return LanguageOrFirst(index);
    Log::Error(
        Format("Error - LocalizationDataManager - Invalid index {0} language count = {1}", index, LanguageCount));
    return LanguageOrFirst(0);
}

const LanguageData& LocalizationDataManager::LanguageOrFirst(int index) const {
    // Lives as long as the program, so that a reference can be returned even when there are no
    // languages.
    static const LanguageData none;
    if (LanguageDataList.empty()) return none;
    // Tests only the upper end: `index` must not be negative.
    return LanguageDataList[index < std::ssize(LanguageDataList) ? index : 0];
}

LanguageFontData LocalizationDataManager::GetNativeFontAsset(int languageIndex) const {
    const LanguageData& language = GetLanguageDataForIndex(languageIndex);
    const int index = language.NativeFontIndex;
    // A native index outside the list leads to the default font without a log of its own.
    const bool hasFont = index >= 0 && index < std::ssize(language.FontDataAssetList);
    return hasFont ? language.FontDataAssetList[index] : DefaultFontAsset;
}

LanguageFontData LocalizationDataManager::GetFontAsset(int languageIndex, int fontIndex) const {
    const std::vector<LanguageFontData>& fonts = GetLanguageDataForIndex(languageIndex).FontDataAssetList;
    // -1 asks for the first font, so a language without fonts is no error here. An explicit index
    // beyond the list is.
    if (fontIndex < 0) return fonts.empty() ? DefaultFontAsset : fonts.front();
    if (fontIndex < std::ssize(fonts)) return fonts[fontIndex];
    Log::Error(Format("Invalid font index {0} for language index {1}, returning default", fontIndex, languageIndex));
    return DefaultFontAsset;
}

engine::Ref<engine::Sprite> LocalizationDataManager::GetSpriteForIndex(std::string_view key, int languageIndex) const {
    const std::string& languageID = GetLanguageDataForIndex(languageIndex).LanguageID;
    const auto found = _languageSpriteDataKeyToIndex.find(key);
    // A key that is known but lacks this language does not reach the default below: the picture's
    // own `GetSprite` settles it.
    if (found != _languageSpriteDataKeyToIndex.end())
        return LanguageSpriteData.at(found->second)->GetSprite(languageID);
    Log::Error(Format("No sprite found for key {0} and language id {1}, returning default sprite", Quoted(key),
                      Quoted(languageID)));
    return DefaultLocalizationSprite;
}

Translations LocalizationDataManager::LoadLanguage(int languageIndex) {
    // Starts afresh, so the list holds the problems of the latest load only.
    if (DoLogLoadingProblemsToTempFile) _logProblems.clear();
    // Joined as they stand, with no slash added: "Localization_GameName/" and "en" give
    // "Localization_GameName/en".
    const std::string folder = ResourcesFolderPrefix + GetLanguageDataForIndex(languageIndex).RootFolderLocation;
    const auto files = LoadTextFiles(folder);
    if (files.empty()) {
        Report(Format("No text files found for language index={0} at location={1}", languageIndex, Quoted(folder)));
    }
    Translations translations;
    for (const auto file : files) {
        ReadFile(*file, translations);
        // The file can go now, because the map holds its own copies of keys and values.
        engine::DestroyImmediate(file);
    }
    return translations;
}

void LocalizationDataManager::ReadFile(const engine::TextAsset& file, Translations& translations) {
    // A byte order mark left in place would become part of the first key, or hide a comment sign
    // at the start.
    const std::string_view text = engine::WithoutByteOrderMark(file.Text);
    int number = 0;
    // "\r\n" stands first among the separators, so a Windows line end counts as one break and not
    // two, and the numbers stay right.
    for (const std::string_view line : SplitAtAny(text, NewlineSplit)) {
        // Counts from 1 and includes blank lines and comments, so that a report names the line as
        // an editor shows it.
        ++number;
        // The sign must be the very first character. An empty sign turns comments off; without
        // that check each line would start with it.
        const bool isComment = !CommentCharacter.empty() && line.starts_with(CommentCharacter);
        if (!line.empty() && !isComment) ReadLine({line, file.Name(), number}, translations);
    }
}

void LocalizationDataManager::ReadLine(const Line& line, Translations& translations) {
    // With no delimiters set this is empty and is found in every line; the line then stays in one
    // piece and fails the count below.
    const std::string delimiter = ContentDelimiter.empty() ? "" : ContentDelimiter.front();
    if (line.Text.find(delimiter) == std::string_view::npos) {
        if (!LogInvalidNoDelimiterLine) return;
        return Report(Format("Invalid {0}\nnot a comment ({1}) nor a delimited line ({2})", line.Citation(),
                             CommentCharacter, delimiter));
    }
    std::vector<std::string_view> pieces = SplitAtAny(line.Text, ContentDelimiter);
    // Delimiters at the ends or in a row do no harm: ";;key;;;;value;;" still leaves two pieces.
    // This runs before trimming, so "key;; " is also accepted, with an empty value.
    std::erase(pieces, "");
    if (pieces.size() == 2) {
        AddEntry(line, engine::Trim(pieces[0]), engine::Trim(pieces[1]), translations);
    } else if (LogInvalidDelimiterLine) {
        Report(Format("Invalid {0}\nwrong amount of delimited (by {1}) content = {2}", line.Citation(),
                      Quoted(delimiter), pieces.size()));
    }
}

void LocalizationDataManager::AddEntry(const Line& line, std::string_view key, std::string_view value,
                                       Translations& translations) {
    // The value "Hi_newline_there" becomes two lines, "Hi" and "there".
    const std::string text = engine::ReplaceAll(value, NewlineToken, "\n");
    // The token must be the whole value: "$" gives the key, "$5" stays "$5". A key already present
    // keeps its old value, also when it came from an earlier file.
    const auto [entry, isNew] = translations.emplace(key, text == KeyToken ? key : std::string_view(text));
    if (isNew || !LogDuplicateKeys) return;
    Report(Format("Warning {0}\nKey = {1} already present with value = {2} new value = {3}", line.Citation(),
                  Quoted(key), Quoted(entry->second), Quoted(value)));
}

void LocalizationDataManager::Report(std::string problem) {
    if (DoLogToConsole) Log::Error(problem);
    // Moves the text away, so this must come after the console has had it.
    if (DoLogLoadingProblemsToTempFile) _logProblems.push_back(std::move(problem));
}

std::string LocalizationDataManager::Line::Citation() const {
    return Format("line in file {0} line {1} {2}", Quoted(File), Number, Quoted(Text));
}

}  // namespace vantric
