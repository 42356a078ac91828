#pragma once

#include <EGL/egl.h>

namespace engine {

/// An OpenGL ES 3.0 context that needs no display. It is current for as long as it lasts.
class OffscreenContext {
public:
    /// Throws when the machine cannot give one.
    OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;
    ~OffscreenContext();

private:
    void End();

    EGLDisplay _display = EGL_NO_DISPLAY;
    EGLContext _context = EGL_NO_CONTEXT;
};

}  // namespace engine
