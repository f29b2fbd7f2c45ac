#include "engine/render/effects/line_renderer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "engine/core/time.h"
#include "engine/render/camera.h"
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
    for (const int corner : {-2, -1, 1, -2, 1, 0}) mesh.triangles().add(first + corner);
}

}  // namespace

Shared<Material> RibbonRenderer::defaultMaterial() { return make<Material>("Sprites/Default"); }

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
    note(camera.fieldOfView);
    note(camera.nearClip);
    for (const Vec3 v : {eye.position(), eye.forward(), eye.up()}) noteVec(v);
    for (const Vec3 point : points) noteVec(point);
    if (mesh_ && source_.size() == builtFrom_.size() &&
        std::memcmp(source_.data(), builtFrom_.data(), source_.size() * sizeof(float)) == 0) {
        queueRibbon(queue, texturedCaps);
        return;
    }
    builtFrom_.clear();

    std::vector<Vec3> path;
    std::vector<float> travelled;
    for (const Vec3 point : points) {
        const float step = path.empty() ? 0 : (point - path.back()).length();
        if (!path.empty() && !(step > 1e-6f)) continue;
        travelled.push_back(path.empty() ? 0 : travelled.back() + step);
        path.push_back(point);
    }
    if (path.size() < 2) {
        drawnPath_.clear();
        return;
    }

    if (!mesh_) mesh_ = make<Mesh>();
    // World units of one pixel at a point's depth.
    const auto pixelSize = [&](Vec3 point) {
        if (!widthInPixels) return 1.f;
        const float height = float(std::max(camera.pixelHeight(), 1));
        if (camera.orthographic) return 2 * camera.orthographicSize / height;
        const float depth = std::max(dot(point - eye.position(), eye.forward()), camera.nearClip);
        return 2 * depth * std::tan(camera.fieldOfView * pi / 360) / height;
    };
    if (texturedCaps && !capMesh_) capMesh_ = make<Mesh>();
    Mesh& caps = texturedCaps ? *capMesh_ : *mesh_;

    // A line that only grew under the same view keeps the rungs of its earlier points; the last point drawn before
    // is built again, as it was the end.
    const bool grows = redrawn > 0 && !endWidth && !endColor;
    const std::array<Vec3, 3> view = {eye.position(), eye.forward(), eye.up()};
    const float pixel = pixelSize(eye.position() + eye.forward());
    size_t from = 0;
    if (grows && drawnPath_.size() >= 2 && path.size() >= drawnPath_.size() && view == drawnView_ &&
        pixel == drawnPixel_ && std::equal(drawnPath_.begin(), drawnPath_.end(), path.begin())) {
        from = std::clamp<size_t>(path.size() - std::min<size_t>(redrawn, path.size()), 1, drawnPath_.size() - 1);
    }
    const auto cut = [](Mesh& mesh, int vertices, int indices) {
        for (auto* list : {&mesh.vertices, &mesh.normals}) list->resize(vertices);
        mesh.uvs.resize(vertices);
        mesh.colors.resize(vertices);
        mesh.triangles().resize(indices);
    };
    if (from == 0) {
        mesh_->clear();
        if (texturedCaps) capMesh_->clear();
        rungVertices_.clear();
        rungIndices_.clear();
    } else {
        cut(*mesh_, rungVertices_[from], rungIndices_[from]);
        rungVertices_.resize(from);
        rungIndices_.resize(from);
        if (texturedCaps) cut(*capMesh_, startCapVertices_, startCapIndices_);
    }
    rebuiltFrom_ = int(from);
    drawnPath_ = grows ? path : std::vector<Vec3>();
    drawnView_ = view;
    drawnPixel_ = pixel;

    constexpr int capSteps = 4;
    for (size_t i = from; i < path.size(); ++i) {
        rungVertices_.push_back(mesh_->vertices.size());
        rungIndices_.push_back(mesh_->triangles().size());
        const bool isFirst = i == 0, isLast = i + 1 == path.size();
        const Vec3 arriving = (isFirst ? path[1] - path[0] : path[i] - path[i - 1]).normalized();
        const Vec3 leaving = isLast ? arriving : (path[i + 1] - path[i]).normalized();
        const Vec3 sight = queue.camera().orthographic ? eye.forward() : path[i] - eye.position();
        const Vec3 before = cross(sight, arriving).normalized(), after = cross(sight, leaving).normalized();
        const float along = travelled[i] / travelled.back();
        const float uvAlong = grows ? travelled[i] : along;
        const float radius = std::lerp(width, endWidth.value_or(width), along) / 2 * pixelSize(path[i]);
        const Color tint = lerp(color, endColor.value_or(color), along);
        // A textured cap runs from its tip (0) to the line (1), and back at the end.
        const auto addCapRung = [&](int step) {
            const float angle = step * pi / 2 / capSteps;
            const Vec3 ahead = cross(after, sight).normalized() * (radius * std::sin(angle));
            const float across = texturedCaps ? 1 - std::abs(float(step)) / capSteps : uvAlong;
            addRung(caps, path[i] + ahead, after * (radius * std::cos(angle)), across, tint,
                    !texturedCaps || step != (isFirst ? -capSteps : 0));
        };
        if (texturedCaps && isLast) addCapRung(0);

        for (int step = -capSteps; roundCaps && isFirst && step < 0; ++step) addCapRung(step);
        if (const float agreement = dot(before, after); agreement > -0.3f) {
            addRung(*mesh_, path[i], (before + after) * (radius / (1 + agreement)), uvAlong, tint);
        } else {  // a mitre would be a spike
            addRung(*mesh_, path[i], before * radius, uvAlong, tint);
            addRung(*mesh_, path[i], after * radius, uvAlong, tint);
        }
        if (texturedCaps && isFirst) {
            addCapRung(0);
            startCapVertices_ = capMesh_->vertices.size();
            startCapIndices_ = capMesh_->triangles().size();
        }
        for (int step = 1; roundCaps && isLast && step <= capSteps; ++step) addCapRung(step);
    }
    mesh_->changed();
    if (texturedCaps) capMesh_->changed();
    ++builds_;
    std::swap(builtFrom_, source_);
    queueRibbon(queue, texturedCaps);
}

