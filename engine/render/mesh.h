#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/scene/asset.h"

namespace vq {

namespace gl {
struct MeshBuffers;
}

/// Primitives are centred on their origin. Cylinder, cone and capsule stand along y, and the torus lies flat. The
/// plane faces +y and the quad -z. The panorama is a sphere seen from inside, with its picture's middle at +z.
enum class Shape { None, Cube, Sphere, Cylinder, Cone, Capsule, Plane, Quad, Torus, Panorama };

class Mesh;

/// One piece of `Mesh::combine`: a sub-mesh of a mesh, moved by a transform.
struct MeshPiece {
    Shared<Mesh> mesh;
    int subMesh = 0;
    Mat4 transform;
};

/// Triangles whose front is where their corners run clockwise. Call `changed()` after writing to a mesh.
/// An attribute list that is shorter than `vertices` is ignored; missing normals are computed.
class Mesh : public Asset {
public:
    Mesh();
    ~Mesh() override;

    /// A new mesh whose full extents are `size`; zero: `defaultSize(shape)`. An `open` cylinder has no top: its wall
    /// runs over a thin rim and down inside, as a glass that shows what it holds. An open cone has no foot: its wall
    /// runs under a thin rim and up inside to the tip, as a funnel's once turned over. Other shapes ignore it.
    static Shared<Mesh> primitive(Shape shape, Vec3 size = Vec3(), bool open = false);
    /// 1 each way, but the capsule is 2 high, the torus 0.25, and the panorama 1000 across.
    static Vec3 defaultSize(Shape shape);

    List<Vec3> vertices;
    List<Vec3> normals;
    List<Vec2> uvs;
    List<Color> colors;
    List<Vec3> extra;           ///< free for shaders (`Vertex.extra`), such as the smoothed normals of an outline
    List<List<int>> subMeshes;  ///< three indices a triangle; one list for each material

    /// The first sub-mesh, made if missing.
    List<int>& triangles();
    void changed();
    /// Empties all lists, for a mesh that is built anew each frame.
    void clear();

    Bounds bounds() const;
    void recalculateNormals();
    /// Shows the other side: negates the normals and reverses the triangles.
    void turnInsideOut();
    /// Adds the other mesh's triangles, moved by `transform`, to the first sub-mesh.
    void append(const Mesh& other, const Mat4& transform);
    Shared<Mesh> copy() const;
    /// The pieces in one new mesh, each with only the corners it uses: with `mergeSubMeshes` all in one sub-mesh, else
    /// one sub-mesh a piece. A piece whose sub-mesh does not exist is logged and left out.
    static Shared<Mesh> combine(const List<MeshPiece>& pieces, bool mergeSubMeshes = true);
    /// Lines, two points each, for a `DrawItem` with `lines`. Each normal points away from the origin, so that a lit
    /// material shades the edges of a round mesh as its faces.
    static Shared<Mesh> lines(std::span<const Vec3> points);

private:
    friend struct gl::MeshBuffers;
    std::unique_ptr<gl::MeshBuffers> buffers_;
    mutable Bounds bounds_;
    mutable bool boundsKnown_ = false;

    VQ_EXPOSE(Mesh, vertices, subMeshes, normals, uvs, colors)
};

}  // namespace vq
