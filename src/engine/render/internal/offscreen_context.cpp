#include "engine/render/internal/offscreen_context.h"

#include <EGL/eglext.h>

namespace engine {

OffscreenContext::OffscreenContext()
    : _display(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)) {
    if (eglInitialize(_display, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API)) {
        const EGLint wishes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
        _context = eglCreateContext(_display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, wishes);
    }
    if (_context && eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, _context)) return;
    const EGLint cause = eglGetError();
    End();
    throw Error(Format("no picture can be made: there is no OpenGL ES 3.0 without a display (EGL error {0})", cause));
}

OffscreenContext::~OffscreenContext() {
    End();
}

// The display stays open for the life of the process: closing it unloads the driver, which then leaks its statics.
void OffscreenContext::End() {
    if (!_context) return;
    if (eglGetCurrentContext() == _context) eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(_display, _context);
}

}  // namespace engine
