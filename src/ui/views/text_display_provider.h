#pragma once

#include "engine/canvas/text.h"

namespace vantric {

/// Takes a text for a label without telling which kind of label that is.
class TextDisplayProvider : public engine::Component {
public:
    virtual void SetText(std::string_view text) = 0;

    ENGINE_CLASS(TextDisplayProvider, engine::Component)
};

/// Writes into a mesh text.
class TextDisplayProviderMesh : public TextDisplayProvider {
public:
    engine::Ref<engine::MeshText> TextComponent;

    void SetText(std::string_view text) override { TextComponent->SetText(text); }

    ENGINE_CLASS(TextDisplayProviderMesh, TextDisplayProvider)
};

/// Writes into a plain text.
class TextDisplayProviderLegacy : public TextDisplayProvider {
public:
    engine::Ref<engine::Text> TextComponent;

    void SetText(std::string_view text) override { TextComponent->SetText(text); }

    ENGINE_CLASS(TextDisplayProviderLegacy, TextDisplayProvider)
};

}  // namespace vantric
