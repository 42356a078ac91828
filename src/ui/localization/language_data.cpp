/*
 * Finds a language's picture by a linear search for its ID, and describes the language records to
 * the engine.
 */
#include "ui/localization/language_data.h"

#include "engine/engine.h"

namespace vantric {

ENGINE_DESCRIBE(LanguageFontData, FontAsset, Material)
ENGINE_DESCRIBE(LanguageData, LanguageID, RootFolderLocation, NativeLanguageName, NativeFontIndex, FontDataAssetList,
                SystemLanguage, LanguageIDsList)
ENGINE_DESCRIBE(LanguageSpriteData, LanguageID, Sprite)
ENGINE_DESCRIBE(LocalizationSpriteData, Key, LanguageSpriteDataList, GetSprite)

engine::Ref<engine::Sprite> LocalizationSpriteData::GetSprite(std::string_view languageID) const {
    // The match is exact: "en" does not find an entry for "en-US". Of two entries with one ID, the
    // first wins.
    const auto found = std::ranges::find(LanguageSpriteDataList, languageID, &LanguageSpriteData::LanguageID);
    if (found != LanguageSpriteDataList.end()) return found->Sprite;
    engine::Log::Error(
        engine::Format("No sprite found for language {0} in asset {1}", engine::Quoted(languageID), Name()), this);
    // Null if the list has no pictures.
    return LanguageSpriteDataList.empty() ? nullptr : LanguageSpriteDataList.front().Sprite;
}

}  // namespace vantric
