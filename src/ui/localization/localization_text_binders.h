#pragma once

#include "ui/localization/localization_binder.h"

namespace vantric {

/// A binder that writes a text.
class LocalizationTextBinder : public LocalizationFontBinder {
public:
    /// For a text that code sets up, and that should follow the language from then on.
    bool ShouldSubscribeAndSetupOnFirstExternalSetup = false;

    void ClearText() { Write(""); }

protected:
    /// Without parameters, braces in the translation stay as they are.
    std::string Translate(std::string_view key, const std::vector<std::string>& parameters = {}) const;
    void FinishExternalSetup();
    virtual void Write(std::string_view text) = 0;

    ENGINE_CLASS(LocalizationTextBinder, LocalizationFontBinder)
};

/// A binder that writes the translation of one key, filled with parameters.
class LocalizationKeyTextBinder : public LocalizationTextBinder {
public:
    std::vector<std::string> Params;
    /// Whether the parameters are keys themselves.
    bool LocalizeParameters = false;
    /// How many of the parameters are in use.
    int ParamsLength = 0;

    /// Without parameters, the earlier ones stay.
    void SetupKeyAndLocalize(std::string newKey, std::vector<std::string> parameters = {},
                             bool localizeParameters = false);

protected:
    std::string TranslateKey();

private:
    void WhenEnabled() override;
    virtual std::string& Key() = 0;

    ENGINE_CLASS(LocalizationKeyTextBinder, LocalizationTextBinder)
};

/// Shows a key's translation in a plain text or a mesh text.
class LocalizationUITextAssign : public LocalizationKeyTextBinder {
public:
    bool UseLegacyText = true;
    engine::Ref<engine::Text> LegacyText;
    engine::Ref<engine::MeshText> MeshText;
    std::string ContentKey;

    /// Shows the text as it is, in the language's font.
    void SetRawValueExplicit(std::string_view rawValue);

private:
    std::string& Key() override { return ContentKey; }
    void Refresh() override { SetRawValueExplicit(TranslateKey()); }
    void Write(std::string_view text) override;

    ENGINE_CLASS(LocalizationUITextAssign, LocalizationKeyTextBinder)
};

/// Shows the name of a keyboard key, or a translation while there is none to name.
class LocalizationInputKeyUITextAssign : public LocalizationKeyTextBinder {
public:
    engine::Ref<engine::MeshText> Text;
    std::string NoneKey;

    /// Shows the text as it is, in the default font.
    void SetRawValueExplicit(std::string_view rawValue);

private:
    std::string& Key() override { return NoneKey; }
    void Refresh() override;
    void Write(std::string_view text) override { Text->SetText(text); }

    ENGINE_CLASS(LocalizationInputKeyUITextAssign, LocalizationKeyTextBinder)
};

/// A part of an assembled text.
struct LocalizationPiece {
    std::string KeyOrRawValue;
    std::vector<std::string> Params;
    bool IsKey = false;

    ENGINE_STRUCT(LocalizationPiece)
};

/// Shows translations and raw texts one after another in a mesh text.
class LocalizationUITextAssignMultipleKey : public LocalizationTextBinder {
public:
    engine::Ref<engine::MeshText> Text;
    std::vector<LocalizationPiece> Pieces;

    /// Shows the pieces as they are now.
    void ExternalSetup() { FinishExternalSetup(); }

private:
    void Refresh() override;
    void Write(std::string_view text) override { Text->SetText(text); }

    ENGINE_CLASS(LocalizationUITextAssignMultipleKey, LocalizationTextBinder)
};

}  // namespace vantric
