#pragma once

#include "engine/render/render_texture.h"

namespace engine {

/// A component that post-processes the picture of the camera on its object, as part of every picture that camera
/// makes. Several run in component order, each on the output of the one before.
class ImageEffect {
public:
    virtual ~ImageEffect() = default;

    /// Writes `destination` from `source`, which holds the camera's picture so far. An effect that leaves
    /// `destination` alone passes the picture on unchanged.
    virtual void WhenRenderImage(RenderTexture& source, RenderTexture& destination) = 0;
};

}  // namespace engine
