/*
 * Keeps a mesh's vertices and indices in two OpenGL buffers and draws its submeshes from them.
 * `of` is the way in: it uploads again if `changed` is set, and must run before a draw for the
 * buffers to match the mesh. The buffers serve every slot, but each slot has a vertex array of its
 * own, which `bindArray` makes and refills when it is out of date.
 */
#include "engine/render/gl/mesh_buffers.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/render/gl/context.h"

namespace vq::gl {

MeshBuffers::~MeshBuffers() {
    if (!buffers_[0] || !Context::isAlive()) return;
    // A vertex array must be deleted by the context that made it, while the shared buffers can go
    // from here.
    for (int slot = 0; slot < Context::slots; ++slot) Context::deleteVertexArray(slot, arrays_[slot].name);
    glDeleteBuffers(2, buffers_);
}

MeshBuffers& MeshBuffers::of(Mesh& mesh) {
    MeshBuffers& self = *mesh.buffers_;
    if (!self.changed) return self;
    if (mesh.normals.size() < mesh.vertices.size()) mesh.recalculateNormals();
    if (!self.buffers_[0]) glGenBuffers(2, self.buffers_);
    self.uploadVertices(mesh);
    // The offsets may have moved, so every slot has to describe its attributes anew.
    for (Array& array : self.arrays_) array.current = false;
    // Comes before the indices: the element buffer's binding belongs to the bound vertex array,
    // and `uploadIndices` would otherwise change that of some other mesh.
    self.bindArray();
    self.uploadIndices(mesh);
    self.changed = false;
    return self;
}

void MeshBuffers::uploadVertices(const Mesh& mesh) {
    const int count = int(mesh.vertices.size());
    std::vector<float> data;
    // Attributes lie one after another, not interleaved: 4 positions of three floats take 48
    // bytes, so the uvs start at byte 48. A list shorter than the vertices is left out whole,
    // since drawing would read past its end.
    const auto addAttribute = [&]<class T>(Attribute attribute, const List<T>& values) {
        layout_[attribute] = {};
        if (count == 0 || int(values.size()) < count) return;
        constexpr int floats = sizeof(T) / sizeof(float);
        layout_[attribute] = {true, floats, data.size() * sizeof(float)};
        const float* first = reinterpret_cast<const float*>(&values[0]);
        data.insert(data.end(), first, first + count * floats);
    };
    glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
    addAttribute(PositionAttribute, mesh.vertices);
    addAttribute(UvAttribute, mesh.uvs);
    addAttribute(ColorAttribute, mesh.colors);
    addAttribute(NormalAttribute, mesh.normals);
    addAttribute(ExtraAttribute, mesh.extra);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(data.size() * sizeof(float)), data.data(), GL_STATIC_DRAW);

    colored_ = int(mesh.colors.size()) >= count;
    // True if a uv lies outside 0 to 1 by more than 0.001: 1.0005 still counts as within, 1.01
    // does not.
    tiles = std::any_of(mesh.uvs.begin(), mesh.uvs.end(),
                        [](Vec2 uv) { return std::max(std::abs(uv.x - 0.5f), std::abs(uv.y - 0.5f)) > 0.501f; });
}

void MeshBuffers::bindArray() const {
    Array& array = arrays_[Context::slot()];
    if (!array.name) glGenVertexArrays(1, &array.name);
    glBindVertexArray(array.name);
    if (array.current) return;
    glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
    for (GLuint attribute = 0; attribute < std::size(layout_); ++attribute) {
        const Layout& layout = layout_[attribute];
        if (!layout.present) {
            glDisableVertexAttribArray(attribute);
            continue;
        }
        glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(attribute, layout.floats, GL_FLOAT, GL_FALSE, 0, reinterpret_cast<void*>(layout.offset));
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
    array.current = true;
}

void MeshBuffers::uploadIndices(const Mesh& mesh) {
    const auto isVertex = [&](int index) { return index >= 0 && index < int(mesh.vertices.size()); };
    std::vector<GLuint> indices;
    ranges_.clear();
    for (const List<int>& subMesh : mesh.subMeshes) {
        const size_t first = indices.size();
        if (std::all_of(subMesh.begin(), subMesh.end(), isVertex))
            indices.insert(indices.end(), subMesh.begin(), subMesh.end());
        // A submesh with an index out of range is dropped but keeps an empty range, so the later
        // ones keep their numbers. Six good indices, a bad submesh and three more give {0, 6}, {6,
        // 0}, {6, 3}.
        ranges_.push_back({first, indices.size() - first});
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(GLuint)), indices.data(), GL_STATIC_DRAW);
}

void MeshBuffers::draw(int subMesh, GLenum mode) const {
    if (subMesh < 0 || subMesh >= int(ranges_.size())) return;
    bindArray();
    // A disabled attribute reads this constant, which belongs to the context and not to the vertex
    // array, so it is set at each draw. White leaves the tint as it is.
    if (!colored_) glVertexAttrib4f(ColorAttribute, 1, 1, 1, 1);
    const Range& range = ranges_[subMesh];
    glDrawElements(mode, GLsizei(range.count), GL_UNSIGNED_INT, reinterpret_cast<void*>(range.first * sizeof(GLuint)));
}

void MeshBuffers::drawInstances(int subMesh, std::span<const Instance> instances) const {
    if (subMesh < 0 || subMesh >= int(ranges_.size()) || instances.empty()) return;
    // Shared by all meshes of a slot and refilled at each call.
    static GLuint buffers[Context::slots] = {};
    GLuint& buffer = buffers[Context::slot()];
    if (!buffer) glGenBuffers(1, &buffer);
    bindArray();
    if (!colored_) glVertexAttrib4f(ColorAttribute, 1, 1, 1, 1);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(instances.size_bytes()), instances.data(), GL_STREAM_DRAW);
    // Matrices go column by column, as an attribute holds at most four floats.
    const std::pair<int, size_t> columns[] = {{4, offsetof(Instance, toWorld)},
                                              {4, offsetof(Instance, toWorld) + 16},
                                              {4, offsetof(Instance, toWorld) + 32},
                                              {4, offsetof(Instance, toWorld) + 48},
                                              {3, offsetof(Instance, normalToWorld)},
                                              {3, offsetof(Instance, normalToWorld) + 12},
                                              {3, offsetof(Instance, normalToWorld) + 24},
                                              {4, offsetof(Instance, tint)}};
    for (GLuint column = 0; column < std::size(columns); ++column) {
        const auto [size, offset] = columns[column];
        glEnableVertexAttribArray(InstanceAttribute + column);
        glVertexAttribPointer(InstanceAttribute + column, size, GL_FLOAT, GL_FALSE, sizeof(Instance),
                              reinterpret_cast<void*>(offset));
        // Steps on once for each copy instead of each vertex.
        glVertexAttribDivisor(InstanceAttribute + column, 1);
    }
    const Range& range = ranges_[subMesh];
    glDrawElementsInstanced(GL_TRIANGLES, GLsizei(range.count), GL_UNSIGNED_INT,
                            reinterpret_cast<void*>(range.first * sizeof(GLuint)), GLsizei(instances.size()));
    // The mesh's vertex array remembers these, and a later plain `draw` would still have them
    // switched on.
    for (GLuint column = 0; column < std::size(columns); ++column)
        glDisableVertexAttribArray(InstanceAttribute + column);
}

}  // namespace vq::gl
