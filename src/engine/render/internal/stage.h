#pragma once

#include "engine/render/camera.h"
#include "engine/render/drawing.h"
#include "engine/render/internal/frustum.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"

namespace engine {

class Light;
class RenderSettings;

/// Knows what is running that has to do with pictures, and tells objects when they come into view or leave it.
class Stage : public System {
public:
    // Each enters when it is enabled and leaves when it is disabled.
    std::vector<Camera*> Cameras;
    std::vector<Light*> Lights;
    std::vector<RenderSettings*> Settings;
    std::vector<Overlay*> Overlays;

    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    /// In the order of their enabling.
    std::span<Renderer* const> Renderers();

    bool IsInView(const Renderer& renderer) const;

    void Run(Phase phase) override;

private:
    void CloseGaps();
    void SetSeen(Renderer& renderer, bool isSeen);

    /// A renderer that left is a null until the gaps are closed.
    std::vector<Renderer*> _renderers;
    size_t _gapCount = 0;
    /// The renderers whose objects have a hook for visibility.
    std::vector<Ref<Renderer>> _watched;
    /// Those enabled in this frame, whose objects may still be getting components.
    std::vector<Ref<Renderer>> _newcomers;
};

}  // namespace engine
