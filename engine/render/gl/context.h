#pragma once

#include <GLES3/gl3.h>

#include <string>
#include <vector>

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

    /// How many contexts may draw at once, each on a thread of its own, sharing textures, buffers and programs.
    static constexpr int slots = 1;
    /// Which of them the calling thread draws with: 0 for the frame's own.
    static int slot();
    /// Vertex arrays and frame buffers belong to the context that made them. One made by another context is deleted
    /// by that one, when it next starts drawing.
    static void deleteVertexArray(int slot, GLuint name);
    static void deleteFramebuffer(int slot, GLuint name);
    /// Deletes what other threads left to the calling thread's context.
    static void collect();
};

}  // namespace vq::gl
