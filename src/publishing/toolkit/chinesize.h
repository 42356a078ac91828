#pragma once

#include "core/services/singleton_mono.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/render/sprite.h"

namespace vantric {

/// The port toolkit's switch between Chinese and English, apart from the game's own localization.
class ChinesizeManager : public SingletonMono<ChinesizeManager> {
public:
    enum class LanguageType { English, Chinese };

    /// A sprite in both languages.
    struct ChinesizeSpriteGroup {
        engine::Ref<engine::Sprite> chinesizeSprite;
        engine::Ref<engine::Sprite> englishSprite;

        ENGINE_STRUCT(ChinesizeSpriteGroup)
    };

    /// A text in both languages.
    struct ChinesizeStringGroup {
        std::string chinesizeStr;
        std::string englishStr;

        ENGINE_STRUCT(ChinesizeStringGroup)
    };

    /// A colour for each language.
    struct ChinesizeColorGroup {
        engine::Color chinesizeColor;
        engine::Color englishColor;

        ENGINE_STRUCT(ChinesizeColorGroup)
    };

    /// A size for each language.
    struct ChinesizeSizeGroup {
        engine::Vector2 chansizeSize;
        engine::Vector2 englishSize;

        ENGINE_STRUCT(ChinesizeSizeGroup)
    };

    LanguageType type = LanguageType::English;

    bool isChinese() const { return type == LanguageType::Chinese; }

    // Each does nothing without its target.
    void SetImgSrcByLanguageType(engine::Ref<engine::Image> targetImg, const ChinesizeSpriteGroup& spriteData) const;
    void SetTextSrcByLanguageType(engine::Ref<engine::TextBase> targetText, const ChinesizeStringGroup& strData) const;
    void SetTextSrcByLanguageType(engine::Ref<engine::TextBase> targetText, const std::string& chinStr,
                                  const std::string& englishStr) const;
    void SetTextColorByLanguageType(engine::Ref<engine::TextBase> targetText, const ChinesizeColorGroup& strData) const;

private:
    void WhenCreated() override { GetSceneObject().KeepAcrossLoads(); }

    ENGINE_CLASS(ChinesizeManager, engine::Component)
};

ENGINE_ENUM(ChinesizeManager::LanguageType, English, Chinese)

/// Switches the text or image on its object by ChinesizeManager's language, or hides the object in one of them.
class UIComponent_Chinesize : public engine::Component {
public:
    /// The element on the object that follows the language.
    enum class MyType { Text, Image };
    /// Hide the object in one language, or switch its element between the two.
    enum class FuncType { Disable, Switch };

    MyType mytype = MyType::Text;
    FuncType selectType = FuncType::Disable;

    bool disableSelfInEnglish = false;
    bool disableSelfInChinese = false;

    ChinesizeManager::ChinesizeSpriteGroup _chinesizeSpriteGroup;
    ChinesizeManager::ChinesizeStringGroup _chinesizeStringGroup;
    /// Breaks the text into lines at the character `switchChar`.
    bool useSwitchLine = false;
    std::string switchChar;
    bool switchTextColor = false;
    ChinesizeManager::ChinesizeColorGroup chinesizeColorGroup;
    /// A designer's note of the sizes. The game does not apply them.
    bool useSwitchSize = false;
    ChinesizeManager::ChinesizeSizeGroup chinesizeSizeGroup;

    /// Applies the language again every `intervalSeconds`.
    bool update = false;
    float intervalSeconds = 1;

    void UpdateChinesize();
    // Each notes the present size as that language's.
    void GetChinsizeRTSize();
    void GetEnglishRTSize();

private:
    void BeforeFirstFrame() override { UpdateChinesize(); }
    void EachFrame() override;
    void SwitchText(engine::TextBase& text) const;

    float _elapsed = 0;

    ENGINE_CLASS(UIComponent_Chinesize, engine::Component)
};

ENGINE_ENUM(UIComponent_Chinesize::MyType, Text, Image)
ENGINE_ENUM(UIComponent_Chinesize::FuncType, Disable, Switch)

}  // namespace vantric
