#pragma once

#include <GLES3/gl3.h>

#include <string>

namespace vq::gl {

/// The one OpenGL context: the window's, or one without a display.
struct Context {
    /// Starts a context without a display unless there is one already. Throws a `Fault` if that fails.
    static void require();
    /// Takes the thread's current context. Returns why it will not do, or nothing.
    static std::string adoptCurrent();
    static void forget();

    /// False before the start and after the end, when no OpenGL call may be made.
    static bool isAlive();
    /// Whether the processor does the drawing, so that multisampling and trilinear filtering are dear.
    static bool isSoftware();
    static int maxTextureSize();
};

}  // namespace vq::gl
