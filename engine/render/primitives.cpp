#include <algorithm>
#include <bit>
#include <cmath>
#include <map>
#include <mutex>
#include <tuple>

#include "engine/render/mesh.h"

namespace vq {
namespace {

/// A point of the outline that is swept round the y axis.
struct ProfilePoint {
    float radius, y;
    float normalOut, normalUp;
    float v;
};
using Profile = std::vector<ProfilePoint>;

void addVertex(Mesh& mesh, Vec3 position, Vec3 normal, Vec2 uv) {
    mesh.vertices.add(position);
    mesh.normals.add(normal);
    mesh.uvs.add(uv);
}

void addTriangle(Mesh& mesh, int a, int b, int c) {
    for (int index : {a, b, c}) mesh.triangles().add(index);
}

void addFace(Mesh& mesh, Vec3 centre, Vec3 right, Vec3 up) {
    const int first = int(mesh.vertices.size());
    for (Vec2 uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        addVertex(mesh, centre + right * (uv.x - 0.5f) + up * (uv.y - 0.5f), cross(up, right), uv);
    }
    addTriangle(mesh, first, first + 1, first + 2);
    addTriangle(mesh, first, first + 2, first + 3);
}

/// The profile runs upwards on the outside. A picture's middle faces -z, and its seam +z.
void addSweep(Mesh& mesh, const Profile& profile, int sides) {
    const int first = int(mesh.vertices.size());
    for (const ProfilePoint& point : profile) {
        for (int side = 0; side <= sides; ++side) {
            const float angle = float(side % sides) / float(sides) * 2 * pi;
            const Vec3 out(-std::sin(angle), 0, std::cos(angle));
            addVertex(mesh, out * point.radius + Vec3(0, point.y, 0),
                      out * point.normalOut + Vec3(0, point.normalUp, 0), Vec2(float(side) / float(sides), point.v));
        }
    }
    for (int ring = 0; ring + 1 < int(profile.size()); ++ring) {
        for (int side = 0; side < sides; ++side) {
            const int below = first + ring * (sides + 1) + side;
            const int above = below + sides + 1;
            if (profile[ring + 1].radius > 1e-6f) addTriangle(mesh, below, above, above + 1);
            if (profile[ring].radius > 1e-6f) addTriangle(mesh, below, above + 1, below + 1);
        }
    }
}

/// The end of a cylinder or cone; `facing` is 1 for up and -1 for down.
void addDisc(Mesh& mesh, float facing, int sides) {
    const int first = mesh.vertices.size();
    const ProfilePoint centre = {0, facing / 2, 0, facing, 0};
    const ProfilePoint rim = {0.5f, facing / 2, 0, facing, 0};
    addSweep(mesh, facing > 0 ? Profile{rim, centre} : Profile{centre, rim}, sides);
    for (int i = first; i < mesh.vertices.size(); ++i) {
        mesh.uvs[i] = Vec2(mesh.vertices[i].x + 0.5f, mesh.vertices[i].z * facing + 0.5f);
    }
}

/// Adds part of an ellipse round `centre`; angles are in half turns from the outward direction.
void addArc(Profile& profile, Vec2 centre, Vec2 radii, float from, float to, int steps) {
    for (int step = 0; step <= steps; ++step) {
        const float angle = std::lerp(from, to, float(step) / float(steps)) * pi;
        const float out = std::cos(angle), up = std::sin(angle);
        profile.push_back({centre.x + out * radii.x, centre.y + up * radii.y, out * radii.y, up * radii.x, 0});
    }
}

void addSweepWithEvenV(Mesh& mesh, Profile profile, int sides) {
    for (size_t i = 0; i < profile.size(); ++i) profile[i].v = float(i) / float(profile.size() - 1);
    addSweep(mesh, profile, sides);
}

void addSphere(Mesh& mesh, int sides) {
    Profile profile;
    addArc(profile, Vec2(0, 0), Vec2(0.5f, 0.5f), -0.5f, 0.5f, sides / 2);
    addSweepWithEvenV(mesh, profile, sides);
}

/// A cylinder without its top, for a glass or a cup: over a thin rim its wall comes down inside, facing in, so that
/// from above the mouth shows the far wall and what lies within. The inside comes first, as it lies behind the outside
/// wherever both are seen. Its foot is drawn from below only, as a closed one's is: from above, what stands in it and
/// what it stands on show through the mouth.
void addOpenCylinder(Mesh& mesh, int sides) {
    constexpr float inside = 0.485f;
    addSweep(mesh, {{inside, 0.5f, -1, 0, 1}, {inside, -0.5f, -1, 0, 0}}, sides);
    addSweep(mesh, {{0.5f, 0.5f, 0, 1, 1}, {inside, 0.5f, 0, 1, 1}}, sides);
    addSweep(mesh, {{0.5f, -0.5f, 1, 0, 0}, {0.5f, 0.5f, 1, 0, 1}}, sides);
    addDisc(mesh, -1, sides);
}

/// A cone without its foot, for a funnel when turned over: under a thin rim its wall goes up inside, facing in, to the
/// tip, so that the mouth shows the far wall and what lies within. The inside comes first, as an open cylinder's does.
void addOpenCone(Mesh& mesh, int sides) {
    constexpr float inside = 0.485f;
    Profile wall;
    for (float v : {1.0f, 0.9f, 0.6f, 0.0f}) wall.push_back({(1 - v) * inside, v - 0.5f, -2, -1, v});
    addSweep(mesh, wall, sides);
    addSweep(mesh, {{inside, -0.5f, 0, -1, 0}, {0.5f, -0.5f, 0, -1, 0}}, sides);
}

/// Builds the shape to fill a box of 1 each way. Capsule and torus need `size` to stay round once stretched.
void addUnitShape(Mesh& mesh, Shape shape, Vec3 size, bool open) {
    constexpr int sides = 32;
    const Vec3 right(1, 0, 0), up(0, 1, 0), ahead(0, 0, 1);
    const float across = std::min(size.x, size.z);
    Profile profile;
    switch (shape) {
        case Shape::None: break;
        case Shape::Cube:
            for (Vec3 out : {right, -right, ahead, -ahead}) addFace(mesh, out * 0.5f, cross(out, up), up);
            for (Vec3 out : {up, -up}) addFace(mesh, out * 0.5f, right, ahead * out.y);
            break;
        case Shape::Plane: addFace(mesh, Vec3(), right, ahead); break;
        case Shape::Quad: addFace(mesh, Vec3(), right, up); break;
        case Shape::Sphere: addSphere(mesh, sides); break;
        case Shape::Panorama:
            addSphere(mesh, 48);
            for (Vec3& vertex : mesh.vertices) vertex.z = -vertex.z;  // the mirror image faces inwards
            for (Vec3& normal : mesh.normals) normal = Vec3(-normal.x, -normal.y, normal.z);
            break;
        case Shape::Cylinder:
            if (open) {
                addOpenCylinder(mesh, sides);
                break;
            }
            addSweep(mesh, {{0.5f, -0.5f, 1, 0, 0}, {0.5f, 0.5f, 1, 0, 1}}, sides);
            addDisc(mesh, 1, sides);
            addDisc(mesh, -1, sides);
            break;
        case Shape::Cone:
            // Rings near the tip keep the shading smooth there.
            for (float v : {0.0f, 0.6f, 0.9f, 1.0f}) profile.push_back({(1 - v) / 2, v - 0.5f, 2, 1, v});
            addSweep(mesh, profile, sides);
            if (open) {
                addOpenCone(mesh, sides);
                break;
            }
            addDisc(mesh, -1, sides);
            break;
        case Shape::Capsule: {
            const float cap = std::min(across / size.y, 1.0f) / 2;
            addArc(profile, Vec2(0, cap - 0.5f), Vec2(0.5f, cap), -0.5f, 0, 6);
            addArc(profile, Vec2(0, 0.5f - cap), Vec2(0.5f, cap), 0, 0.5f, 6);
            for (ProfilePoint& point : profile) point.v = point.y + 0.5f;
            addSweep(mesh, profile, sides);
            break;
        }
        case Shape::Torus: {
            const float tube = std::min(size.y / across, 0.5f) / 2;
            addArc(profile, Vec2(0.5f - tube, 0), Vec2(tube, 0.5f), -1, 1, 12);
            addSweepWithEvenV(mesh, profile, 48);
            break;
        }
    }
}

}  // namespace

Vec3 Mesh::defaultSize(Shape shape) {
    switch (shape) {
        case Shape::Capsule: return Vec3(1, 2, 1);
        case Shape::Torus: return Vec3(1, 0.25f, 1);
        case Shape::Panorama: return Vec3(1000, 1000, 1000);
        default: return Vec3(1, 1, 1);
    }
}

Shared<Mesh> Mesh::primitive(Shape shape, Vec3 size, bool open) {
    if (size.x == 0 && size.y == 0 && size.z == 0) size = defaultSize(shape);
    // A flat shape may be given no thickness; its normals still need one.
    const float least = std::max({std::abs(size.x), std::abs(size.y), std::abs(size.z)}) * 1e-6f;
    size =
        Vec3(std::max(std::abs(size.x), least), std::max(std::abs(size.y), least), std::max(std::abs(size.z), least));

    // Lessons make many shapes alike, such as a ball for each atom of a model or a cube for each block: each is a copy
    // of the first that was made, whose sphere is a thousand corners, each with its sine and cosine. Never destroyed,
    // as shapes are made until the process ends; a few hundred sizes at most are kept.
    struct Made {
        List<Vec3> vertices, normals;
        List<Vec2> uvs;
        List<List<int>> subMeshes;
    };
    open = open && (shape == Shape::Cylinder || shape == Shape::Cone);
    using Key = std::tuple<Shape, bool, uint32_t, uint32_t, uint32_t>;
    static std::mutex lock;
    static auto& made = *new std::map<Key, Made>();
    constexpr size_t keptSizes = 256;
    const Key key{shape, open, std::bit_cast<uint32_t>(size.x), std::bit_cast<uint32_t>(size.y),
                  std::bit_cast<uint32_t>(size.z)};
    Shared<Mesh> mesh = make<Mesh>();
    {
        const std::scoped_lock guard(lock);
        if (const auto found = made.find(key); found != made.end()) {
            mesh->vertices = found->second.vertices;
            mesh->normals = found->second.normals;
            mesh->uvs = found->second.uvs;
            mesh->subMeshes = found->second.subMeshes;
            return mesh;
        }
    }
    addUnitShape(*mesh, shape, size, open);
    for (Vec3& vertex : mesh->vertices) vertex = Vec3(vertex.x * size.x, vertex.y * size.y, vertex.z * size.z);
    for (Vec3& normal : mesh->normals) {
        normal = Vec3(normal.x / size.x, normal.y / size.y, normal.z / size.z);
        normal = normal / normal.length();
    }
    const std::scoped_lock guard(lock);
    if (made.size() < keptSizes) made.try_emplace(key, Made{mesh->vertices, mesh->normals, mesh->uvs, mesh->subMeshes});
    return mesh;
}

}  // namespace vq
