/*
 * Shows interface texts, images and colours in Chinese or English. One shared manager holds the
 * language and picks between the two halves of a pair. Each component finds the element on its own
 * object and asks the manager to fill it, once before its first frame and then at intervals if
 * `update` is set. A language change therefore reaches a component without `update` only when
 * something calls UpdateChinesize.
 */
#include "publishing/toolkit/chinesize.h"

#include "engine/canvas/rect_transform.h"

namespace vantric {

ENGINE_DESCRIBE(ChinesizeManager::ChinesizeSpriteGroup, chinesizeSprite, englishSprite)
ENGINE_DESCRIBE(ChinesizeManager::ChinesizeStringGroup, chinesizeStr, englishStr)
ENGINE_DESCRIBE(ChinesizeManager::ChinesizeColorGroup, chinesizeColor, englishColor)
ENGINE_DESCRIBE(ChinesizeManager::ChinesizeSizeGroup, chansizeSize, englishSize)
ENGINE_DESCRIBE(ChinesizeManager, Instance, type, isChinese, SetImgSrcByLanguageType, SetTextColorByLanguageType,
                ENGINE_OVERLOAD(SetTextSrcByLanguageType, engine::Ref<engine::TextBase>, ChinesizeStringGroup),
                ENGINE_OVERLOAD(SetTextSrcByLanguageType, engine::Ref<engine::TextBase>, std::string, std::string))
ENGINE_DESCRIBE(UIComponent_Chinesize, mytype, selectType, disableSelfInEnglish, disableSelfInChinese,
                _chinesizeSpriteGroup, _chinesizeStringGroup, useSwitchLine, switchChar, switchTextColor,
                chinesizeColorGroup, useSwitchSize, chinesizeSizeGroup, update, intervalSeconds, UpdateChinesize,
                GetChinsizeRTSize, GetEnglishRTSize)

void ChinesizeManager::SetImgSrcByLanguageType(engine::Ref<engine::Image> targetImg,
                                               const ChinesizeSpriteGroup& spriteData) const {
    // Any language other than Chinese takes the English half, here and in the text and colour
    // setters.
    if (targetImg) targetImg->Sprite = isChinese() ? spriteData.chinesizeSprite : spriteData.englishSprite;
}

void ChinesizeManager::SetTextSrcByLanguageType(engine::Ref<engine::TextBase> targetText,
                                                const ChinesizeStringGroup& strData) const {
    SetTextSrcByLanguageType(targetText, strData.chinesizeStr, strData.englishStr);
}

void ChinesizeManager::SetTextSrcByLanguageType(engine::Ref<engine::TextBase> targetText, const std::string& chinStr,
                                                const std::string& englishStr) const {
    if (targetText) targetText->SetText(isChinese() ? chinStr : englishStr);
}

void ChinesizeManager::SetTextColorByLanguageType(engine::Ref<engine::TextBase> targetText,
                                                  const ChinesizeColorGroup& strData) const {
    if (targetText) targetText->SetColor(isChinese() ? strData.chinesizeColor : strData.englishColor);
}

void UIComponent_Chinesize::UpdateChinesize() {
    // At most one of the two is found, as mytype names a single kind. If the object lacks that
    // element, nothing happens below, not even hiding in Disable mode.
    const auto image = mytype == MyType::Image ? GetComponent<engine::Image>() : nullptr;
    const auto text = mytype == MyType::Text ? GetComponent<engine::TextBase>() : nullptr;
    if (!image && !text) return;

    const auto language = ChinesizeManager::Instance();
    if (selectType == FuncType::Disable) {
        // This only ever hides. Nothing here activates the object again when the language changes
        // back.
        if (language->isChinese() ? disableSelfInChinese : disableSelfInEnglish) GetSceneObject().SetActive(false);
    } else if (image) {
        language->SetImgSrcByLanguageType(image, _chinesizeSpriteGroup);
    } else {
        SwitchText(*text);
    }
}

void UIComponent_Chinesize::GetChinsizeRTSize() {
    // Overwrites only the Chinese half, so call it while the object has its Chinese layout; the
    // English size stays as it was.
    chinesizeSizeGroup.chansizeSize = engine::LocalRectOf(*this).Size();
}

void UIComponent_Chinesize::GetEnglishRTSize() {
    chinesizeSizeGroup.englishSize = engine::LocalRectOf(*this).Size();
}

void UIComponent_Chinesize::EachFrame() {
    if (!update) return;
    _elapsed += engine::Time::Delta();
    // With an interval of 1 and frames of 0.4 seconds, this passes on the third frame, at 1.2. The
    // extra 0.2 is dropped by the reset, so the real gap is never shorter than the interval. An
    // interval of 0 applies the language every frame.
    if (_elapsed < intervalSeconds) return;
    _elapsed = 0;
    UpdateChinesize();
}

void UIComponent_Chinesize::SwitchText(engine::TextBase& text) const {
    const auto language = ChinesizeManager::Instance();
    // Must come first, because the line switch reads back the text set here. Starting from the
    // stored string each time also keeps repeated updates from building on an earlier result.
    language->SetTextSrcByLanguageType(text, _chinesizeStringGroup);
    // With switchChar "#", the text "One#Two" becomes two lines and the mark itself disappears.
    if (useSwitchLine) text.SetText(engine::ReplaceAll(text.GetText(), switchChar, "\n"));
    if (switchTextColor) language->SetTextColorByLanguageType(text, chinesizeColorGroup);
}

}  // namespace vantric
