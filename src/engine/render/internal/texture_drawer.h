#pragma once

#include <map>

#include "engine/render/internal/batch_drawer.h"
#include "engine/render/internal/render_target.h"

namespace engine {

/// Draws quads through materials into render textures, outside the passes of a picture.
class TextureDrawer {
public:
    /// Draws the quad over what the texture holds, and reads the result back into it. `source` stands in for the
    /// material's "_MainTex".
    void DrawQuad(Texture& destination, const Material& material, const Texture* source);

private:
    void Draw(const Material& material, const Texture* source, Vector2Int size);
    const RenderTarget& TargetOf(Vector2Int size);

    DrawQueue _queue;
    BatchDrawer _drawer;
    Material _copy{Shader::Find("Hidden/Copy")};
    std::map<std::pair<int, int>, RenderTarget> _targets;
};

/// The drawer of the graphics context, which is made when there is none.
TextureDrawer& TextureDrawerInAnyContext();

}  // namespace engine
