/*
 * Keeps triangle meshes as parallel lists, where entry i of each attribute belongs to vertex i,
 * and computes, mirrors, joins and copies them. `combine` cuts each piece down to the corners it
 * uses and hands it to `append`, which moves it and adds it to the first sub-mesh. Since short
 * attribute lists are ignored, both fill or drop incomplete lists before joining, or values would
 * land on the wrong vertices. The lists are public, so the cached bounds and the buffers learn of
 * a write only through `changed()`.
 */
#include "engine/render/mesh.h"

#include "engine/core/log.h"
#include "engine/render/gl/mesh_buffers.h"

namespace vq {

Mesh::Mesh() : buffers_(std::make_unique<gl::MeshBuffers>()) {}
Mesh::~Mesh() = default;

List<int>& Mesh::triangles() {
    if (subMeshes.empty()) subMeshes.add({});
    return subMeshes[0];
}

void Mesh::clear() {
    vertices.clear();
    normals.clear();
    uvs.clear();
    colors.clear();
    extra.clear();
    subMeshes.clear();
    changed();
}

void Mesh::changed() {
    buffers_->changed = true;
    // The number comes from one counter for all meshes, so two meshes do not get the same version
    // from it.
    buffers_->version = ++gl::MeshBuffers::versions;
    boundsKnown_ = false;
}

Bounds Mesh::bounds() const {
    // Vertices moved without a call of `changed()` still give the old box. An empty mesh is not
    // cached.
    if (boundsKnown_) return bounds_;
    if (vertices.empty()) return Bounds();
    Vec3 low = vertices[0], high = low;
    for (Vec3 vertex : vertices) {
        low = minEach(low, vertex);
        high = maxEach(high, vertex);
    }
    boundsKnown_ = true;
    return bounds_ = Bounds::between(low, high);
}

void Mesh::recalculateNormals() {
    const int count = int(vertices.size());
    normals.clear();
    normals.resize(count);
    for (const List<int>& indices : subMeshes) {
        for (int i = 0; i + 2 < int(indices.size()); i += 3) {
            const int a = indices[i], b = indices[i + 1], c = indices[i + 2];
            // A triangle with an index outside the vertex list is skipped, as it would read and
            // write past the ends.
            if (std::min({a, b, c}) < 0 || std::max({a, b, c}) >= count) continue;
            // The cross product is left at its full length, twice the triangle's area, so large
            // triangles weigh more in the sum. Corners (0,0,0), (0,0,1), (1,0,0) give (0,1,0),
            // which is up.
            const Vec3 normal = cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
            for (int corner : {a, b, c}) normals[corner] += normal;
        }
    }
    // A vertex without a usable triangle has a zero sum and gets an upward normal instead of a
    // division by zero.
    for (Vec3& normal : normals) normal = normal.length() > 0 ? normal / normal.length() : Vec3(0, 1, 0);
    changed();
}

void Mesh::turnInsideOut() {
    for (Vec3& normal : normals) normal = -normal;
    for (List<int>& indices : subMeshes) {
        // Swapping two corners reverses the winding: 0, 1, 2 becomes 1, 0, 2.
        for (int i = 0; i + 2 < int(indices.size()); i += 3) std::swap(indices[i], indices[i + 1]);
    }
    changed();
}

void Mesh::append(const Mesh& other, const Mat4& transform) {
    // Working on a copy leaves `other` untouched and lets a mesh be appended to itself, as the
    // loops below do not read the lists that they extend.
    const Shared<Mesh> added = other.copy();
    if (added->normals.size() < added->vertices.size()) added->recalculateNormals();
    if (normals.size() < vertices.size()) recalculateNormals();
    // Taken before any vertex is added, this is the shift for the new indices: after 4 vertices,
    // index 2 becomes 6.
    const int first = int(vertices.size());
    const bool colored = !colors.empty() || !added->colors.empty();
    // Both meshes get full lists, so that entries added at the end line up with their vertices.
    // Colours stay empty if neither mesh has them.
    for (Mesh* mesh : {this, added.pointer()}) {
        mesh->normals.resize(mesh->vertices.size());
        mesh->uvs.resize(mesh->vertices.size());
        if (colored) mesh->colors.resize(mesh->vertices.size());
    }

    const Vec3 x = transform.transformVector(Vec3(1, 0, 0));
    const Vec3 y = transform.transformVector(Vec3(0, 1, 0));
    const Vec3 z = transform.transformVector(Vec3(0, 0, 1));
    // The cross products below also flip their sign under a mirror, and the negated normals cancel
    // that. With x scaled by -1, normal (1,0,0) is first negated and then correctly ends as
    // (-1,0,0).
    if (dot(cross(x, y), z) < 0) added->turnInsideOut();  // a mirror turns it inside out once more
    for (int i = 0; i < int(added->vertices.size()); ++i) {
        const Vec3 local = added->normals[i];
        // Cross products of the moved axes keep normals upright under uneven scale: with y
        // doubled, (1,1,0) turns towards (2,1,0). A flattening transform can make the result zero,
        // and then the local normal stays.
        const Vec3 normal = cross(y, z) * local.x + cross(z, x) * local.y + cross(x, y) * local.z;
        vertices.add(transform.transformPoint(added->vertices[i]));
        normals.add(normal.length() > 0 ? normal / normal.length() : local);
        uvs.add(added->uvs[i]);
        if (colored) colors.add(added->colors[i]);
    }
    for (const List<int>& indices : added->subMeshes) {
        for (int index : indices) triangles().add(first + index);
    }
    changed();
}

Shared<Mesh> Mesh::copy() const {
    Shared<Mesh> result = make<Mesh>();
    result->setName(name());
    result->vertices = vertices;
    result->normals = normals;
    result->uvs = uvs;
    result->colors = colors;
    result->extra = extra;
    result->subMeshes = subMeshes;
    return result;
}

Shared<Mesh> Mesh::lines(std::span<const Vec3> points) {
    auto mesh = make<Mesh>();
    List<int>& indices = mesh->triangles();
    for (const Vec3 point : points) {
        indices.add(int(mesh->vertices.size()));
        mesh->vertices.add(point);
        const float length = point.length();
        mesh->normals.add(length > 0 ? point / length : Vec3(0, 1, 0));
    }
    // Only the index goes and the vertex remains: three points give the indices 0, 1.
    if (indices.size() % 2) indices.removeAt(indices.size() - 1);  // a point without its pair
    return mesh;
}

Shared<Mesh> Mesh::combine(const List<MeshPiece>& pieces, bool mergeSubMeshes) {
    Shared<Mesh> result = make<Mesh>();
    int taken = 0;
    for (const MeshPiece& piece : pieces) {
        if (!piece.mesh || piece.subMesh < 0 || piece.subMesh >= int(piece.mesh->subMeshes.size())) {
            logError("Cannot combine sub-mesh {0} of {1}", piece.subMesh,
                     piece.mesh ? piece.mesh->name() : String("nothing"));
            continue;
        }
        const Mesh& source = *piece.mesh;
        const int count = int(source.vertices.size());
        Mesh part;
        std::vector<int> corner(count, -1);  // the source's index to the part's
        const auto take = [](const auto& from, auto& to, int index) {
            if (index < int(from.size())) to.add(from[index]);
        };
        for (int index : source.subMeshes[piece.subMesh]) {
            if (index < 0 || index >= count) continue;
            // A corner is copied at its first use and shared afterwards: source indices 5, 7, 5
            // become 0, 1, 0.
            if (corner[index] < 0) {
                corner[index] = int(part.vertices.size());
                part.vertices.add(source.vertices[index]);
                take(source.normals, part.normals, index);
                take(source.uvs, part.uvs, index);
                take(source.colors, part.colors, index);
            }
            part.triangles().add(corner[index]);
        }
        // A list that missed even one used corner no longer lines up, so it is dropped whole;
        // `append` then computes the normals anew.
        if (part.normals.size() < part.vertices.size()) part.normals.clear();
        if (part.uvs.size() < part.vertices.size()) part.uvs.clear();
        if (part.colors.size() < part.vertices.size()) part.colors.clear();
        List<int>& first = result->triangles();
        const int before = int(first.size());
        result->append(part, piece.transform);
        // `append` has put the piece into the first sub-mesh, so its indices are moved out to a
        // list of their own. After a first piece of 36 indices, a second with 6 moves entries 36
        // to 41. Pieces left out are not counted in `taken`, so they leave no empty sub-mesh.
        if (!mergeSubMeshes && taken > 0) {
            List<int> added;
            for (int i = before; i < int(first.size()); ++i) added.add(first[i]);
            first.resize(before);
            result->subMeshes.add(std::move(added));
        }
        ++taken;
    }
    result->changed();
    return result;
}

}  // namespace vq
