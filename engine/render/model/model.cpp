#include "engine/render/model/model.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "engine/core/log.h"
#include "engine/render/model/gltf.h"

namespace vq {
namespace {

/// A cone of full extents `size` cut flat at `top` of its foot's width, with both its ends, swept as the primitives
/// are. An `open` one has no top: over a thin rim its wall comes down inside, as an open cylinder's does.
Shared<Mesh> cutCone(Vec3 size, float top, bool open) {
    constexpr int sides = 32;
    struct Ring {
        // Radius and y are fractions of the size, while out and up are the normal's share away
        // from the axis and upward.
        float radius, y, out, up, v;
    };
    const Shared<Mesh> mesh = make<Mesh>();
    // Joins each ring to the next with a band of triangles. The order of the rings decides which
    // way the band faces, so listing them from top to bottom turns it inward.
    const auto sweep = [&](std::initializer_list<Ring> rings) {
        const int first = int(mesh->vertices.size());
        for (const Ring& ring : rings) {
            // Each ring has 33 vertices for 32 sides. The last lies exactly on the first, thanks
            // to the remainder, but has u = 1 where the first has 0, so the picture does not run
            // backwards over the seam.
            for (int side = 0; side <= sides; ++side) {
                const float angle = float(side % sides) / float(sides) * 2 * pi;
                const Vec3 out(-std::sin(angle), 0, std::cos(angle));
                const Vec3 normal = out * ring.out + Vec3(0, ring.up, 0);
                mesh->vertices.add(Vec3(out.x * ring.radius * size.x, ring.y * size.y, out.z * ring.radius * size.z));
                // Normals are divided by the size where points are multiplied, which keeps them
                // upright on a stretched surface. At size (2, 1, 2), a normal of (1, 1, 0) leans
                // to (0.5, 1, 0) before it is normalized.
                mesh->normals.add(Vec3(normal.x / size.x, normal.y / size.y, normal.z / size.z).normalized());
                mesh->uvs.add(Vec2(float(side) / float(sides), ring.v));
            }
        }
        for (int ring = 0; ring + 1 < int(rings.size()); ++ring) {
            const float below = rings.begin()[ring].radius, above = rings.begin()[ring + 1].radius;
            for (int side = 0; side < sides; ++side) {
                const int low = first + ring * (sides + 1) + side, high = low + sides + 1;
                for (const int corner : {low, high, high + 1}) {
                    // A ring of radius 0 is a single point, so triangles with an edge along it
                    // have no area and are left out.
                    if (above > 0) mesh->triangles().add(corner);
                }
                for (const int corner : {low, high + 1, low + 1}) {
                    if (below > 0) mesh->triangles().add(corner);
                }
            }
        }
    };
    const float foot = 0.5f, head = top / 2;
    if (open) {
        // The inside first, as it lies behind the outside wherever both are seen.
        constexpr float inside = 0.97f;
        sweep({{head * inside, 0.5f, -1, head - foot, 1}, {foot * inside, -0.5f, -1, head - foot, 0}});
        sweep({{head, 0.5f, 0, 1, 1}, {head * inside, 0.5f, 0, 1, 1}});
    }
    sweep({{0, -0.5f, 0, -1, 0}, {foot, -0.5f, 0, -1, 0}});
    // With top = 0.5 the wall goes in by 0.25 over a height of 1, and the normal (1, 0.25) is
    // square to it: -0.25 * 1 + 1 * 0.25 = 0.
    sweep({{foot, -0.5f, 1, foot - head, 0}, {head, 0.5f, 1, foot - head, 1}});
    if (!open) sweep({{head, 0.5f, 0, 1, 1}, {0, 0.5f, 0, 1, 1}});
    return mesh;
}

/// Joins the parts into one mesh. Their colours go into the vertices, so that most share one white material, whose
/// colour then tints or fades the whole.
class StandInBuilder {
public:
    explicit StandInBuilder(const Model& model) : model_(model) {}

