/*
 * Turns keys into text in the current language and puts it into text widgets. Each concrete
 * binder's Refresh gathers its text through Translate, which asks the runtime manager, then
 * applies a font and hands the result to Write. Setup from code stores its values first and ends
 * in FinishExternalSetup, which shows them. Raw values skip the translation but take the same way
 * through Write.
 */
#include "ui/localization/localization_text_binders.h"

#include "ui/localization/localization_runtime_manager.h"

namespace vantric {

ENGINE_DESCRIBE(LocalizationTextBinder, ShouldSubscribeAndSetupOnFirstExternalSetup, ClearText)
ENGINE_DESCRIBE(LocalizationKeyTextBinder, Params, LocalizeParameters, ParamsLength, SetupKeyAndLocalize,
                ENGINE_OVERLOAD(SetupKeyAndLocalize, std::string),
                ENGINE_OVERLOAD(SetupKeyAndLocalize, std::string, std::vector<std::string>))
ENGINE_DESCRIBE(LocalizationUITextAssign, UseLegacyText, ENGINE_OWN(LegacyText), ENGINE_OWN(MeshText), ContentKey,
                SetRawValueExplicit)
ENGINE_DESCRIBE(LocalizationInputKeyUITextAssign, ENGINE_OWN(Text), NoneKey, SetRawValueExplicit)
ENGINE_DESCRIBE(LocalizationPiece, KeyOrRawValue, Params, IsKey)
ENGINE_DESCRIBE(LocalizationUITextAssignMultipleKey, ENGINE_OWN(Text), Pieces, ExternalSetup)

std::string LocalizationTextBinder::Translate(std::string_view key, const std::vector<std::string>& parameters) const {
    const auto manager = LocalizationRuntimeManager::Instance();
    // The manager's look-up with parameters is left out when there are none, so a translation
    // containing "{0}" is shown with its braces. Passing this lets a logged error point at the
    // binder concerned.
    if (parameters.empty()) return manager->GetCurrentLanguageValueForKey(key, this);
    return manager->GetCurrentLanguageValueForKey(key, this, parameters);
}

void LocalizationTextBinder::FinishExternalSetup() {
    RefreshForCurrentLanguage();
    if (ShouldSubscribeAndSetupOnFirstExternalSetup) Subscribe();
}

void LocalizationKeyTextBinder::WhenEnabled() {
    // Params may have been filled without its count, so the count is taken anew before the base
    // class does its own enabling.
    ParamsLength = static_cast<int>(Params.size());
    LocalizationTextBinder::WhenEnabled();
}

void LocalizationKeyTextBinder::SetupKeyAndLocalize(std::string newKey, std::vector<std::string> parameters,
                                                    bool localizeParameters) {
    // Replaced on every call, even when the earlier parameters stay: a call with only a key makes
    // those count as raw text again.
    LocalizeParameters = localizeParameters;
    Key() = std::move(newKey);
    if (!parameters.empty()) {
        Params = std::move(parameters);
        ParamsLength = static_cast<int>(Params.size());
    }
    FinishExternalSetup();
}

std::string LocalizationKeyTextBinder::TranslateKey() {
    std::vector<std::string> parameters;
    // Stops at the smaller of the two counts, since both fields are public and can differ. With
    // three Params and a ParamsLength of 2, the first two are used; a ParamsLength of 5 still ends
    // after the third.
    for (int i = 0; i < ParamsLength && i < std::ssize(Params); ++i) {
        parameters.push_back(LocalizeParameters ? Translate(Params[i]) : Params[i]);
    }
    return Translate(Key(), parameters);
}

void LocalizationUITextAssign::SetRawValueExplicit(std::string_view rawValue) {
    // Only the mesh text gets the language's font. A missing one is passed over here because Write
    // reports it.
    if (!UseLegacyText && MeshText) ApplyLanguageFont(*MeshText);
    Write(rawValue);
}

void LocalizationUITextAssign::Write(std::string_view text) {
    if (UseLegacyText) {
        if (!LegacyText) return engine::Log::Error("LegacyText is null, but UseLegacyText set to true!", this);
        LegacyText->SetText(text);
    } else {
        if (!MeshText) return engine::Log::Error("MeshText is null, but UseLegacyText set to false!", this);
        MeshText->SetText(text);
    }
}

void LocalizationInputKeyUITextAssign::SetRawValueExplicit(std::string_view rawValue) {
    // A raw key name gets the default font, whereas Refresh uses the language's font for the
    // translation of NoneKey. Each sets its font anew, so the two can alternate.
    ApplyFont(*Text, LocalizationRuntimeManager::Instance()->GetDefaultFontAsset());
    Write(rawValue);
}

void LocalizationInputKeyUITextAssign::Refresh() {
    ApplyLanguageFont(*Text);
    Write(TranslateKey());
}

void LocalizationUITextAssignMultipleKey::Refresh() {
    ApplyLanguageFont(*Text);
    // Built from nothing on each refresh, so no earlier text remains, and no pieces give an empty
    // text. A raw piece ignores its Params.
    std::string text;
    for (const LocalizationPiece& piece : Pieces) {
        text += piece.IsKey ? Translate(piece.KeyOrRawValue, piece.Params) : piece.KeyOrRawValue;
    }
    Write(text);
}

}  // namespace vantric
