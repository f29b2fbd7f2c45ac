#pragma once

#include <string_view>

namespace vq::gl {

/// The frame that a shader's own functions are set into. Each stage is: defines, `common`, the shader's uniforms, the
/// stage's head, the shader's code, the stage's main.
struct Glsl {
    static const std::string_view common;
    static const std::string_view vertexHead;
    static const std::string_view vertexMain;
    static const std::string_view fragmentHead;
    static const std::string_view fragmentMain;

    /// Null if no built-in shader has that name.
    static const char* builtIn(std::string_view name);
};

}  // namespace vq::gl
