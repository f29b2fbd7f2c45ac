/*
 * Turns lists of world-space points into flat ribbons that face the camera, and queues them for
 * drawing. The line and trail classes each yield such a list from worldPoints, one from stored
 * points and the other from marks left by a moving node. drawRibbon first records all that shapes
 * the mesh in source_ and looks for a slot in built_ with the same record; on a match it only
 * queues that mesh. Otherwise it rebuilds a slot, wholly or from the first rung that changed, and
 * queueRibbon then submits it with the current materials.
 */
#include "engine/render/effects/line_renderer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/drawn_field.h"
#include "engine/scene/node.h"

namespace vq {
namespace {

/// Adds a cross-section to a strip of triangles.
void addRung(Mesh& mesh, Vec3 middle, Vec3 side, float along, Color color, bool joins = true) {
    const int first = static_cast<int>(mesh.vertices.size());
    for (const float edge : {0, 1}) {
        mesh.vertices.add(middle + side * (edge * 2 - 1));
        mesh.normals.add({0, 1, 0});
        mesh.uvs.add({along, edge});
        mesh.colors.add(color);
    }
    if (first == 0 || !joins) return;
    // Corners count back from this rung's first vertex, so with first at 4 the triangles are 2, 3,
    // 5 and 2, 5, 4. With joins false the rung starts a separate strip in the same mesh.
    for (const int corner : {-2, -1, 1, -2, 1, 0}) mesh.triangles().add(first + corner);
}

}  // namespace

Shared<Material> RibbonRenderer::defaultMaterial() { return make<Material>("Sprites/Default"); }

// The radius is added in world space before the transform, so a scaled or turned node still gets
// matching local bounds. Seeding with the first point keeps the local origin out unless the line
// reaches it.
Bounds RibbonRenderer::localBoundsOf(std::span<const Vec3> points) {
    if (points.empty()) return {};
    const Mat4 toLocal = node().worldMatrix().inverse();
    const float radius = std::max(width, endWidth.value_or(0)) / 2;
    Bounds bounds(toLocal.transformPoint(points[0]), Vec3());
    for (const Vec3 point : points) {
        for (const Vec3 reach : {Vec3(radius, 0, 0), Vec3(0, radius, 0), Vec3(0, 0, radius)}) {
            bounds.include(toLocal.transformPoint(point + reach));
            bounds.include(toLocal.transformPoint(point - reach));
        }
    }
    return bounds;
}

void RibbonRenderer::drawRibbon(DrawQueue& queue, std::span<const Vec3> points, int redrawn) {
    const Camera& camera = queue.camera();
    Node& eye = camera.node();
    const bool texturedCaps = roundCaps && capTexture;
    // Everything below reads, as bits, so that -0 and 0 or two NaNs are told apart as the meshes would be.
    source_.clear();
    const auto note = [&](auto value) {
        if constexpr (std::is_same_v<decltype(value), bool>) {
            source_.push_back(value ? 1.f : 0.f);
        } else if constexpr (std::is_integral_v<decltype(value)>) {
            // The bits are kept, not the value converted, because a float would merge large
            // integers such as 16777216 and 16777217.
            source_.push_back(std::bit_cast<float>(int32_t(value)));
        } else {
            source_.push_back(value);
        }
    };
    const auto noteColor = [&](Color c) {
        for (const float part : {c.r, c.g, c.b, c.a}) note(part);
    };
    const auto noteVec = [&](Vec3 v) {
        for (const float part : {v.x, v.y, v.z}) note(part);
    };
    note(width);
    // Presence is noted apart from the value, so an end width of 0 differs from none. Each note is
    // made whatever the settings, which keeps the part before the points at a fixed length.
    note(endWidth.has_value());
    note(endWidth.value_or(0));
    noteColor(color);
    note(endColor.has_value());
    noteColor(endColor.value_or(Color()));
    note(roundCaps);
    note(widthInPixels);
    note(texturedCaps);
    note(redrawn);
    note(camera.orthographic);
    note(camera.orthographicSize);
    note(camera.pixelHeight());
    note(drawnFieldOfView(camera));
    note(camera.nearClip);
    for (const Vec3 v : {eye.position(), eye.forward(), eye.up()}) noteVec(v);
    const size_t looks = source_.size();
    for (const Vec3 point : points) noteVec(point);
    // With count at looks this compares settings and view alone; with the full size it compares
    // the points too. The size test comes first so that memcmp stays inside the stored record.
    const auto holds = [&](const Built& built, size_t count) {
        return built.from.size() >= count && std::memcmp(source_.data(), built.from.data(), count * sizeof(float)) == 0;
    };
    ++draws_;
    for (Built& built : built_) {
        if (built.mesh && built.from.size() == source_.size() && holds(built, source_.size())) {
            built.drawn = draws_;
            queueRibbon(queue, built, texturedCaps);
            return;
        }
    }
    // Built again where the same view and looks were, which may keep the rungs of a line that grew; else in the one
    // drawn longest ago.
    Built* chosen = &*std::ranges::min_element(built_, {}, &Built::drawn);
    for (Built& built : built_) {
        if (holds(built, looks)) chosen = &built;
    }
    Built& b = *chosen;
    const bool sameView = holds(b, looks);
    // The slot matches nothing until the new record is swapped in at the end, so the early return
    // below cannot leave a stale mesh to be reused.
    b.from.clear();
    b.drawn = draws_;

    std::vector<Vec3> path;
    std::vector<float> travelled;
    for (const Vec3 point : points) {
        const float step = path.empty() ? 0 : (point - path.back()).length();
        // Distance is measured from the last point kept, so tiny steps still add up to a new
        // point. The negated test also drops NaN steps. With two points kept, the total length is
        // above zero and can be divided by.
        if (!path.empty() && !(step > 1e-6f)) continue;
        travelled.push_back(path.empty() ? 0 : travelled.back() + step);
        path.push_back(point);
    }
    if (path.size() < 2) {
        b.path.clear();
        return;
    }

    if (!b.mesh) b.mesh = make<Mesh>();
    // World units of one pixel at a point's depth.
    const auto pixelSize = [&](Vec3 point) {
        if (!widthInPixels) return 1.f;
        const float height = float(std::max(camera.pixelHeight(), 1));
        if (camera.orthographic) return 2 * camera.orthographicSize / height;
        const float depth = std::max(dot(point - eye.position(), eye.forward()), camera.nearClip);
        // Dividing by 360 turns degrees into radians and halves the angle: 60 degrees at depth 10
        // and 1000 pixels gives about 0.0115 units per pixel.
        return 2 * depth * std::tan(drawnFieldOfView(camera) * pi / 360) / height;
    };
    if (texturedCaps && !b.capMesh) b.capMesh = make<Mesh>();
    Mesh& caps = texturedCaps ? *b.capMesh : *b.mesh;

    // A line that only grew under the same view keeps the rungs of its earlier points; the last point drawn before
    // is built again, as it was the end.
    const bool grows = redrawn > 0 && !endWidth && !endColor;
    size_t from = 0;
    if (grows && b.path.size() >= 2 && path.size() >= b.path.size() && sameView &&
        std::equal(b.path.begin(), b.path.end(), path.begin())) {
        // Going from 10 points to 12 with redrawn at 5 restarts at rung 7; with redrawn at 1 the
        // clamp gives 9, the old last point. The lower limit of 1 keeps the start cap.
        from = std::clamp<size_t>(path.size() - std::min<size_t>(redrawn, path.size()), 1, b.path.size() - 1);
    }
    const auto cut = [](Mesh& mesh, int vertices, int indices) {
        for (auto* list : {&mesh.vertices, &mesh.normals}) list->resize(vertices);
        mesh.uvs.resize(vertices);
        mesh.colors.resize(vertices);
        mesh.triangles().resize(indices);
    };
    if (from == 0) {
        b.mesh->clear();
        if (texturedCaps) b.capMesh->clear();
        b.rungVertices.clear();
        b.rungIndices.clear();
    } else {
        // The stored counts were taken before rung `from` was added, so the cut also removes an
        // untextured end cap, which follows the last rung.
        cut(*b.mesh, b.rungVertices[from], b.rungIndices[from]);
        b.rungVertices.resize(from);
        b.rungIndices.resize(from);
        if (texturedCaps) cut(*b.capMesh, b.startCapVertices, b.startCapIndices);
    }
    rebuiltFrom_ = int(from);
    b.path = grows ? path : std::vector<Vec3>();

    constexpr int capSteps = 4;
    for (size_t i = from; i < path.size(); ++i) {
        b.rungVertices.push_back(b.mesh->vertices.size());
        b.rungIndices.push_back(b.mesh->triangles().size());
        const bool isFirst = i == 0, isLast = i + 1 == path.size();
        const Vec3 arriving = (isFirst ? path[1] - path[0] : path[i] - path[i - 1]).normalized();
        const Vec3 leaving = isLast ? arriving : (path[i + 1] - path[i]).normalized();
        const Vec3 sight = queue.camera().orthographic ? eye.forward() : path[i] - eye.position();
        const Vec3 before = cross(sight, arriving).normalized(), after = cross(sight, leaving).normalized();
        const float along = travelled[i] / travelled.back();
        // Distance travelled stays fixed as the line grows, whereas a share would shift: 2 units
        // along is 0.5 of 4 but 0.25 of 8.
        const float uvAlong = grows ? travelled[i] : along;
        const float radius = std::lerp(width, endWidth.value_or(width), along) / 2 * pixelSize(path[i]);
        const Color tint = lerp(color, endColor.value_or(color), along);
        // A textured cap runs from its tip (0) to the line (1), and back at the end.
        const auto addCapRung = [&](int step) {
            // Steps run from -4 to 4 at 22.5 degrees each: at -4 the rung has no width and lies
            // one radius behind the first point, at 0 it has full width.
            const float angle = step * pi / 2 / capSteps;
            const Vec3 ahead = cross(after, sight).normalized() * (radius * std::sin(angle));
            const float across = texturedCaps ? 1 - std::abs(float(step)) / capSteps : uvAlong;
            addRung(caps, path[i] + ahead, after * (radius * std::cos(angle)), across, tint,
                    !texturedCaps || step != (isFirst ? -capSteps : 0));
        };
        if (texturedCaps && isLast) addCapRung(0);

        // An untextured start cap must precede the first rung, since each rung joins the one added
        // just before it.
        for (int step = -capSteps; roundCaps && isFirst && step < 0; ++step) addCapRung(step);
        if (const float agreement = dot(before, after); agreement > -0.3f) {
            // The scale keeps the ribbon's width through a bend: a straight run gives the plain
            // radius, a right angle about 1.41 times it, and the limit of -0.3 about 1.69.
            addRung(*b.mesh, path[i], (before + after) * (radius / (1 + agreement)), uvAlong, tint);
        } else {  // a mitre would be a spike
            addRung(*b.mesh, path[i], before * radius, uvAlong, tint);
            addRung(*b.mesh, path[i], after * radius, uvAlong, tint);
        }
        if (texturedCaps && isFirst) {
            addCapRung(0);
            b.startCapVertices = b.capMesh->vertices.size();
            b.startCapIndices = b.capMesh->triangles().size();
        }
        for (int step = 1; roundCaps && isLast && step <= capSteps; ++step) addCapRung(step);
    }
    b.mesh->changed();
    if (texturedCaps) b.capMesh->changed();
    ++builds_;
    std::swap(b.from, source_);
    queueRibbon(queue, b, texturedCaps);
}

void RibbonRenderer::queueRibbon(DrawQueue& queue, Built& b, bool texturedCaps) {
    // The vertices are already in world space, hence the identity matrix. The material is read at
    // each draw, so changing it needs no new mesh.
    queue.add(b.mesh, sharedMaterial(), Mat4()).sortingOrder = sortingRank();
    if (!texturedCaps) return;
    // The record holds only whether a cap texture is set, so a swapped texture is caught here. The
    // copy leaves the shared material's own texture alone.
    if (!capMaterial_ || capMaterial_->texture() != capTexture) {
        capMaterial_ = sharedMaterial()->copy();
        capMaterial_->setTexture(capTexture);
    }
    queue.add(b.capMesh, capMaterial_, Mat4()).sortingOrder = sortingRank();
}

void LineRenderer::setPointCount(int count) { points.resize(std::max(count, 0)); }

// An index out of range is ignored and never grows the list; setPointCount must make room first.
void LineRenderer::setPoint(int index, Vec3 point) {
    if (index >= 0 && index < pointCount()) points[index] = point;
}

std::vector<Vec3> LineRenderer::worldPoints() {
    const Mat4 toWorld = worldSpace ? Mat4() : node().worldMatrix();
    std::vector<Vec3> result;
    for (const Vec3 point : points) result.push_back(toWorld.transformPoint(point));
    // Three points a, b, c become a, b, c, a; two would only retrace the same segment.
    if (loop && result.size() > 2) result.push_back(result.front());
    return result;
}

// Marks run from newest at the front to oldest at the back, so expiry can stop at the first one
// young enough. It goes on when emission is off, which lets the trail run out.
void TrailRenderer::lateUpdate() {
    while (!marks_.empty() && Time::now() - marks_.back().madeAt > time) marks_.pop_back();
    const Vec3 here = node().position();
    if (emitting && (marks_.empty() || (here - marks_.front().position).length() > minDistance)) {
        marks_.push_front({here, Time::now()});
    }
}

std::vector<Vec3> TrailRenderer::worldPoints() {
    std::vector<Vec3> result;
    // The node's present position leads, so the trail reaches it between marks. Just after a mark
    // is made the two coincide, a repeat that drawRibbon drops.
    if (emitting) result.push_back(node().position());
    for (const Mark& mark : marks_) result.push_back(mark.position);
    return result;
}

}  // namespace vq
