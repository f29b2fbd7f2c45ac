/*
 * Draws at once through `gl::Painter`, whose target is state that the calls share. `paintInto`
 * picks the picture and runs the painting step under a scope; lines and quads first become a mesh
 * made for that one call, and a renderer hands over its items through a queue.
 */
#include "engine/render/draw.h"

#include "engine/render/camera.h"
#include "engine/render/gl/painter.h"
#include "engine/render/renderer.h"

namespace vq {
namespace {

/// Calls `paint` with the painter aimed at `target`, else at the current one, if there is any.
void paintInto(Shared<RenderTexture> target, auto paint) {
    if (!target) target = RenderTexture::active();
    // With neither an active picture nor a painter's target, `paint` is not called and the draw is
    // dropped silently.
    if (!target && !gl::Painter::target().texture) return;
    const gl::Painter::Scope scope;
    if (target) gl::Painter::setTarget(gl::Target(target));
    paint();
}

void drawPoints(std::span<const Vec3> points, Color color, Shared<Material> material, GLenum mode, List<int> indices) {
    if (!material) material = make<Material>("Sprites/Default");
    DrawItem item;
    item.mesh = make<Mesh>();
    item.material = material;
    item.tint = color;
    for (size_t i = 0; i < points.size(); ++i) {
        item.mesh->vertices.add(points[i]);
        item.mesh->normals.add(Vec3(0, 1, 0));
        // Points 0 to 3 of each four get (0, 0), (0, 1), (1, 1) and (1, 0), the corners of the
        // whole picture.
        item.mesh->uvs.add(Vec2(i % 4 >= 2, i % 4 == 1 || i % 4 == 2));
    }
    item.mesh->triangles() = std::move(indices);
    paintInto({}, [&] { gl::Painter::draw(item, -1, mode); });
}

}  // namespace

void Draw::blit(Shared<Texture> source, Shared<RenderTexture> destination, Shared<Material> material, int pass) {
    paintInto(destination, [&] {
        // OpenGL leaves reading a texture while drawing into it undefined, so the source is copied
        // first. The nested call draws into the copy, not into its source, so it goes no deeper.
        if (source && source.pointer() == gl::Painter::target().texture.pointer()) {
            const Shared<RenderTexture> copy = RenderTexture::temporary(source->width(), source->height());
            blit(source, copy);
            source = copy;
        }
        gl::Painter::fill(source, material, pass, source ? source->uvRect() : Rect(0, 0, 1, 1));
    });
}

void Draw::clear(Color color, bool depth) {
    paintInto({}, [&] { gl::Painter::clear(&color, depth); });
}

void Draw::mesh(Shared<Mesh> mesh, const Mat4& toWorld, Shared<Material> material, int subMesh, int pass) {
    DrawItem item;
    item.mesh = mesh;
    item.subMesh = subMesh;
    item.material = material;
    item.toWorld = toWorld;
    paintInto({}, [&] { gl::Painter::draw(item, pass); });
}

void Draw::renderer(Renderer& renderer, Shared<Material> material, int subMesh, int pass) {
    const Ref<Camera> camera = Camera::current();
    if (!camera) return;
    DrawQueue queue(*camera);
    renderer.draw(queue);
    for (DrawItem& item : queue.items()) {
        // A negative `subMesh` lets every item through.
        if (subMesh >= 0 && item.subMesh != subMesh) continue;
        item.material = material;
        paintInto({}, [&] { gl::Painter::draw(item, pass); });
    }
}

void Draw::lines(std::span<const Vec3> points, Color color, Shared<Material> material) {
    List<int> indices;
    // GL_LINES takes indices in pairs: four points give two separate lines, and an odd last point
    // is ignored.
    for (int i = 0; i < int(points.size()); ++i) indices.add(i);
    drawPoints(points, color, material, GL_LINES, indices);
}

void Draw::quads(std::span<const Vec3> points, Color color, Shared<Material> material) {
    List<int> indices;
    // Points after the last full four are skipped: with 7, only `first` = 0 passes, as 4 + 3 is
    // not below 7.
    for (int first = 0; first + 3 < int(points.size()); first += 4) {
        for (int corner : {0, 1, 2, 0, 2, 3}) indices.add(first + corner);
    }
    drawPoints(points, color, material, GL_TRIANGLES, indices);
}

void Draw::shapes(const DrawList& list) {
    paintInto({}, [&] {
        gl::Painter::setView(gl::View::flat(gl::Painter::target().area));
        gl::Painter::drawList(list, Mat4(), Color(1, 1, 1, 1), false);
    });
}

}  // namespace vq
