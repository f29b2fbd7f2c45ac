/*
 * Paints brush stamps into the texture of a mesh, at the spot where a ray meets it. The public
 * paint calls all end in `paintAlong`, which finds the nearest triangle, turns the brush's world
 * size into texture size and hands both to `stamp`. The first hit replaces the renderer's texture
 * with a picture of its own, which `stamp` relies on. `unpainted_` keeps that picture as it was,
 * for erasing and for `clearAll`.
 */
#include "engine/render/effects/paint_surface.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"

namespace vq {
namespace {

struct SurfacePoint {
    float distance;
    Vec2 uv;
    Vec2 uvPerUnit;
};

// Tests each triangle in world space, so that the node's scale counts in the distance and in the
// size of the stamp. Both faces can be hit. A ray parallel to a triangle makes `facing` 0, and the
// infinite or undefined numbers that follow fail the `inside` test. A mesh with too few uvs is
// never hit.
std::optional<SurfacePoint> nearestOn(Mesh& mesh, const Mat4& toWorld, const Ray& ray) {
    std::optional<SurfacePoint> nearest;
    if (mesh.uvs.size() < mesh.vertices.size()) return nearest;
    for (const List<int>& corners : mesh.subMeshes) {
        for (int i = 0; i + 2 < corners.size(); i += 3) {
            const Vec3 origin = toWorld.transformPoint(mesh.vertices[corners[i]]);
            const Vec3 first = toWorld.transformPoint(mesh.vertices[corners[i + 1]]) - origin;
            const Vec3 second = toWorld.transformPoint(mesh.vertices[corners[i + 2]]) - origin;
            const Vec3 normal = cross(first, second), offset = ray.origin - origin,
                       swept = cross(offset, ray.direction);
            const float facing = -dot(ray.direction, normal), distance = dot(offset, normal) / facing;
            const float s = dot(second, swept) / facing, t = -dot(first, swept) / facing;
            // The slack keeps a ray from slipping through between two triangles along their shared
            // edge.
            const bool inside = s >= -1e-5f && t >= -1e-5f && s + t <= 1.00001f;
            if (!inside || !(distance >= 0) || (nearest && nearest->distance <= distance)) continue;

            const Vec2 uv = mesh.uvs[corners[i]];
            const Vec2 uvFirst = mesh.uvs[corners[i + 1]] - uv, uvSecond = mesh.uvs[corners[i + 2]] - uv;
            const float uvArea = std::abs(uvFirst.x * uvSecond.y - uvFirst.y * uvSecond.x);
            if (uvArea == 0) continue;
            // The inverse of how far one moves in the world as u or v grows by 1. A square 2 units
            // wide that shows the whole picture gives 0.5 each way. Triangles without uv area were
            // skipped above, as they cannot be painted.
            const Vec2 uvPerUnit{uvArea / (first * uvSecond.y - second * uvFirst.y).length(),
                                 uvArea / (second * uvFirst.x - first * uvSecond.x).length()};
            nearest = {distance, uv + uvFirst * s + uvSecond * t, uvPerUnit};
        }
    }
    return nearest;
}

}  // namespace

bool PaintSurface::paintAlong(const Ray& ray, const Brush& brush, Vec2 stretch, float angle) {
    const Ref<MeshRenderer> renderer = node().get<MeshRenderer>();
    const Shared<Mesh> mesh = renderer ? renderer->sharedMesh() : Shared<Mesh>();
    const auto point = mesh ? nearestOn(*mesh, node().worldMatrix(), ray) : std::nullopt;
    if (!point) return false;

    // Runs at the first hit only, so a miss leaves the renderer untouched, and a `resolution` set
    // after the first hit has no effect.
    if (!painted_) {
        // The surface's colour moves into the picture, so that it does not tint the paint.
        const int side = std::clamp(resolution, 1, 4096);
        const Shared<Texture> picture = renderer->texture();
        const Color tint = renderer->color();
        unpainted_ = picture ? picture->pixels().resized(side, side) : Bitmap(side, side, Color(1, 1, 1, 1));
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) unpainted_.setPixel(x, y, unpainted_.pixel(x, y) * tint);
        }
        painted_ = make<Texture>(unpainted_);
        renderer->setTexture(painted_);
        renderer->setColor(Color(1, 1, 1, 1));
        if (tint.a < 1) renderer->material()->setFloat("_Mode", 2);
    }
    // With 0.5 uv per unit, a scale of 0.2 covers 0.1 of the picture, or about 51 of 512 pixels.
    const Vec2 uvSize{point->uvPerUnit.x * stretch.x, point->uvPerUnit.y * stretch.y};
    stamp(point->uv, uvSize * brush.scale, brush, angle);
    return true;
}

bool PaintSurface::paintAtScreen(Vec2 point, const Brush& brush, Vec2 stretch, float angle) {
    const Ref<Camera> camera = Camera::main();
    return camera && paintAlong(camera->touchRay(point), brush, stretch, angle);
}

bool PaintSurface::paintAt(Vec3 point, Vec3 normal, const Brush& brush, Vec2 stretch, float angle) {
    return paintAlong({point, normal}, brush, stretch, angle) || paintAlong({point, -normal}, brush, stretch, angle);
}

void PaintSurface::clearAll() {
    if (painted_) painted_->edit() = unpainted_;
}

void PaintSurface::stamp(Vec2 uv, Vec2 uvSize, const Brush& brush, float angle) {
    const Bitmap shape = brush.texture ? brush.texture->pixels() : Bitmap();
    Bitmap& target = painted_->edit();
    const int side = target.width();
    const Vec2 middle = uv * side, half = uvSize * (side / 2.0f);
    if (!(half.x > 0 && half.y > 0)) return;
    const float turn = angle * pi / 180, sine = std::sin(turn), cosine = std::cos(turn);
    const auto within = [&](float value) { return static_cast<int>(std::clamp<float>(value, 0, side)); };
    // The corners of a turned stamp reach 1.42 times its half size, so 1.5 takes them in. `within`
    // cuts the range off at the picture's borders.
    for (int y = within(middle.y - half.y * 1.5f); y < within(middle.y + half.y * 1.5f + 1); ++y) {
        for (int x = within(middle.x - half.x * 1.5f); x < within(middle.x + half.x * 1.5f + 1); ++x) {
            const Vec2 offset{(x + 0.5f - middle.x) / half.x, (y + 0.5f - middle.y) / half.y};
            const Vec2 at{offset.x * cosine + offset.y * sine, offset.y * cosine - offset.x * sine};
            if (std::abs(at.x) > 1 || std::abs(at.y) > 1) continue;
            // Without a texture the dab is solid up to five sixths of its radius and then fades:
            // at 0.9 its alpha is 0.6.
            const Color dab =
                shape.empty() ? Color(1, 1, 1, std::clamp((1 - at.length()) * 6, 0.0f, 1.0f))
                              : shape.pixel(int((at.x + 1) / 2 * shape.width()), int((at.y + 1) / 2 * shape.height()));
            if (brush.erase) {
                target.setPixel(x, y, lerp(target.pixel(x, y), unpainted_.pixel(x, y), dab.a));
            } else {
                target.blendPixel(x, y, dab * brush.color);
            }
        }
    }
}

}  // namespace vq
