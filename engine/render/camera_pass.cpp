#include "engine/render/camera_pass.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>
#include <span>
#include <tuple>

#include "engine/render/drawn_field.h"
#include "engine/render/drawn_record.h"
#include "engine/render/environment.h"
#include "engine/render/frustum.h"
#include "engine/render/gl/shader_code.h"
#include "engine/render/gl/texture_object.h"

namespace vq {
namespace {

Ref<Camera> drawingCamera;
std::vector<Camera*> busyCameras;

template <class Interface>
std::vector<std::pair<Ref<Component>, Interface*>> enabledOn(Camera& camera) {
    std::vector<std::pair<Ref<Component>, Interface*>> found;
    for (Ref<Component> component : camera.node().getAll<Component>()) {
        Interface* wanted = dynamic_cast<Interface*>(component.pointer());
        if (wanted && component->enabled()) found.emplace_back(component, wanted);
    }
    return found;
}

/// Solids from near to far, so that hidden pixels are never shaded; then the rest from far to near.
bool drawsBefore(const PlacedItem& a, const PlacedItem& b) {
    const auto key = [](const PlacedItem& placed) {
        const bool blended = placed.queue > RenderQueue::lastOpaque;
        return std::tuple(blended, blended ? placed.item->sortingOrder : 0, placed.queue,
                          blended ? -placed.distance : placed.distance);
    };
    return key(a) < key(b);
}

gl::PixelArea partOf(gl::PixelArea area, Rect share) {
    const auto edge = [](float fraction, int length) {
        return int(std::clamp(fraction, 0.0f, 1.0f) * float(length) + 0.5f);
    };
    const int left = edge(share.x, area.width), bottom = edge(share.y, area.height);
    return {area.x + left, area.y + bottom, edge(share.x + share.width, area.width) - left,
            edge(share.y + share.height, area.height) - bottom};
}

Shared<Material> gradientSky(const Atmosphere& atmosphere) {
    static const Shared<Material> material = make<Material>("Skybox/Gradient");
    material->setColor("_SkyColor", atmosphere.skyColor);
    material->setColor("_HorizonColor", atmosphere.horizonColor);
    material->setColor("_GroundColor", atmosphere.groundColor);
    return material;
}

/// The middle part of a picture that fills `area` undistorted.
Rect coveringPart(Texture& picture, gl::PixelArea area) {
    gl::TextureObject::of(picture).refresh();
    const float excess = float(picture.width()) / float(picture.height()) * float(area.height) / float(area.width);
    const Vec2 size(std::min(1 / excess, 1.0f), std::min(excess, 1.0f));
    return Rect((1 - size.x) / 2, (1 - size.y) / 2, size.x, size.y);
}

Rect rectOf(gl::PixelArea area) { return Rect(float(area.x), float(area.y), float(area.width), float(area.height)); }

/// The screen pixels that the solid which the points span covers, cut at the near plane as the renderer cuts it: only
/// what lies before it, as drawn, and nothing if none does. Over all cameras, where nothing is cut, all of it. The
/// points are the corners of a flat shape or a box, at most eight.
Rect projected(std::span<const Vec3> points, const Mat4& toClip, Rect picture, bool cutsNear = true) {
    std::array<Vec4, 8> clip;
    const size_t count = std::min(points.size(), clip.size());
    for (size_t at = 0; at < count; ++at) clip[at] = toClip * Vec4(points[at], 1);
    // How far before the near plane, where z / w is -1; over all cameras w is 1 throughout.
    const auto before = [&](const Vec4& point) { return cutsNear ? point.z + point.w : point.w; };
    Vec2 low(INFINITY, INFINITY), high(-INFINITY, -INFINITY);
    const auto take = [&](const Vec4& point) {
        if (point.w <= 1e-6f) return;
        const Vec2 at(picture.x + (point.x / point.w + 1) / 2 * picture.width,
                      picture.y + (point.y / point.w + 1) / 2 * picture.height);
        low = Vec2(std::min(low.x, at.x), std::min(low.y, at.y));
        high = Vec2(std::max(high.x, at.x), std::max(high.y, at.y));
    };
    for (size_t at = 0; at < count; ++at) {
        const float ahead = before(clip[at]);
        if (ahead >= 0) take(clip[at]);
        // Where the line to any other corner crosses the plane bounds what the cut leaves of the solid.
        for (size_t other = at + 1; other < count; ++other) {
            const float otherAhead = before(clip[other]);
            if ((ahead >= 0) == (otherAhead >= 0)) continue;
            const float share = ahead / (ahead - otherAhead);
            take(clip[at] + (clip[other] - clip[at]) * share);
        }
    }
    if (low.x > high.x || low.y > high.y) return Rect();
    return Rect::between(low, high);
}

std::array<Vec3, 8> cornersOf(const Bounds& bounds) {
    std::array<Vec3, 8> corners;
    const Vec3 low = bounds.min(), high = bounds.max();
    for (int corner = 0; corner < 8; ++corner)
        corners[corner] = Vec3(corner & 1 ? high.x : low.x, corner & 2 ? high.y : low.y, corner & 4 ? high.z : low.z);
    return corners;
}

/// The corners of a mark's area at the depths that its shapes span in the list's space: four where they lie flat in one
/// plane, as most do, eight where they are tilted out of it.
struct MarkCorners {
    std::array<Vec3, 8> points;
    size_t count = 4;
    operator std::span<const Vec3>() const { return {points.data(), count}; }
};

MarkCorners cornersOf(const DrawList::Area& area, float lowZ = 0, float highZ = 0) {
    MarkCorners corners;
    corners.count = highZ > lowZ ? 8 : 4;
    for (size_t at = 0; at < corners.count; at += 4) {
        const float z = at == 0 ? lowZ : highZ;
        corners.points[at] = Vec3(area.left, area.bottom, z);
        corners.points[at + 1] = Vec3(area.right, area.bottom, z);
        corners.points[at + 2] = Vec3(area.right, area.top, z);
        corners.points[at + 3] = Vec3(area.left, area.top, z);
    }
    return corners;
}

/// How far before the eye the points lie, nearest and farthest; nothing nearer than 0.
std::pair<float, float> depthOf(std::span<const Vec3> points, const Mat4& toClip) {
    float nearest = INFINITY, farthest = 0;
    for (const Vec3 point : points) {
        const float depth = std::max((toClip * Vec4(point, 1)).w, 0.0f);
        nearest = std::min(nearest, depth);
        farthest = std::max(farthest, depth);
    }
    return {std::isinf(nearest) ? 0 : nearest, farthest};
}

/// What the record keeps of a shape besides where it lies.
struct ShapeExtra {
    Rect opaque;
    Rect fill;
    std::pair<float, float> depth;
    bool overDepth = false;
    bool shell = false;
};

/// Adds shapes of one picture to the `DrawnRecord`.
struct Recorder {
    Rect picture;
    Eye eye;
    bool overlay;
    bool inTexture;

