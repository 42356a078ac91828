#pragma once

#include "engine/canvas/font_asset.h"
#include "engine/device/device.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"

namespace vantric {

/// A font, and perhaps the material that goes with it.
struct LanguageFontData {
    engine::Ref<engine::FontAsset> FontAsset;
    engine::Ref<engine::Material> Material;

    ENGINE_STRUCT(LanguageFontData)
};

/// One language: where its texts lie, its fonts, and the devices that start in it.
struct LanguageData {
    std::string LanguageID;
    std::string RootFolderLocation;
    std::string NativeLanguageName;
    /// Which of its fonts shows the native name.
    int NativeFontIndex = 0;
    std::vector<LanguageFontData> FontDataAssetList;
    engine::SystemLanguage SystemLanguage = engine::SystemLanguage::English;
    /// Locales, or their beginnings: "en" stands for "en-US" and "en_GB" too.
    std::vector<std::string> LanguageIDsList;

    ENGINE_STRUCT(LanguageData)
};

/// A picture as one language shows it.
struct LanguageSpriteData {
    std::string LanguageID;
    engine::Ref<engine::Sprite> Sprite;

    ENGINE_STRUCT(LanguageSpriteData)
};

/// A picture that differs from language to language.
class LocalizationSpriteData : public engine::Asset {
public:
    std::string Key;
    std::vector<LanguageSpriteData> LanguageSpriteDataList;

    /// For a language that it lacks, logs an error and gives the first picture.
    engine::Ref<engine::Sprite> GetSprite(std::string_view languageID) const;

    ENGINE_CLASS(LocalizationSpriteData, engine::Asset)
};

}  // namespace vantric
