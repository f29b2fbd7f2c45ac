#pragma once

#include <GLES3/gl3.h>

#include <atomic>
#include <span>
#include <vector>

#include "engine/render/gl/context.h"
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
    BorderAttribute,
    InstanceAttribute  ///< the first of eight: a place (four columns), a normal matrix (three) and a tint
};

/// What a copy of a mesh drawn among others takes from its own entry: column-major matrices.
struct Instance {
    float toWorld[16];
    float normalToWorld[9];
    float tint[4];
};

/// A mesh's copy on the GPU.
struct MeshBuffers {
    ~MeshBuffers();

    /// Uploads the mesh if it has changed.
    static MeshBuffers& of(Mesh& mesh);

    void draw(int subMesh, GLenum mode = GL_TRIANGLES) const;
    /// Draws the sub-mesh once for each instance, in their order.
    void drawInstances(int subMesh, std::span<const Instance> instances) const;

    bool changed = true;
    /// Changes with the mesh, and differs from that of any mesh before.
    uint64_t version = 0;
    static inline std::atomic<uint64_t> versions = 0;
    bool tiles = false;  ///< whether texture coordinates leave 0..1

    /// Whether its vertices have colours of their own; without, they are white.
    bool isColored() const { return colored_; }

private:
    struct Range {
        size_t first;
        size_t count;
    };

    /// Where an attribute lies in the vertex buffer, if the mesh has it.
    struct Layout {
        bool present = false;
        int floats = 0;
        size_t offset = 0;
    };
    /// A vertex array of each context, and whether it points at the buffers as they are now.
    struct Array {
        GLuint name = 0;
        bool current = false;
    };

    void uploadVertices(const Mesh& mesh);
    void uploadIndices(const Mesh& mesh);
    /// Binds the calling context's vertex array, setting it up first if the mesh changed since.
    void bindArray() const;

    mutable Array arrays_[Context::slots];
    Layout layout_[ExtraAttribute + 1];
    GLuint buffers_[2] = {};
    std::vector<Range> ranges_;
    bool colored_ = false;
};

}  // namespace vq::gl