    void add(const Component* owner, Rect cut, Rect whole, Rect masked, float alpha, bool solid,
             const ShapeExtra& extra = {}) const {
        const Rect shown = cut.intersection(picture);
        if (shown.width <= 0 || shown.height <= 0 || alpha <= 0) return;
        DrawnRecord::add({Ref<Component>(const_cast<Component*>(owner)), shown, whole, picture, eye, alpha, 0, overlay,
                          solid, solid ? extra.fill.intersection(shown) : Rect(), inTexture, masked,
                          extra.opaque.intersection(picture), extra.depth.first, extra.depth.second,
                          overlay || extra.overDepth, extra.shell});
    }

    /// Each owner's shapes in a list; a list whose shapes have no owners as the list's owner's.
    void addMarks(const DrawList& list, const Mat4& toClip, const Component* owner, float opacity) const {
        for (const DrawList::Mark& mark : list.marks()) {
            const auto at = [&](const DrawList::Area& area) { return cornersOf(area, mark.lowZ, mark.highZ); };
            const auto corners = at(mark.area);
            // Only what lies wholly before the eye is known to be opaque where it shows.
            const auto opaqueCorners = at(mark.opaque);
            const bool opaque = opacity >= 1 && mark.opaque.left < mark.opaque.right &&
                                (overlay || depthOf(opaqueCorners, toClip).first > 0);
            const bool fills = mark.solid && mark.fill.left < mark.fill.right;
            const auto on = [&](std::span<const Vec3> points) { return projected(points, toClip, picture, !overlay); };
            const ShapeExtra extra{opaque ? on(opaqueCorners) : Rect(), fills ? on(at(mark.fill)) : Rect(),
                                   overlay ? std::pair(0.0f, 0.0f) : depthOf(corners, toClip), mark.onTop};
            add(mark.owner, on(corners), on(at(mark.whole)), on(at(mark.masked)), mark.alpha * opacity,
                mark.solid && opacity >= 1, extra);
        }
        if (!list.marks().empty() || list.empty()) return;
        const Bounds bounds = list.bounds();
        const auto corners = cornersOf(bounds);
        const Rect box = projected(corners, toClip, picture, !overlay);
        add(owner, box, box, box, opacity, false,
            {Rect(), Rect(), overlay ? std::pair(0.0f, 0.0f) : depthOf(corners, toClip)});
    }
};

/// Whether the mesh is a closed ball turned inside out, as a sphere made a screen: every corner on the ellipsoid that
/// its box holds, and every face turned to the middle.
bool isInsideOutBall(const Mesh& mesh) {
    const Bounds box = mesh.bounds();
    const Vec3 half = box.size / 2;
    if (mesh.vertices.size() < 12 || half.x <= 0 || half.y <= 0 || half.z <= 0) return false;
    for (const Vec3 corner : mesh.vertices) {
        const Vec3 at = corner - box.center;
        const float reach = Vec3(at.x / half.x, at.y / half.y, at.z / half.z).length();
        if (reach < 0.9f || reach > 1.05f) return false;
    }
    int faces = 0;
    for (const List<int>& triangles : mesh.subMeshes) {
        for (int i = 0; i + 2 < triangles.size(); i += 3, ++faces) {
            if (!mesh.vertices.hasIndex(triangles[i]) || !mesh.vertices.hasIndex(triangles[i + 1]) ||
                !mesh.vertices.hasIndex(triangles[i + 2]))
                return false;
            const Vec3 a = mesh.vertices[triangles[i]], b = mesh.vertices[triangles[i + 1]],
                       c = mesh.vertices[triangles[i + 2]];
            // A face's front is where its corners turn counterclockwise.
            if (dot(cross(b - a, c - a), (a + b + c) / 3 - box.center) >= 0) return false;
        }
    }
    return faces >= 4;
}

/// How far from the eye the faces of a solid shell round it lie at most, and at least: a 360 picture, or an opaque ball
/// turned inside out, in one pass that writes colour and depth and drops no pixel, the eye well inside it. None if the
/// item is no such shell.
std::optional<std::pair<float, float>> shellRoundEye(const PlacedItem& placed, const Camera& camera, Vec3 eye) {
    const DrawItem& item = *placed.item;
    if (item.list || placed.queue > RenderQueue::lastOpaque || camera.orthographic || !item.material) return {};
    const gl::ShaderCode& code = item.material->program().code();
    if (code.hasSurface || code.movesVertices || code.passCount() != 1) return {};
    const gl::RenderState state = code.state(*item.material, 0);
    if (state.blends() || !state.depthWrite || !state.colorWrite || state.cutoff > 0 || state.cull == GL_FRONT ||
        state.stencil != gl::RenderState::Stencil::Off || (state.depthTest != GL_LEQUAL && state.depthTest != GL_LESS))
        return {};
    // The sphere's faces lie within its box and beyond its inscribed ball, less a margin for the facets.
    const Bounds& box = placed.bounds;
    const float radius = std::min({box.size.x, box.size.y, box.size.z}) / 2;
    const float away = (eye - box.center).length();
    if (radius * 0.9f - away <= camera.nearClip * 4) return {};
    if (!item.isPanorama && !(item.mesh && item.subMesh == 0 && isInsideOutBall(*item.mesh))) return {};
    return std::pair(radius * 0.9f - away, (box.size / 2).length() + away);
}

/// Whether a solid 360 picture round the eye hides every pixel that the sky would fill: one pass that writes colour
/// and depth and drops no pixel, wholly between the near and far planes.
bool hidesSky(const PlacedItem& placed, const Camera& camera, Vec3 eye) {
    if (!placed.item->isPanorama) return false;
    const auto reach = shellRoundEye(placed, camera, eye);
    return reach && reach->second < camera.farClip * 0.999f;
}

/// Whether the parts, one or two side by side, fill the whole area.
bool fillWhole(const std::vector<gl::PixelArea>& parts, const gl::PixelArea& whole) {
    if (parts.empty() || parts.size() > 2) return false;
    int x = whole.x;
    for (const gl::PixelArea& part : parts) {
        if (part.x != x || part.y != whole.y || part.height != whole.height) return false;
        x += part.width;
    }
    return x == whole.x + whole.width;
}

/// Where a point of the world lies in a picture, in its pixels, with its depth there and its distance before the eye.
struct Seen {
    Vec2 at;
    float depth, w;
};

Seen seen(const Mat4& toClip, Vec3 point, gl::PixelArea area) {
    const Vec4 clip = toClip * Vec4(point, 1);
    return {Vec2((clip.x / clip.w + 1) / 2 * float(area.width), (clip.y / clip.w + 1) / 2 * float(area.height)),
            clip.z / clip.w, clip.w};
}

using Corners = std::array<Vec3, 4>;

Vec3 positionOf(const DrawList::Vertex& vertex) {
    return Vec3(vertex.position[0], vertex.position[1], vertex.position[2]);
}

/// The part of a rounded rectangle's quad that its shader makes wholly opaque where `toClip` puts the list in a
/// picture of `area`: all but a rim that holds its corners, its border and its smoothed edge, which is widened by the
/// most that a pixel of the picture spans on the shape, twice over.
std::optional<Corners> roundedInside(const DrawList::Vertex* corner, const Mat4& toClip, gl::PixelArea area) {
    const auto offset = [&](int at) { return Vec2(corner[at].shape[0], corner[at].shape[1]); };
    for (int at = 1; at < 4; ++at) {
        if (!std::equal(corner[0].shape + 2, corner[0].shape + 4, corner[at].shape + 2) ||
            !std::equal(corner[0].outline, corner[0].outline + 3, corner[at].outline))
            return std::nullopt;
    }
    Vec2 low = offset(0), high = offset(0);
    for (int at = 1; at < 4; ++at) {
        low = Vec2(std::min(low.x, offset(at).x), std::min(low.y, offset(at).y));
        high = Vec2(std::max(high.x, offset(at).x), std::max(high.y, offset(at).y));
    }
    for (int at = 0; at < 4; ++at) {
        const Vec2 point = offset(at);
        if ((point.x != low.x && point.x != high.x) || (point.y != low.y && point.y != high.y)) return std::nullopt;
    }
    // The list's place of each point of the shape, from three corners; the fourth has to agree.
    const Vec2 across = offset(1) - offset(0), up = offset(3) - offset(0);
    const float determinant = across.x * up.y - across.y * up.x;
    if (std::abs(determinant) < 1e-12f) return std::nullopt;
    const Vec3 toSecond = positionOf(corner[1]) - positionOf(corner[0]);
    const Vec3 toFourth = positionOf(corner[3]) - positionOf(corner[0]);
    const Vec3 alongX = (toSecond * up.y - toFourth * across.y) / determinant;
    const Vec3 alongY = (toFourth * across.x - toSecond * up.x) / determinant;
    const auto place = [&](Vec2 point) {
        return positionOf(corner[0]) + alongX * (point.x - offset(0).x) + alongY * (point.y - offset(0).y);
    };
    if ((place(offset(2)) - positionOf(corner[2])).length() > 1e-3f * (toSecond.length() + toFourth.length()))
        return std::nullopt;

    // How much of the shape a pixel spans, as the shader measures it from its neighbours, sampled over the quad.
    float pixel = 0;
    const Vec4 changeX = toClip * Vec4(alongX, 0), changeY = toClip * Vec4(alongY, 0);
    for (int column = 0; column <= 4; ++column) {
        for (int row = 0; row <= 4; ++row) {
            const Vec2 point(low.x + (high.x - low.x) * float(column) / 4, low.y + (high.y - low.y) * float(row) / 4);
            const Vec4 clip = toClip * Vec4(place(point), 1);
            if (clip.w <= 1e-6f) return std::nullopt;
            // Pixels a unit of the shape along each of its axes.
            const auto pixels = [&](Vec4 change) {
                const float scale = 1 / (clip.w * clip.w);
                return Vec2((change.x * clip.w - clip.x * change.w) * scale * float(area.width) / 2,
                            (change.y * clip.w - clip.y * change.w) * scale * float(area.height) / 2);
            };
            const Vec2 x = pixels(changeX), y = pixels(changeY);
            const float turn = x.x * y.y - y.x * x.y;
            if (std::abs(turn) < 1e-12f) return std::nullopt;
            const Vec2 perRight(y.y / turn, -x.y / turn), perUp(-y.x / turn, x.x / turn);
            pixel = std::max(pixel, std::sqrt(0.5f * (dot(perRight, perRight) + dot(perUp, perUp))));
        }
    }
    const float margin = 2 * pixel;
    const float radius = corner[0].outline[0], border = corner[0].outline[1], blur = corner[0].outline[2];
    const float rim = std::max({radius, border + margin, margin, 2 * blur});
    const Vec2 halfSize(corner[0].shape[2], corner[0].shape[3]);
    const Vec2 from(-halfSize.x + rim, -halfSize.y + rim), to(halfSize.x - rim, halfSize.y - rim);
    if (from.x >= to.x || from.y >= to.y || from.x < low.x || from.y < low.y || to.x > high.x || to.y > high.y)
        return std::nullopt;
    return Corners{place(from), place(Vec2(to.x, from.y)), place(to), place(Vec2(from.x, to.y))};
}

/// The parts of a list's plain fills, in its space, that come out opaque where `toClip` puts it: plain quads whole
/// and the insides of rounded ones, in colours of full alpha and the list's own material.
std::vector<Corners> opaqueParts(const DrawList& list, const Mat4& toClip, gl::PixelArea area) {
    std::vector<Corners> parts;
    for (const DrawList::Batch& batch : list.batches()) {
        if (batch.material || batch.paint.texture || batch.paint.mode != Paint::Mode::Picture) continue;
        const std::vector<uint32_t>& indices = batch.indices;
        for (size_t at = 0; at + 6 <= indices.size();) {
            const uint32_t first = indices[at];
            const uint32_t quad[] = {first, first + 1, first + 2, first, first + 2, first + 3};
            if (!std::equal(quad, quad + 6, indices.begin() + ptrdiff_t(at)) || first + 3 >= batch.vertices.size()) {
                at += 3;
                continue;
            }
            at += 6;
            const DrawList::Vertex* corner = &batch.vertices[first];
            if (std::any_of(corner, corner + 4, [](const DrawList::Vertex& vertex) { return vertex.color[3] < 1; }))
                continue;
            if (!batch.rounded) {
                parts.push_back(
                    {positionOf(corner[0]), positionOf(corner[1]), positionOf(corner[2]), positionOf(corner[3])});
            } else if (const std::optional<Corners> inside = roundedInside(corner, toClip, area)) {
                parts.push_back(*inside);
            }
        }
    }
    return parts;
}

/// Whether the box lies wholly behind the flat part, and within it on the picture by a pixel's margin.
bool hidesBox(const Corners& part, const Bounds& box, const Mat4& worldToClip, gl::PixelArea area) {
    Seen front[4];
    float farthest = -INFINITY;
    for (int at = 0; at < 4; ++at) {
        front[at] = seen(worldToClip, part[at], area);
        if (front[at].w <= 1e-6f) return false;
        farthest = std::max(farthest, front[at].depth);
    }
    const Vec2 first = front[1].at - front[0].at, second = front[2].at - front[1].at;
    const float turn = first.x * second.y - first.y * second.x;
    if (turn == 0) return false;
    for (const Vec3 corner : cornersOf(box)) {
        const Seen behind = seen(worldToClip, corner, area);
        if (behind.w <= 1e-6f || !(behind.depth > farthest)) return false;
        for (int at = 0; at < 4; ++at) {
            const Vec2 edge = front[(at + 1) % 4].at - front[at].at, to = behind.at - front[at].at;
            const float length = edge.length();
            if (!(length > 0) || !((edge.x * to.y - edge.y * to.x) * (turn > 0 ? 1 : -1) / length >= 1)) return false;
        }
    }
    return true;
}

/// A solid whose drawing leaves nothing but colour and depth where its box shows.
bool canBeHidden(const DrawItem& item) {
    if (item.list || !item.mesh || !item.material) return false;
    const gl::ShaderCode& code = item.material->program().code();
    if (code.movesVertices) return false;
    for (int pass = 0; pass < code.passCount(); ++pass) {
        if (code.state(*item.material, pass).stencil != gl::RenderState::Stencil::Off) return false;
    }
    return true;
}

/// Whether the box lies well within the inner ball of a 360 picture with that box round the eye: then, wherever it
/// shows, it lies nearer than the picture, and any depth test of it comes out against the picture's depth as against
/// the far plane's.
bool liesWithin(const Bounds& box, const Bounds& sphere) {
    const float radius = std::min({sphere.size.x, sphere.size.y, sphere.size.z}) / 2 * 0.8f;
    return std::ranges::all_of(cornersOf(box),
                               [&](const Vec3 corner) { return (corner - sphere.center).length() < radius; });
}

/// The triangles that an item draws.
size_t trianglesOf(const DrawItem& item) {
    if (item.list || !item.mesh || item.lines || item.subMesh < 0 || item.subMesh >= int(item.mesh->subMeshes.size()))
        return 0;
    return item.mesh->subMeshes[size_t(item.subMesh)].size() / 3;
}

size_t trianglesOf(std::span<const std::vector<const DrawItem*>> runs) {
    size_t count = 0;
    for (const std::vector<const DrawItem*>& run : runs) {
        for (const DrawItem* item : run) count += trianglesOf(*item);
    }
    return count;
}

/// Below this many solid triangles in an eye, handing them to the software driver in two parts costs more than the
/// frame gains by it.
constexpr size_t manyTriangles = 8000;

/// A mesh's alpha as its material and tint give it.
float alphaOf(const DrawItem& item) {
    const float tint = item.tint.a;
    if (!item.material || item.material->renderQueue() <= RenderQueue::lastOpaque) return tint;
    return tint * item.material->color().a;
}

}  // namespace

Ref<Camera> Camera::current() { return drawingCamera; }

CameraPass::CameraPass(Camera& camera)
    : camera_(camera), outerCamera_(drawingCamera), outerActive_(RenderTexture::active()), queue_(camera) {
    drawingCamera = &camera;
    busyCameras.push_back(&camera);
    RenderTexture::setActive({});
}

CameraPass::~CameraPass() {
    camera_.activeEye_ = Eye::None;
    drawingCamera = outerCamera_;
    busyCameras.pop_back();
    RenderTexture::setActive(outerActive_);
}

void CameraPass::run(Camera& camera, const gl::Target& target, bool stereo, bool recorded, const Color* underneath,
                     bool depthRead) {
    const gl::Painter::Scope scope;
    gl::Painter::setTarget(target);
    if (std::ranges::count(busyCameras, &camera)) {  // one of its own hooks asks for its picture
        if (underneath) gl::Painter::clear(underneath, true);
        return;
    }
    CameraPass pass(camera);
    pass.recorded_ = recorded;
    pass.depthRead_ = depthRead;
    pass.callHooks(&CameraHooks::onPreCull);
    pass.gather();
    if (readsOwnPicture(camera)) {
        if (underneath) gl::Painter::clear(underneath, true);
        // Its hooks, commands and effects may change what the other eye shows: each eye is drawn in turn.
        return pass.forEachEye(target.area, stereo, [&](Eye eye, gl::PixelArea area) {
            gl::Target half = target;
            half.area = area;
            pass.drawEye(eye, half);
            if (eye == Eye::Left) gl::Painter::startWork();
        });
    }
    // Nothing that the eyes draw runs a lesson's code: both are planned before either is drawn.
    std::vector<EyePlan> plans;
    pass.forEachEye(target.area, stereo, [&](Eye eye, gl::PixelArea area) {
        gl::Target part = target;
        part.area = partOf(area, camera.viewport);
        if (part.area.width > 0 && part.area.height > 0) plans.push_back(pass.planEye(eye, part, true));
    });
    // Where the eyes' pictures cover the whole target, clearing it first would be work for nothing.
    std::vector<gl::PixelArea> parts;
    for (const EyePlan& plan : plans) parts.push_back(plan.target.area);
    const bool covered = std::ranges::all_of(plans, &EyePlan::covered);
    // So would clearing it to black where the camera clears its colour and depth over all of it before drawing.
    const bool clearsWhole = (camera.clear == CameraClear::Color || camera.clear == CameraClear::Sky) &&
                             std::ranges::none_of(plans, &EyePlan::covered);
    if (underneath && !((covered || clearsWhole) && fillWhole(parts, target.area)))
        gl::Painter::clear(underneath, true);
    pass.clearBothEyes(target, stereo, covered && !plans.empty());
    // Under a 360 picture whose depth nothing after it needs, one clear of the depth alone costs less than the depth
    // that the picture would write over all of the view.
    if (covered && !plans.empty() && !pass.eyesCleared_ && camera.clear != CameraClear::Nothing &&
        fillWhole(parts, target.area) && std::ranges::all_of(plans, [&](const EyePlan& plan) {
            return pass.sphereDepthUnused(plan) && (plan.solids.size() > 1 || !plan.others.empty());
        })) {
        gl::Painter::clear(nullptr, true);
        pass.eyesCleared_ = true;
    }
    // A 360 picture that covers the right eye costs the driver's threads much and the calling thread little: handed
    // over with the left eye, it is drawn while the rest of the right eye is set up.
    pass.startsWorkInRightEye_ = plans.size() == 2;
    for (EyePlan& plan : plans) {
        gl::Painter::setTarget(plan.target);
        gl::Painter::setView(plan.view);
        pass.drawScene(plan);
        if (plan.eye == Eye::Left && !pass.startsWorkInRightEye_) gl::Painter::startWork();
    }
}

void CameraPass::survey(Camera& camera, gl::PixelArea screen, bool stereo) {
    if (std::ranges::count(busyCameras, &camera)) return;
    CameraPass pass(camera);
    pass.gather(false);
    pass.forEachEye(screen, stereo, [&](Eye eye, gl::PixelArea area) {
        area = partOf(area, camera.viewport);
        if (area.width <= 0 || area.height <= 0) return;
        const Mat4 worldToClip = pass.eyeWorldToClip(eye, area);
        const Frustum frustum(camera.cullingMatrix.value_or(worldToClip));
        for (const PlacedItem& placed : pass.items_) {
            if (frustum.touches(placed.bounds)) pass.record(placed, worldToClip, area, eye);
        }
        camera.activeEye_ = Eye::None;
    });
}

template <class EachEye>
void CameraPass::forEachEye(gl::PixelArea area, bool stereo, EachEye each) {
    if (!stereo || camera_.eye == Eye::None) return each(Eye::None, area);
    gl::PixelArea half = area;
    half.width /= 2;
    if (camera_.eye != Eye::Right) each(Eye::Left, half);
    half.x += area.width - half.width;
    if (camera_.eye != Eye::Left) each(Eye::Right, half);
}

void CameraPass::clearBothEyes(const gl::Target& target, bool stereo, bool covered) {
    if (!stereo || camera_.eye != Eye::Both || camera_.clear == CameraClear::Nothing ||
        (covered && !gl::Painter::stencilUsed))
        return;
    std::vector<gl::PixelArea> eyes;
    forEachEye(target.area, stereo, [&](Eye, gl::PixelArea area) { eyes.push_back(partOf(area, camera_.viewport)); });
    if (!fillWhole(eyes, target.area)) return;
    // One clear of the whole picture in place of one for each half, which costs a pass of its own on some drivers.
    const bool clearsColor = (camera_.clear == CameraClear::Color || camera_.clear == CameraClear::Sky) && !covered;
    gl::Painter::clear(clearsColor ? &camera_.backgroundColor : nullptr, true);
    eyesCleared_ = true;
}

void CameraPass::record(const PlacedItem& placed, const Mat4& worldToClip, gl::PixelArea area, Eye eye) {
    const DrawItem& item = *placed.item;
    Recorder recorder{rectOf(area), eye, false, bool(camera_.targetTexture)};
    if (!item.list) {
        // A shell round the eye hides whatever lies beyond it, in front of it in painting order or behind.
        const Vec3 eyeAt =
            camera_.node().position() + camera_.node().rotation() * Vec3::right *
                                            ((eye == Eye::Left    ? -0.5f
                                              : eye == Eye::Right ? 0.5f
                                                                  : 0) *
                                             StereoView::separation * std::abs(camera_.node().worldScale().x));
        if (const auto reach = shellRoundEye(placed, camera_, eyeAt)) {
            const Rect& picture = recorder.picture;
            return recorder.add(item.owner, picture, picture, picture, alphaOf(item), false,
                                {picture, Rect(), *reach, false, true});
        }
        const auto corners = cornersOf(placed.bounds);
        const Rect box = projected(corners, worldToClip, recorder.picture);
        return recorder.add(item.owner, box, box, box, alphaOf(item), false,
                            {Rect(), Rect(), depthOf(corners, worldToClip)});
    }
    recorder.addMarks(*item.list, worldToClip * item.toWorld, item.owner, item.tint.a);
}

void CameraPass::recordOverlays(const OverlayQueue& queue, gl::PixelArea screen, bool stereo) {
    Recorder recorder{rectOf(screen), Eye::None, true, false};
    const Rect& picture = recorder.picture;
    const Mat4 toClip = Mat4::compose(Vec3(-1, -1, 0), Quat(), Vec3(2 / picture.width, 2 / picture.height, 1)) *
                        Mat4::compose(Vec3(-picture.x, -picture.y, 0));
    for (const OverlayQueue::Entry& entry : queue.entries) {
        if (entry.shownIn(stereo)) recorder.addMarks(*entry.list, toClip * entry.toScreen, entry.owner, 1);
    }
}

Mat4 CameraPass::eyeWorldToClip(Eye eye, gl::PixelArea area) const {
    const float side = eye == Eye::Left ? -0.5f : eye == Eye::Right ? 0.5f : 0;
    const float shift = side * StereoView::separation * std::abs(camera_.node().worldScale().x);
    const float aspect = float(area.width) / float(area.height);
    return camera_.projectionMatrix(aspect) * Mat4::compose(Vec3(-shift, 0, 0)) * camera_.viewMatrix();
}

void CameraPass::runOffScreen(const RenderTexture* texture) {
    for (Ref<Camera> camera : Camera::all()) {
        if (!camera || !camera->targetTexture || (texture && camera->targetTexture.pointer() != texture)) continue;
        // What goes into a texture for the screen is recorded with the screen; what is asked for on its own is not.
        texture ? camera->render() : run(*camera, gl::Target(camera->targetTexture), false, true);
    }
}

bool CameraPass::readsOwnPicture(Camera& camera) {
    return !camera.commands_.empty() || !enabledOn<ImageEffect>(camera).empty() ||
           !enabledOn<CameraHooks>(camera).empty();
}

template <class Hook>
void CameraPass::callHooks(Hook hook) {
    for (auto [component, hooks] : enabledOn<CameraHooks>(camera_)) {
        if (component) guarded(component.pointer(), [&] { (hooks->*hook)(camera_); });
    }
    RenderTexture::setActive({});
}

void CameraPass::gather(bool withLighting) {
    Drawables::collect(queue_);
    for (auto [component, hooks] : enabledOn<CameraHooks>(camera_)) {
        if (component) guarded(component.pointer(), [&] { hooks->onGathered(camera_, queue_.items()); });
    }
    const Vec3 eye = camera_.node().position();
    const Vec3 ahead = camera_.node().forward();
    for (const DrawItem& item : queue_.items()) {
        if (item.list ? item.list->empty() : !item.mesh || !item.material) continue;
        const Bounds bounds = (item.list ? item.list->bounds() : item.mesh->bounds()).transformed(item.toWorld);
        float distance = camera_.orthographic ? dot(bounds.center - eye, ahead) : (bounds.center - eye).length();
        // What surrounds the camera, as a 360 photo does, is as far away as its walls.
        if (!item.list && bounds.contains(eye)) distance += std::min({bounds.size.x, bounds.size.y, bounds.size.z}) / 2;
        int queue = item.material ? item.material->renderQueue() : RenderQueue::transparent;
        if (item.list && queue <= RenderQueue::lastOpaque) queue = RenderQueue::transparent;
        items_.push_back({&item, bounds, queue, std::isnan(distance) ? 0 : distance});
    }
    std::ranges::stable_sort(items_, drawsBefore);
    if (withLighting) lighting_ = gatherLighting(camera_, items_);
}

EyePlan CameraPass::planEye(Eye eye, const gl::Target& target, bool planned) {
    EyePlan plan{eye, target};
    const float side = eye == Eye::Left ? -0.5f : eye == Eye::Right ? 0.5f : 0;
    const float shift = side * StereoView::separation * std::abs(camera_.node().worldScale().x);
    plan.view.worldToClip = eyeWorldToClip(eye, plan.target.area);
    plan.view.position = camera_.node().position() + camera_.node().right() * shift;
    plan.view.clip = Vec3(camera_.nearClip, camera_.farClip, camera_.orthographic);
    plan.view.lighting = &lighting_;
    // The sky comes after the solids, where few pixels are left for it, unless one of them writes no depth.
    plan.skyFirst = std::ranges::any_of(items_, [](const PlacedItem& placed) {
        return placed.queue <= RenderQueue::lastOpaque && !placed.item->material->writesDepth();
    });
    plan.planned = planned;
    if (planned) {
        findHiding(plan);
        planQueues(plan, INT_MIN, RenderQueue::lastOpaque, plan.solids);
        planQueues(plan, RenderQueue::lastOpaque + 1, INT_MAX, plan.others);
        // Drawn first and by a call of its own, what hides the sky also hides whatever the target held.
        plan.covered = plan.covered && !plan.skyFirst && !camera_.background && camera_.clear != CameraClear::Nothing &&
                       plan.solids[0].size() == 1;
    }
    return plan;
}

void CameraPass::planQueues(EyePlan& plan, int first, int last, std::vector<std::vector<const DrawItem*>>& runs) {
    const Frustum frustum(camera_.cullingMatrix.value_or(plan.view.worldToClip));
    // Neighbours in the drawing order that differ only in place and tint are drawn by one call.
    for (const PlacedItem& placed : items_) {
        if (placed.queue < first || placed.queue > last || !frustum.touches(placed.bounds)) continue;
        if (&runs == &plan.solids && !plan.hiding.empty() && canBeHidden(*placed.item) &&
            std::ranges::any_of(plan.hiding, [&](const Corners& part) {
                return hidesBox(part, placed.bounds, plan.view.worldToClip, plan.target.area);
            })) {
            if (recorded_) record(placed, plan.view.worldToClip, plan.target.area, plan.eye);
            continue;
        }
        const bool hides = hidesSky(placed, camera_, plan.view.position);
        // A list after the sky that paints over all of it hides it as well, unless a command may read it first.
        plan.skyHidden = plan.skyHidden || hides ||
                         (placed.item->list && placed.queue > RenderQueue::lastOpaque && camera_.commands_.empty() &&
                          gl::Painter::hidesView(*placed.item->list, plan.view.worldToClip * placed.item->toWorld,
                                                 placed.item->tint));
        if (plan.planned && &runs == &plan.solids && runs.empty()) plan.covered = hides;
        if (runs.empty() || !gl::Painter::drawsTogether(*runs.back()[0], *placed.item)) runs.emplace_back();
        runs.back().push_back(placed.item);
        if (hides && &runs == &plan.solids && !plan.sphere) {
            plan.sphere.emplace(runs.size() - 1, placed.bounds);
        } else if (plan.sphere && !liesWithin(placed.bounds, plan.sphere->second)) {
            plan.nearerThanSphere = false;
        }
        if (recorded_) record(placed, plan.view.worldToClip, plan.target.area, plan.eye);
    }
}

void CameraPass::findHiding(EyePlan& plan) const {
    // The solids that it hides would be drawn over by it; none is left for a later camera's depth or for what comes
    // after it.
    if (depthRead_ || camera_.depthTexture) return;
    const Frustum frustum(camera_.cullingMatrix.value_or(plan.view.worldToClip));
    const PlacedItem* last = nullptr;
    for (const PlacedItem& placed : items_) {
        if (frustum.touches(placed.bounds)) last = &placed;
    }
    if (!last || last->queue <= RenderQueue::lastOpaque || !last->item->list || last->item->tint.a < 1) return;
    // In one plane, nothing of the list lies behind its opaque parts, where it could show over them.
    const DrawItem& item = *last->item;
    if (item.list->bounds().size.z != 0) return;
    for (const Corners& part : opaqueParts(*item.list, plan.view.worldToClip * item.toWorld, plan.target.area)) {
        plan.hiding.push_back({item.toWorld.transformPoint(part[0]), item.toWorld.transformPoint(part[1]),
                               item.toWorld.transformPoint(part[2]), item.toWorld.transformPoint(part[3])});
    }
    // Each solid is held against a few parts only, those that cover the most of the picture.
    constexpr size_t mostParts = 4;
    if (plan.hiding.size() <= mostParts) return;
    const auto area = [&](const Corners& part) {
        float twice = 0;
        for (int at = 0; at < 4; ++at) {
            const Vec2 from = seen(plan.view.worldToClip, part[at], plan.target.area).at;
            const Vec2 to = seen(plan.view.worldToClip, part[(at + 1) % 4], plan.target.area).at;
            twice += from.x * to.y - to.x * from.y;
        }
        return std::abs(twice);
    };
    std::vector<std::pair<float, Corners>> sized;
    for (const Corners& part : plan.hiding) sized.emplace_back(area(part), part);
    std::ranges::stable_sort(sized, std::ranges::greater(), &std::pair<float, Corners>::first);
    plan.hiding.clear();
    for (size_t at = 0; at < mostParts; ++at) plan.hiding.push_back(sized[at].second);
}

void CameraPass::drawEye(Eye eye, gl::Target target) {
    target.area = partOf(target.area, camera_.viewport);
    if (target.area.width <= 0 || target.area.height <= 0) return;
    camera_.activeEye_ = eye;
    gl::Painter::setTarget(target);
    callHooks(&CameraHooks::onPreRender);

    EyePlan plan = planEye(eye, target, false);
    gl::Painter::setView(plan.view);
    if (camera_.commands_.empty() && enabledOn<ImageEffect>(camera_).empty()) return drawScene(plan);

    // Effects and commands need the picture as a texture of its own.
    Shared<RenderTexture> picture = RenderTexture::temporary(target.area.width, target.area.height);
    gl::Painter::setTarget(gl::Target(picture));
    if (camera_.clear == CameraClear::Depth || camera_.clear == CameraClear::Nothing) {
        const float width = float(target.texture->width()), height = float(target.texture->height());
        const gl::PixelArea& area = target.area;
        gl::Painter::clear(nullptr, true);
        gl::Painter::fill(target.texture, {}, 0,
                          Rect(area.x / width, area.y / height, area.width / width, area.height / height));
    }
    if (camera_.depthTexture) Shader::setGlobal("_CameraDepthTexture", Shared<Texture>(picture));
    drawScene(plan);
    const Shared<RenderTexture> result = applyEffects(picture);
    if (camera_.depthTexture) Shader::setGlobal("_CameraDepthTexture", Shared<Texture>());
    gl::Painter::setTarget(target);
    gl::Painter::fill(result);
}

void CameraPass::drawScene(EyePlan& plan) {
    // A picture that covers the view hides what the target held there, and its depth can take the place of the
    // cleared one, untested: it lies nearer than the far plane everywhere. The stencil has to be cleared once any draw
    // has used it.
    const bool overwrites = plan.covered && !eyesCleared_ && !gl::Painter::stencilUsed;
    const bool startsWork = startsWorkInRightEye_ && plan.eye == Eye::Right;
    if (startsWork && !overwrites) gl::Painter::startWork();
    const bool clearsColor =
        (camera_.clear == CameraClear::Color || camera_.clear == CameraClear::Sky) && !plan.covered;
    if (camera_.clear != CameraClear::Nothing && !eyesCleared_ && !overwrites)
        gl::Painter::clear(clearsColor ? &camera_.backgroundColor : nullptr, true);
    if (camera_.background)
        gl::Painter::fill(camera_.background, {}, 0, coveringPart(*camera_.background, gl::Painter::target().area));

    const auto drawRuns = [](std::span<const std::vector<const DrawItem*>> runs) {
        for (const std::vector<const DrawItem*>& run : runs) gl::Painter::drawAll(run);
    };
    CommandList::Targets targets = {{CommandList::camera, gl::Painter::target().texture}};
    if (plan.skyFirst) drawBackdrop();
    if (!plan.planned) planQueues(plan, INT_MIN, RenderQueue::lastOpaque, plan.solids);
    if (overwrites) {
        // Alone in the view, with nothing after it that reads depth, it need not write any.
        DrawItem first = *plan.solids[0][0];
        first.overwritesDepth = true;
        first.leavesDepth = !depthRead_ && plan.solids.size() == 1 && plan.others.empty();
        gl::Painter::draw(first, first.pass);
        if (startsWork) gl::Painter::startWork();
    }
    // What lies behind the opaque parts of the last thing drawn is then never shaded, if anything is left to draw
    // there.
    const bool skyAfter = !plan.skyFirst && !plan.skyHidden;
    const bool hasSky = camera_.clear == CameraClear::Sky && !camera_.background;
    // A 360 picture whose depth nothing needs is drawn without it; first over depth just cleared, it would pass every
    // test, and so needs none.
    const bool sphereUnused = sphereDepthUnused(plan);
    const bool sphereFirst = sphereUnused && plan.sphere->first == 0 && !overwrites && !plan.skyFirst &&
                             camera_.clear != CameraClear::Nothing;
    if (plan.solids.size() > (overwrites || sphereFirst ? 1u : 0u) || (skyAfter && hasSky))
        gl::Painter::drawHiding(plan.hiding);
    // The software driver draws the calls that it has been handed, and the frame waits for those handed last: in the
    // right eye, which ends the frame, many solids are handed over once half of their triangles have been given, so
    // that its threads draw those while the rest are set up.
    const size_t firstSolid = overwrites ? 1 : 0;
    const size_t solidTriangles = startsWork ? trianglesOf(std::span(plan.solids).subspan(firstSolid)) : 0;
    bool handedOver = solidTriangles < manyTriangles;
    size_t given = 0;
    for (size_t index = firstSolid; index < plan.solids.size(); ++index) {
        const std::span<const DrawItem* const> run = plan.solids[index];
        if (!sphereUnused || index != plan.sphere->first) {
            // Where the half falls within a run of copies, its first part goes in a call of its own.
            const size_t each = trianglesOf(*run[0]), half = solidTriangles / 2;
            size_t part = run.size();
            if (!handedOver && each > 0 && given + each * run.size() > half) {
                const size_t before = (half - std::min(given, half) + each - 1) / each;
                if (before >= 2 && run.size() - before >= 2) part = before;
            }
            gl::Painter::drawAll(run.first(part));
            given += each * part;
            if (!handedOver && given >= half) {
                gl::Painter::startWork();
                handedOver = true;
            }
            if (part < run.size()) gl::Painter::drawAll(run.subspan(part));
            given += each * (run.size() - part);
            continue;
        }
        given += trianglesOf(*run[0]);
        DrawItem sphere = *plan.solids[index][0];
        sphere.depthUnused = true;
        sphere.leavesDepth = sphereFirst;
        gl::Painter::draw(sphere, sphere.pass);
    }
    if (skyAfter) drawBackdrop();
    runCommands(CameraEvent::AfterSky, targets);
    if (!plan.planned) planQueues(plan, RenderQueue::lastOpaque + 1, INT_MAX, plan.others);
    drawRuns(plan.others);
    runCommands(CameraEvent::AfterTransparents, targets);
    callHooks(&CameraHooks::onPostRender);
    for (const auto& [name, texture] : targets) {
        if (name != CommandList::camera) Shader::setGlobal(name, Shared<Texture>());
    }
}

bool CameraPass::sphereDepthUnused(const EyePlan& plan) const {
    return plan.planned && plan.sphere && plan.nearerThanSphere && !depthRead_ && !camera_.depthTexture &&
           camera_.commands_.empty() && plan.solids[plan.sphere->first].size() == 1;
}

void CameraPass::drawBackdrop() {
    if (camera_.clear != CameraClear::Sky || camera_.background) return;
    const Atmosphere& atmosphere = Environment::atmosphere();
    drawSky(atmosphere.sky ? atmosphere.sky : gradientSky(atmosphere), drawnFieldOfView(camera_),
            camera_.node().rotation());
}

void CameraPass::drawSky(const Shared<Material>& material, float fieldOfView, Quat turn) {
    static const Shared<Mesh> dome = Mesh::primitive(Shape::Panorama, Vec3(2, 2, 2));
    DrawItem sky;
    sky.mesh = dome;
    sky.material = material;
    sky.toWorld = Mat4::compose({}, Quat::euler(0, -sky.material->getFloat("_Rotation"), 0));

    // A perspective view from the dome's middle. Its depth range puts every point at the far plane; within the view
    // each lies halfway in depth, where no rounding takes it past a clip plane (laid on the far plane itself, some of
    // them fell just beyond it, and the sky about them was cut away).
    const gl::PixelArea& area = gl::Painter::target().area;
    Mat4 projection;
    projection.at(1, 1) = 1 / std::tan(toRadians(fieldOfView) / 2);
    projection.at(0, 0) = projection.at(1, 1) * float(area.height) / float(area.width);
    projection.at(2, 2) = 0;
    projection.at(3, 2) = 1;
    projection.at(3, 3) = 0;
    const gl::Painter::Scope scope;
    gl::View view;
    view.worldToClip = projection * Mat4::compose({}, turn.inverse());
    gl::Painter::setView(view);
    glDepthRangef(1, 1);
    gl::Painter::draw(sky);
    glDepthRangef(0, 1);
}

void CameraPass::readySky() { drawSky(gradientSky(Atmosphere()), 60, Quat()); }

void CameraPass::runCommands(CameraEvent when, CommandList::Targets& targets) {
    for (const Camera::Commands& commands : std::vector(camera_.commands_)) {
        if (commands.when == when) guarded(&camera_, [&] { commands.list->run(targets); });
        RenderTexture::setActive({});
    }
}

Shared<RenderTexture> CameraPass::applyEffects(Shared<RenderTexture> picture) {
    for (auto [component, effect] : enabledOn<ImageEffect>(camera_)) {
        const Shared<RenderTexture> result = RenderTexture::temporary(picture->width(), picture->height());
        if (!component) continue;
        RenderTexture::setActive(result);
        guarded(component.pointer(), [&] {
            effect->onRenderImage(picture, result);
            picture = result;
        });
    }
    RenderTexture::setActive({});
    return picture;
}

}  // namespace vq
