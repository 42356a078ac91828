#pragma once

#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "ui/localization/language_data.h"

namespace vantric {

/// Keeps one widget in the current language. While disabled it waits, and catches up when it is enabled again.
class LocalizationBinder : public engine::Component {
public:
    int LastLanguageIndexAssigned = -1;

protected:
    void WhenEnabled() override;
    void Subscribe();
    /// Also when the language is the one shown already.
    void RefreshForCurrentLanguage();
    virtual void Refresh() = 0;

private:
    void WhenDestroyed() override;
    void HandleLanguageChanged(int previous, int current);

    bool _didFirstEnable = false;

    ENGINE_CLASS(LocalizationBinder, engine::Component)
};

/// A binder whose widget takes one of the language's fonts.
class LocalizationFontBinder : public LocalizationBinder {
public:
    /// -1 is the language's first font.
    int FontIndex = -1;
    bool ShouldSubscribeAndSetupInEnable = true;

protected:
    void WhenEnabled() override;
    void ApplyLanguageFont(engine::MeshText& text) const;
    /// The material comes only with a change of font.
    static void ApplyFont(engine::MeshText& text, const LanguageFontData& font);

    ENGINE_CLASS(LocalizationFontBinder, LocalizationBinder)
};

/// Gives a mesh text the language's font, and leaves its words alone.
class LocalizationUIFontOnlyAssign : public LocalizationFontBinder {
public:
    engine::Ref<engine::MeshText> Text;

    void ForceUpdate() { Refresh(); }

private:
    void Refresh() override { ApplyLanguageFont(*Text); }

    ENGINE_CLASS(LocalizationUIFontOnlyAssign, LocalizationFontBinder)
};

/// Gives an image the language's picture for a key.
class LocalizationSpriteUIImageAssign : public LocalizationBinder {
public:
    engine::Ref<engine::Image> Image;
    std::string ContentKey;

    void SetupKeyAndLocalize(std::string newKey);

private:
    void Refresh() override;

    ENGINE_CLASS(LocalizationSpriteUIImageAssign, LocalizationBinder)
};

}  // namespace vantric