    ModelData build() {
        data_.mesh = make<Mesh>();
        data_.caption = model_.caption;
        data_.facesViewer = model_.parts.empty() && !model_.emoji.empty();
        // The shapes must exist before any part is added, because append() writes its moves into
        // them by index.
        for (const ModelBlendShape& shape : model_.blendShapes) data_.blendShapes.push_back({shape.name, {}});
        for (const ModelPart& part : model_.parts) add(part);
        const float height = model_.height;
        if (!model_.emoji.empty() || model_.parts.empty()) {
            const Color color = model_.emoji.empty() ? Color(0.72f, 0.76f, 0.82f, 1) : Color(1, 1, 1, 1);
            // Raised by half the height so that it stands on the ground: a height of 2 puts the
            // middle at 1.
            add({.size = Vec3::one * height, .at = {0, height / 2, 0}, .color = color, .emoji = model_.emoji});
        }
        data_.deform(data_.restPose(), *data_.mesh);
        return std::move(data_);
    }

private:
    void add(const ModelPart& part, const Mat4& within = Mat4(), int depth = 0) {
        if (part.model) {
            // A stand-in that holds itself would never end.
            if (depth > 8) return logError("The model \"{}\" holds itself in its parts", model_.name());
            // Nested parts are placed by the product of all the models around them, and the part's
            // size acts as a scale on what it holds.
            const Mat4 place = within * Mat4::compose(part.at, Quat::euler(part.rotation), part.size);
            for (const ModelPart& inner : part.model->parts) add(inner, place, depth + 1);
            return;
        }
        Vec3 size = part.size, middle = part.at;
        Quat turn = Quat::euler(part.rotation);
        // A part with an end point is stretched from at to there, and its own rotation is ignored.
        // From (0, 0, 0) to (0, 2, 0) it is 2 long with its middle at (0, 1, 0), and its x size
        // serves for z too.
        if (part.to) {
            size = {part.size.x, (*part.to - part.at).length(), part.size.x};
            middle = (part.at + *part.to) / 2;
            turn = Quat::fromTo(Vec3(0, 1, 0), *part.to - part.at);
        }
        const Shared<Mesh> shape =
            part.emoji.empty() && part.shape == Shape::Cone && part.top > 0
                ? cutCone(size, part.top, part.open)
                : Mesh::primitive(part.emoji.empty() ? part.shape : Shape::Quad, size, part.open);
        const Mat4 place = within * Mat4::compose(middle, turn, Vec3::one);
        append(part, *shape, place, false);
        // The copy is reflected after it is placed, so a part at x = 0.3 gets a twin at -0.3
        // within the same surrounding model.
        if (part.mirror)
            append(part, *shape,
                   within * Mat4::compose({}, {}, Vec3(-1, 1, 1)) * Mat4::compose(middle, turn, Vec3::one), true);
    }

    void append(const ModelPart& part, Mesh& shape, const Mat4& place, bool mirrored) {
        const int first = static_cast<int>(data_.vertices.size());
        for (int i = 0; i < shape.vertices.size(); ++i) {
            data_.vertices.push_back(
                {place.transformPoint(shape.vertices[i]), place.transformVector(shape.normals[i]).normalized()});
            data_.mesh->uvs.add(shape.uvs[i]);
            data_.mesh->colors.add(part.color);
        }
        List<int>& triangles = subMeshFor(part);
        const List<int>& corners = shape.triangles();
        for (int i = 0; i + 2 < corners.size(); i += 3) {
            // A reflection turns triangles inside out, so two corners are swapped to make them
            // face outward again.
            for (const int corner : {0, mirrored ? 2 : 1, mirrored ? 1 : 2}) triangles.add(first + corners[i + corner]);
        }

        const Vec3 side{mirrored ? -1.0f : 1.0f, 1, 1};
        for (size_t index = 0; index < data_.blendShapes.size(); ++index) {
            const ModelBlendShape& change = model_.blendShapes[index];
            if (!change.part.empty() && change.part != part.name) continue;
            // A given pivot is in the whole model's space and is mirrored along with the part.
            // Without one, the part changes about its own middle.
            const Vec3 pivot = change.pivot ? *change.pivot * side : place.transformPoint(Vec3());
            for (int i = first; i < int(data_.vertices.size()); ++i) {
                // The move is the difference at full weight. With the pivot at 1 and a scale of
                // 1.5, a point at 3 moves by 2 * 0.5 = 1.
                const Vec3 growth = (data_.vertices[i].position - pivot) * (change.scale - Vec3::one);
                data_.blendShapes[index].moves.push_back({i, growth + change.move * side, {}});
            }
        }
    }

