/*
 * Holds the current language of the running game and the texts loaded so far. The first use sets
 * up the lists from the data asset and picks a starting language. Each switch goes through
 * `SetLanguage(int)`, which loads the texts if needed, saves the choice and then tells the
 * listeners. Look-ups read from `CurrentLanugageIndex`, and for a missing text they log an error
 * and return the key itself.
 */
#include "ui/localization/localization_runtime_manager.h"

#include "core/util/combo_key.h"
#include "ui/localization/save_load_manager.h"

namespace vantric {

using engine::Format;
using engine::Log;
using engine::Quoted;

ENGINE_DESCRIBE(LocalizationRuntimeManager, Instance, HasRawInstance, LocalizationDataManager, LanguageCount,
                CurrentLanugageIndex, ENGINE_OVERLOAD(SetLanguage, int), ENGINE_OVERLOAD(SetLanguage, std::string),
                SetNextLanguage, SetPrevLanguage, ENGINE_OVERLOAD(GetCurrentLanguageValueForKey, std::string),
                ENGINE_OVERLOAD(GetCurrentLanguageValueForKey, std::string, engine::Ref<engine::Object>,
                                std::vector<std::string>),
                GetCurrentLanguageSpriteForKey, GetCurrentLanguageFontAsset,
                ENGINE_OVERLOAD(GetCurrentLanguageFontAsset), GetDefaultFontAsset, GetNativeLanguageFontAssetForIndex,
                GetNativeLanguageNameForIndex, GetCurrentLanguageID, LoadedLanguageIndex, InitializeLoad,
                GetInitialLanguage, LoadLanguage, LoadEntireLanguageData, SaveLanguage)
ENGINE_DESCRIBE(LocalizationRuntimeManagerEditorTestBridge, UseComboKeyForActivation, ComboKeyForActivation,
                PreviousLanguage, NextLanguage, IsComboKeyValid)

engine::Ref<LocalizationRuntimeManager> LocalizationRuntimeManager::Instance() {
    if (const auto manager = SingletonMono::Instance()) {
        // A created hook may ask before the manager has had its own.
        manager->InitializeLoad();
        return manager;
    }
    // Nobody has placed a manager in the scene, so one is made on an object of its own.
    return engine::SceneObject::Create("LocalizationRuntimeManager_FORCED")->AddComponent<LocalizationRuntimeManager>();
}

void LocalizationRuntimeManager::WhenCreated() {
    if (!HasRawInstance()) BecomeInstance();
    // The first manager stays; any later one removes its whole scene object, and must return
    // before it loads anything.
    if (SingletonMono::Instance() != this) return engine::Destroy(GetSceneObject());
    GetSceneObject().KeepAcrossLoads();
    InitializeLoad();
}

void LocalizationRuntimeManager::InitializeLoad() {
    // The flag goes up before the work starts. Listeners called by the first `SetLanguage` may ask
    // for `Instance()`, which comes back here and must return at once. It also goes up when there
    // is no data asset, so a later call does not try again.
    if (std::exchange(_didInitialize, true) || !LocalizationDataManager) return;
    // Comes first, because it works out the count that sizes both lists below.
    LocalizationDataManager->ReloadData();
    LanguageCount = LocalizationDataManager->LanguageCount;
    IsDataLoadedList.assign(LanguageCount, false);
    Data.assign(LanguageCount, {});
    // Last, since choosing a language reads and fills those lists.
    GetInitialLanguage();
}

void LocalizationRuntimeManager::GetInitialLanguage() {
    if (!LocalizationDataManager) return;
    const auto& data = *LocalizationDataManager;
    switch (data.LanguageDetectionMode) {
        // The only mode that reads the stored choice, though `SetLanguage` saves in all three.
        case LanguageDetectionMode::ChosenAndSave: return LoadLanguage();
        case LanguageDetectionMode::SystemLanguage: return SetLanguage(data.GetLanguageIndexBySystemLanguage());
        case LanguageDetectionMode::LanguageID: return SetLanguage(data.GetLanguageIndexByLanguageID());
    }
}

void LocalizationRuntimeManager::LoadLanguage() {
    if (!LocalizationDataManager) return;
    std::string languageID;
    // Without a stored choice the first language is used, not `DefaultLanguageIndex`.
    if (!SaveLoadManager::Load(SaveLoadManager::LANGUAGE_KEY, languageID)) return SetLanguage(0);
    _loadedLanguageIndex = LocalizationDataManager->GetIndexForLanguageID(languageID);
    Log::Info(Format("Localization: Loaded language id {0}", Quoted(languageID)));
    // An unknown ID has already become 0 in the data asset, with an error logged there.
    if (!IsLanguage(_loadedLanguageIndex)) {
        Log::Error(Format("Loaded invalid language index = {0}, resetting to 0", _loadedLanguageIndex), this);
        _loadedLanguageIndex = 0;
    }
    SetLanguage(_loadedLanguageIndex);
}

void LocalizationRuntimeManager::SetLanguage(int index) {
    // Setting the current language again does nothing: no load, no save, no event.
    if (index == CurrentLanugageIndex || !IsLanguage(index)) return;
    // The index changes before the rest, because `SaveLanguage` and the listeners read it from the
    // manager. A switch from 0 to 2 ends in `Invoke(0, 2)`.
    const int previous = std::exchange(CurrentLanugageIndex, index);
    // Must come before the event, so that listeners find the new texts. A language once loaded
    // stays in memory, and switching back reads no files.
    if (!IsDataLoadedList.at(index)) LoadEntireLanguageData(index);
    SaveLanguage();
    OnLanguageChanged.Invoke(previous, index);
}

void LocalizationRuntimeManager::SetLanguage(std::string_view languageID) {
    // An unknown ID arrives as 0, so it selects the first language and does not leave the current
    // one in place.
    if (LocalizationDataManager) SetLanguage(LocalizationDataManager->GetIndexForLanguageID(languageID));
}

void LocalizationRuntimeManager::LoadEntireLanguageData(int languageIndex) {
    if (!IsLanguage(languageIndex)) return;
    if (IsDataLoadedList.at(languageIndex)) {
        return Log::Info(Format("Language at index {0} already loaded, returning", languageIndex));
    }
    Data.at(languageIndex) = LocalizationDataManager->LoadLanguage(languageIndex);
    // Set only after the texts are stored: if the load throws, the language still counts as not
    // loaded.
    IsDataLoadedList[languageIndex] = true;
}

void LocalizationRuntimeManager::SaveLanguage() const {
    // The check matters because `GetCurrentLanguageID` answers an invalid index with the first
    // language's ID, which would then be saved as the choice. The ID is stored, not the index, so
    // the choice survives a new order of the languages.
    if (IsLanguage(CurrentLanugageIndex)) SaveLoadManager::Save(SaveLoadManager::LANGUAGE_KEY, GetCurrentLanguageID());
}

std::string LocalizationRuntimeManager::GetCurrentLanguageValueForKey(std::string_view key,
                                                                      engine::Ref<engine::Object> source) const {
    const std::string* translation = FindTranslation(key, source.Get());
    // Returns a copy, so the result does not depend on the loaded map.
    return translation ? *translation : std::string(key);
}

std::string LocalizationRuntimeManager::GetCurrentLanguageValueForKey(
    std::string_view key, engine::Ref<engine::Object> source, const std::vector<std::string>& parameters) const {
    const std::string* translation = FindTranslation(key, source.Get());
    if (!translation) return std::string(key);
    try {
        return engine::FormatTexts(*translation, parameters);
    } catch (const engine::DataError& error) {
        Log::Error(Format("The value for key {0} cannot be filled in: {1}", Quoted(key), error.what()), source.Get());
        // If the parameters do not fit, the text is shown with its placeholders unfilled, which
        // still says more than the key.
        return *translation;
    }
}

// The pointer leads into `Data` and holds only until that language's map is replaced. Null means
// that the problem has been logged, so callers need not log it again.
const std::string* LocalizationRuntimeManager::FindTranslation(std::string_view key,
                                                               const engine::Object* source) const {
    const int index = CurrentLanugageIndex;
    std::string problem;
    // The index is tested before the loaded flag, as `at` would throw for an index outside the
    // list.
    if (!IsLanguage(index)) {
        problem = InvalidIndexMessage();
    } else if (!IsDataLoadedList.at(index)) {
        problem = Format("Language at current index {0} is not loaded", index);
    } else if (const auto found = Data.at(index).find(key); found != Data[index].end()) {
        return &found->second;
    } else {
        problem = Format("Value not found for language index {0} and key {1}", index, Quoted(key));
    }
    Log::Error(problem + ", returning key, click for source", source);
    return nullptr;
}

std::string LocalizationRuntimeManager::InvalidIndexMessage() const {
    return Format("Invalid current language index = {0} Data.Count = {1}", CurrentLanugageIndex, LanguageCount);
}

engine::Ref<engine::Sprite> LocalizationRuntimeManager::GetCurrentLanguageSpriteForKey(std::string_view key) const {
    if (IsLanguage(CurrentLanugageIndex)) return LocalizationDataManager->GetSpriteForIndex(key, CurrentLanugageIndex);
    Log::Error(InvalidIndexMessage());
    // Even without a valid language the default picture is used if there is a data asset;
    // otherwise the result is null.
    return LocalizationDataManager ? LocalizationDataManager->DefaultLocalizationSprite : nullptr;
}

LanguageFontData LocalizationRuntimeManager::GetCurrentLanguageFontAsset(int fontIndex) const {
    if (!LocalizationDataManager) return {};
    // Passes the index on unchecked: for an invalid one, the data asset logs an error and takes
    // the first language's fonts.
    return LocalizationDataManager->GetFontAsset(CurrentLanugageIndex, fontIndex);
}

LanguageFontData LocalizationRuntimeManager::GetDefaultFontAsset() const {
    return LocalizationDataManager ? LocalizationDataManager->DefaultFontAsset : LanguageFontData();
}

LanguageFontData LocalizationRuntimeManager::GetNativeLanguageFontAssetForIndex(int languageIndex) const {
    return LocalizationDataManager ? LocalizationDataManager->GetNativeFontAsset(languageIndex) : LanguageFontData();
}

std::string LocalizationRuntimeManager::GetNativeLanguageNameForIndex(int index) const {
    // An index out of range gives the first language's name and an error in the log, not an empty
    // string.
    return LocalizationDataManager ? LocalizationDataManager->GetLanguageDataForIndex(index).NativeLanguageName : "";
}

std::string LocalizationRuntimeManager::GetCurrentLanguageID() const {
    if (!LocalizationDataManager) return {};
    return LocalizationDataManager->GetLanguageDataForIndex(CurrentLanugageIndex).LanguageID;
}

bool LocalizationRuntimeManagerEditorTestBridge::IsComboKeyValid() const {
    return IsComboKeyHeldIfUsed(UseComboKeyForActivation, ComboKeyForActivation);
}

}  // namespace vantric
