#pragma once

#include <GLES3/gl3.h>

#include <vector>

#include "engine/render/mesh.h"

namespace vq::gl {

/// Where vertex shaders find their inputs.
enum Attribute : GLuint {
    PositionAttribute,
    UvAttribute,
    ColorAttribute,
    NormalAttribute,
    ExtraAttribute,
    ShapeAttribute,
    BorderAttribute
};

/// A mesh's copy on the GPU.
struct MeshBuffers {
    ~MeshBuffers();

    /// Uploads the mesh if it has changed.
    static MeshBuffers& of(Mesh& mesh);

    void draw(int subMesh, GLenum mode = GL_TRIANGLES) const;

    bool changed = true;
    bool tiles = false;  ///< whether texture coordinates leave 0..1

private:
    struct Range {
        size_t first;
        size_t count;
    };

    void uploadVertices(const Mesh& mesh);
    void uploadIndices(const Mesh& mesh);

    GLuint vertexArray_ = 0;
    GLuint buffers_[2] = {};
    std::vector<Range> ranges_;
    bool colored_ = false;
};

}  // namespace vq::gl