void RibbonRenderer::queueRibbon(DrawQueue& queue, bool texturedCaps) {
    queue.add(mesh_, sharedMaterial(), Mat4()).sortingOrder = sortingRank();
    if (!texturedCaps) return;
    if (!capMaterial_ || capMaterial_->texture() != capTexture) {
        capMaterial_ = sharedMaterial()->copy();
        capMaterial_->setTexture(capTexture);
    }
    queue.add(capMesh_, capMaterial_, Mat4()).sortingOrder = sortingRank();
}

void LineRenderer::setPointCount(int count) { points.resize(std::max(count, 0)); }

void LineRenderer::setPoint(int index, Vec3 point) {
    if (index >= 0 && index < pointCount()) points[index] = point;
}

std::vector<Vec3> LineRenderer::worldPoints() {
    const Mat4 toWorld = worldSpace ? Mat4() : node().worldMatrix();
    std::vector<Vec3> result;
    for (const Vec3 point : points) result.push_back(toWorld.transformPoint(point));
    if (loop && result.size() > 2) result.push_back(result.front());
    return result;
}

void TrailRenderer::lateUpdate() {
    while (!marks_.empty() && Time::now() - marks_.back().madeAt > time) marks_.pop_back();
    const Vec3 here = node().position();
    if (emitting && (marks_.empty() || (here - marks_.front().position).length() > minDistance)) {
        marks_.push_front({here, Time::now()});
    }
}

std::vector<Vec3> TrailRenderer::worldPoints() {
    std::vector<Vec3> result;
    if (emitting) result.push_back(node().position());
    for (const Mark& mark : marks_) result.push_back(mark.position);
    return result;
}

}  // namespace vq
