/*
 * Makes pictures on demand through one `Graphics` system, which creates its painter at first use
 * and keeps it. Drawing to the window and capturing share that painter; what its `Paint` returns
 * is copied to the window or read back. A context must be current before either drawer is made, so
 * `InAnyContext` settles that first.
 */
#include "engine/render/drawing.h"

#include "engine/reflect/paths.h"
#include "engine/render/internal/frame_painter.h"
#include "engine/render/internal/offscreen_context.h"
#include "engine/render/internal/texture_drawer.h"

namespace engine {
namespace {

/// Owns what lives in the graphics context, and the context itself when there is no window.
class Graphics : public System {
public:
    FramePainter& InAnyContext() {
        // `glGetString` returns null when no context is current, and only then is an offscreen one
        // made.
        if (!_painter && !glGetString(GL_VERSION)) _ownContext.emplace();
        return _painter ? *_painter : _painter.emplace();
    }

    TextureDrawer& DrawerInAnyContext() {
        InAnyContext();
        return _textureDrawer ? *_textureDrawer : _textureDrawer.emplace();
    }

    FramePainter& InWindow() {
        // What was made in the offscreen context does not exist in the window's, so all of it goes
        // and is made anew.
        if (_ownContext) Release();
        return InAnyContext();
    }

    void Release() {
        // The drawers go before the context, since deleting GL objects needs it.
        _textureDrawer.reset();
        _painter.reset();
        _ownContext.reset();
    }

    DrawStatistics Statistics() const { return _painter ? _painter->Statistics() : DrawStatistics{}; }

private:
    // The painter ends first.
    std::optional<OffscreenContext> _ownContext;
    std::optional<FramePainter> _painter;
    std::optional<TextureDrawer> _textureDrawer;
};

}  // namespace

TextureDrawer& TextureDrawerInAnyContext() {
    return GetSystem<Graphics>().DrawerInAnyContext();
}

void Drawing::AddOverlay(Overlay& overlay) {
    GetSystem<Stage>().Overlays.push_back(&overlay);
}

void Drawing::RemoveOverlay(Overlay& overlay) {
    if (Stage* stage = World::SystemIfMade<Stage>) std::erase(stage->Overlays, &overlay);
}

void Drawing::DrawToWindow() {
    // Framebuffer 0 is the window's own.
    GetSystem<Graphics>().InWindow().Paint().CopyTo(0);
}

void Drawing::ReleaseWindow() {
    if (Graphics* graphics = World::SystemIfMade<Graphics>) graphics->Release();
}

std::unique_ptr<Texture> Drawing::Capture() {
    return GetSystem<Graphics>().InAnyContext().Paint().Read();
}

void Drawing::SaveScreenshot(const std::string& file) {
    const std::string failure = WriteOutsideFile(file, Capture()->ToPng());
    if (!failure.empty()) throw Error(Shown(file, LongestPath) + ": cannot be written: " + failure);
}

DrawStatistics Drawing::Statistics() {
    return GetSystem<Graphics>().Statistics();
}

}  // namespace engine
