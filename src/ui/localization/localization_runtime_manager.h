#pragma once

#include "core/events/safe_event.h"
#include "core/services/singleton_mono.h"
#include "engine/input/key.h"
#include "ui/localization/localization_data_manager.h"

namespace vantric {

/// Holds the current language for the whole run, across scene loads, and answers look-ups in it.
/// A language's files are read when it is first chosen.
class LocalizationRuntimeManager : public SingletonMono<LocalizationRuntimeManager> {
public:
    engine::Ref<vantric::LocalizationDataManager> LocalizationDataManager;
    int LanguageCount = 0;
    /// -1 until a language is chosen.
    int CurrentLanugageIndex = -1;
    // By language.
    std::vector<bool> IsDataLoadedList;
    std::vector<Translations> Data;
    /// (old index, new index)
    SafeEvent<int, int> OnLanguageChanged;

    /// When the scene has none, makes one that knows no language.
    static engine::Ref<LocalizationRuntimeManager> Instance();
    static bool HasRawInstance() { return IsIntialized(); }

    /// Ignores an index that no language has.
    void SetLanguage(int index);
    void SetLanguage(std::string_view languageID);
    void SetNextLanguage() { SetLanguage(engine::WrapIndex(CurrentLanugageIndex + 1, LanguageCount)); }
    void SetPrevLanguage() { SetLanguage(engine::WrapIndex(CurrentLanugageIndex - 1, LanguageCount)); }

    /// Without a translation, logs an error against `source` and gives the key.
    std::string GetCurrentLanguageValueForKey(std::string_view key, engine::Ref<engine::Object> source = {}) const;
    /// The same with "{0}", "{1}"... filled in. A translation that does not suit them is logged and given as it is.
    std::string GetCurrentLanguageValueForKey(std::string_view key, engine::Ref<engine::Object> source,
                                              const std::vector<std::string>& parameters) const;
    engine::Ref<engine::Sprite> GetCurrentLanguageSpriteForKey(std::string_view key) const;
    LanguageFontData GetCurrentLanguageFontAsset(int fontIndex = -1) const;
    LanguageFontData GetDefaultFontAsset() const;
    LanguageFontData GetNativeLanguageFontAssetForIndex(int languageIndex) const;
    std::string GetNativeLanguageNameForIndex(int index) const;
    std::string GetCurrentLanguageID() const;
    /// The index of the stored choice, if one was restored; else -1.
    int LoadedLanguageIndex() const { return _loadedLanguageIndex; }

    void InitializeLoad();
    /// Chooses a language in the way that the data asset asks for.
    void GetInitialLanguage();
    /// Chooses the stored language, or else the first.
    void LoadLanguage();
    void LoadEntireLanguageData(int languageIndex);
    void SaveLanguage() const;

private:
    void WhenCreated() override;
    bool IsLanguage(int index) const { return index >= 0 && index < LanguageCount; }
    std::string InvalidIndexMessage() const;
    /// Null, with the reason logged, when there is none.
    const std::string* FindTranslation(std::string_view key, const engine::Object* source) const;

    bool _didInitialize = false;
    int _loadedLanguageIndex = -1;

    ENGINE_CLASS(LocalizationRuntimeManager, engine::Component)
};

/// The keys with which a developer would switch languages. It only holds them, and acts on none.
class LocalizationRuntimeManagerEditorTestBridge : public engine::Component {
public:
    bool UseComboKeyForActivation = true;
    engine::Key ComboKeyForActivation = engine::Key::LeftShift;
    engine::Key PreviousLanguage = engine::Key::X;
    engine::Key NextLanguage = engine::Key::C;

    bool IsComboKeyValid() const;

    ENGINE_CLASS(LocalizationRuntimeManagerEditorTestBridge, engine::Component)
};

}  // namespace vantric
