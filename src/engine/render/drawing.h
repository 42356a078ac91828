#pragma once

#include "engine/render/draw_list.h"

namespace engine {

/// Draws on the screen after all cameras, in pixels from the bottom left, without depth.
class Overlay {
public:
    virtual ~Overlay() = default;

    /// Called only when a picture is made.
    virtual void DrawOverlay(DrawList& list) = 0;
};

/// What one picture took, shadows and overlays included.
struct DrawStatistics {
    int DrawCalls = 0;
    int Triangles = 0;
};

/// Makes pictures of the world, at the screen's size. Nothing is drawn, and no graphics context made, until it is
/// asked.
class Drawing {
public:
    /// Overlays draw in the order of their adding. One that ends before the world's objects do must remove itself;
    /// a system need not.
    static void AddOverlay(Overlay& overlay);
    static void RemoveOverlay(Overlay& overlay);

    /// Draws the frame into the window whose OpenGL ES 3.0 context is current; the caller then swaps. The window needs
    /// neither depth nor samples of its own.
    static void DrawToWindow();
    /// Frees what was made in the window's context. Call it before that context ends, unless the world has ended first.
    static void ReleaseWindow();

    /// Draws the frame and reads it back: in the current context, or else in one of its own that needs no display.
    static std::unique_ptr<Texture> Capture();
    /// The same, into a PNG file. Throws when it cannot be written, and leaves what is there unless it is a file.
    static void SaveScreenshot(const std::string& file);

    /// Of the last picture.
    static DrawStatistics Statistics();
};

}  // namespace engine
