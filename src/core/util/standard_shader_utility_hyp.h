#pragma once

#include "engine/render/material.h"

namespace vantric {

/// Switches a standard material between its four blend modes.
class StandardShaderUtilityHyp {
public:
    using BlendMode = engine::BlendMode;

    static void ChangeRenderMode(engine::Material& material, BlendMode blendMode) { material.SetBlendMode(blendMode); }
};

}  // namespace vantric
