/*
 * Ties widgets to the language of `LocalizationRuntimeManager`. Enabling a binder first compares
 * the index it last showed with the current one, then subscribes it to later changes. Both paths
 * meet in `HandleLanguageChanged`, which calls the subclass's `Refresh` only when there is
 * something new to show.
 */
#include "ui/localization/localization_binder.h"

#include "ui/localization/localization_runtime_manager.h"

namespace vantric {

ENGINE_DESCRIBE(LocalizationBinder, LastLanguageIndexAssigned)
ENGINE_DESCRIBE(LocalizationFontBinder, FontIndex, ShouldSubscribeAndSetupInEnable)
ENGINE_DESCRIBE(LocalizationUIFontOnlyAssign, ENGINE_OWN(Text), ForceUpdate)
ENGINE_DESCRIBE(LocalizationSpriteUIImageAssign, ENGINE_OWN(Image), ContentKey, SetupKeyAndLocalize)

void LocalizationBinder::WhenEnabled() {
    HandleLanguageChanged(LastLanguageIndexAssigned, LocalizationRuntimeManager::Instance()->CurrentLanugageIndex);
    Subscribe();
}

void LocalizationBinder::Subscribe() {
    // Subscribes once in the binder's life. Disabling does not unsubscribe, so a second listener
    // must not be added on the next enabling.
    if (std::exchange(_didFirstEnable, true)) return;
    auto& changed = LocalizationRuntimeManager::Instance()->OnLanguageChanged;
    changed.AddListener(this, &LocalizationBinder::HandleLanguageChanged);
}

void LocalizationBinder::WhenDestroyed() {
    // Asks for the raw instance first, since `Instance()` would create a manager just to
    // unsubscribe from it.
    if (!_didFirstEnable || !LocalizationRuntimeManager::HasRawInstance()) return;
    auto& changed = LocalizationRuntimeManager::Instance()->OnLanguageChanged;
    changed.RemoveListener(this, &LocalizationBinder::HandleLanguageChanged);
}

void LocalizationBinder::HandleLanguageChanged(int /*previous*/, int current) {
    // A disabled binder leaves its index as it was, and that difference makes `WhenEnabled`
    // refresh it later.
    if (IsEnabled() && current != LastLanguageIndexAssigned) RefreshForCurrentLanguage();
}

void LocalizationBinder::RefreshForCurrentLanguage() {
    LastLanguageIndexAssigned = LocalizationRuntimeManager::Instance()->CurrentLanugageIndex;
    Refresh();
}

void LocalizationFontBinder::WhenEnabled() {
    // With the flag off, neither the first refresh nor the subscription happens here.
    if (ShouldSubscribeAndSetupInEnable) LocalizationBinder::WhenEnabled();
}

void LocalizationFontBinder::ApplyLanguageFont(engine::MeshText& text) const {
    ApplyFont(text, LocalizationRuntimeManager::Instance()->GetCurrentLanguageFontAsset(FontIndex));
}

void LocalizationFontBinder::ApplyFont(engine::MeshText& text, const LanguageFontData& font) {
    // A missing font changes nothing, and a text that has the font already keeps its own material.
    if (!font.FontAsset || font.FontAsset == text.Font) return;
    text.Font = font.FontAsset;
    if (font.Material) text.Material = font.Material;
}

void LocalizationSpriteUIImageAssign::SetupKeyAndLocalize(std::string newKey) {
    ContentKey = std::move(newKey);
    // Skips the comparison of indexes, because a new key needs a new picture even in the same
    // language.
    RefreshForCurrentLanguage();
}

void LocalizationSpriteUIImageAssign::Refresh() {
    Image->Sprite = LocalizationRuntimeManager::Instance()->GetCurrentLanguageSpriteForKey(ContentKey);
}

}  // namespace vantric
