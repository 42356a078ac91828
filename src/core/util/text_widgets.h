#pragma once

#include "engine/canvas/text.h"

namespace vantric {

/// Many components have a field for each kind of text. The plain one counts if it is set, else the mesh text.
inline engine::Ref<engine::TextBase> PlainElseMesh(engine::Ref<engine::TextBase> plain,
                                                   engine::Ref<engine::TextBase> mesh) {
    return plain ? plain : mesh;
}

/// Does nothing when neither is set.
inline void WriteText(engine::Ref<engine::TextBase> plain, engine::Ref<engine::TextBase> mesh, std::string_view text) {
    if (const auto widget = PlainElseMesh(plain, mesh)) widget->SetText(text);
}

/// A boolean as texts and log lines show it.
inline std::string BoolText(bool value) {
    return value ? "True" : "False";
}

}  // namespace vantric