    List<int>& subMeshFor(const ModelPart& part) {
        const bool seeThrough = part.color.a < 1;
        // Parts share a material when emoji, texture, glow and transparency all agree. Solid
        // colours can differ, as they are stored in the vertices.
        const auto [entry, isNew] = subMeshes_.try_emplace({part.emoji, part.texture.pointer(), part.glow, seeThrough},
                                                           static_cast<int>(data_.materials.size()));
        if (isNew) {
            auto material = make<Material>(!part.emoji.empty() ? "Cutout" : part.glow ? "Unlit" : "Standard");
            if (seeThrough) material->setFloat("_Mode", 2);
            if (part.texture) material->setTexture(part.texture);
            if (!part.emoji.empty()) {
                auto cutOut = make<Texture>();
                cutOut->emoji = part.emoji;
                material->setTexture(cutOut);
            }
            data_.materials.add(material);
            data_.mesh->subMeshes.add({});
        }
        return data_.mesh->subMeshes[entry->second];
    }

    const Model& model_;
    ModelData data_;
    std::map<std::tuple<std::string, const Texture*, bool, bool>, int> subMeshes_;
};

float longestSide(const Bounds& bounds) { return std::max({bounds.size.x, bounds.size.y, bounds.size.z}); }
Vec3 baseOf(const Bounds& bounds) { return {bounds.center.x, bounds.min().y, bounds.center.z}; }

// Scales evenly by the longest sides, so a model 4 long goes into a room 2 long at half size, with
// the middles of their bases together.
void fitInto(ModelData& data, const Bounds& room) {
    const Bounds own = data.mesh->bounds();
    // Written as a negation so that a size that is not a number stops here too, along with 0,
    // which would divide by zero.
    if (!(longestSide(own) > 0)) return;
    const Vec3 scale = Vec3::one * (longestSide(room) / longestSide(own));
    // Acts from right to left: the old root, the base to the origin, the scale, then the base of
    // the room.
    data.root = Mat4::compose(baseOf(room)) * Mat4::compose({}, {}, scale) * Mat4::compose(-baseOf(own)) * data.root;
    // The mesh still holds vertices placed by the old root, so they are worked out again.
    data.deform(data.restPose(), *data.mesh);
}

}  // namespace

bool Model::load(std::string_view bytes) {
    ModelData standIn = StandInBuilder(*this).build();
    try {
        ModelData loaded = readGltf(bytes);
        if (!parts.empty() || !emoji.empty()) fitInto(loaded, standIn.mesh->bounds());
        data_ = std::make_shared<ModelData>(std::move(loaded));
        return true;
    } catch (const std::exception& error) {
        logError("The model \"{}\" cannot be read: {}", name(), error.what());
        data_ = std::make_shared<ModelData>(std::move(standIn));
        return false;
    }
}

const std::shared_ptr<const ModelData>& Model::data() {
    if (data_) return data_;
    if (hasFile()) {
        const Bytes bytes = file();
        // The answer can be ignored, since load() sets data_ either way.
        load({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
    } else {
        data_ = std::make_shared<ModelData>(StandInBuilder(*this).build());
    }
    return data_;
}

}  // namespace vq
