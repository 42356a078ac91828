#pragma once

#include "engine/render/renderer.h"

namespace engine {

/// Shows cameras its object's canvas or, with no canvas above it, its mesh text. Those add it themselves.
class CanvasRenderer : public Renderer {
public:
    /// The one on that object, added if there is none.
    static CanvasRenderer& Of(SceneMember& member);

    Bounds WorldBounds() const override;
    void Draw(DrawList& list) override;

    ENGINE_CLASS(CanvasRenderer, Renderer)
};

}  // namespace engine
