/*
 * Starts or adopts the OpenGL ES context, keeps what its driver can do and deletes names on its
 * behalf. `require` makes a context without a window and passes it to `adoptCurrent`, which checks
 * it, sets the shared pixel state and marks it alive. Names from another slot wait in `leftovers`
 * until a thread of that slot calls `collect`. After `forget`, the two delete methods do nothing.
 */
#include "engine/render/gl/context.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <malloc.h>

#include <cstdlib>
#include <mutex>

#include "engine/core/fault.h"
#include "engine/render/display.h"

namespace vq::gl {
namespace {

bool contextAlive = false;
bool softwareDriver = false;
// Holds until a context is adopted, which puts the driver's own limit here.
GLint textureSizeLimit = 2048;
thread_local int threadSlot = 0;

/// Names that a context's own thread is to delete.
struct Leftovers {
    std::vector<GLuint> vertexArrays, framebuffers;
};
Leftovers leftovers[Context::slots];
std::mutex leftoversLock;

bool makeContextCurrent(EGLDisplay display) {
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr)) return false;
    eglBindAPI(EGL_OPENGL_ES_API);
    const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    EGLContext context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
    return context != EGL_NO_CONTEXT && eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context);
}

/// The software driver takes and frees megabytes in every frame. Handing them back to the system each time makes a
/// busy frame three times as slow.
void keepFreedMemory() {
#ifdef __GLIBC__
    mallopt(M_TRIM_THRESHOLD, 32 << 20);
    // Blocks below 4 MiB come from the heap, which may keep 32 MiB free at its top.
    mallopt(M_MMAP_THRESHOLD, 4 << 20);
#endif
}

std::string glText(GLenum name) {
    const GLubyte* text = glGetString(name);
    return text ? reinterpret_cast<const char*>(text) : "";
}

}  // namespace

void Context::require() {
    if (contextAlive) return;
    const bool started =
        makeContextCurrent(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)) ||
        makeContextCurrent(eglGetDisplay(EGL_DEFAULT_DISPLAY));
    const std::string problem = started ? adoptCurrent() : "EGL gives no context without a display";
    if (!problem.empty()) throw Fault(Display::noOpenGlMessage(problem));
}

std::string Context::adoptCurrent() {
    // A driver older than 3.0 does not know the query and leaves this zero, so it is turned down
    // as well.
    GLint major = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    if (major < 3) return "the driver offers \"" + glText(GL_VERSION) + "\"";

    const std::string driver = glText(GL_RENDERER);
    softwareDriver = driver.starts_with("llvmpipe") || driver.starts_with("softpipe");
    if (softwareDriver) keepFreedMemory();
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &textureSizeLimit);
    // Rows are packed without padding: a row of 5 one-byte pixels takes 5 bytes, where the default
    // alignment of 4 would read 8.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glDisable(GL_DITHER);
    contextAlive = true;
    std::atexit(forget);  // textures in static variables outlive the driver
    return {};
}

void Context::forget() { contextAlive = false; }
bool Context::isAlive() { return contextAlive; }
bool Context::isSoftware() { return softwareDriver; }
int Context::maxTextureSize() { return textureSizeLimit; }
int Context::slot() { return threadSlot; }

void Context::deleteVertexArray(int slot, GLuint name) {
    // Zero stands for a name never made. Without a live context there is nothing left to delete
    // from.
    if (!name || !contextAlive) return;
    if (slot == threadSlot) return glDeleteVertexArrays(1, &name);
    const std::scoped_lock lock(leftoversLock);
    leftovers[slot].vertexArrays.push_back(name);
}

void Context::deleteFramebuffer(int slot, GLuint name) {
    if (!name || !contextAlive) return;
    if (slot == threadSlot) return glDeleteFramebuffers(1, &name);
    const std::scoped_lock lock(leftoversLock);
    leftovers[slot].framebuffers.push_back(name);
}

void Context::collect() {
    const std::scoped_lock lock(leftoversLock);
    Leftovers& left = leftovers[threadSlot];
    if (!left.vertexArrays.empty()) glDeleteVertexArrays(GLsizei(left.vertexArrays.size()), left.vertexArrays.data());
    if (!left.framebuffers.empty()) glDeleteFramebuffers(GLsizei(left.framebuffers.size()), left.framebuffers.data());
    // Emptied under the same lock, or the next call would delete names that the driver may have
    // given out again.
    left = {};
}

}  // namespace vq::gl
