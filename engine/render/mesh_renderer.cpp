#include "engine/render/mesh_renderer.h"

namespace vq {

void MeshRenderer::setShape(Shape shape) {
    shape_ = shape;
    primitive_ = {};
}

Vec3 MeshRenderer::size() const { return size_; }

void MeshRenderer::setSize(Vec3 size) {
    size_ = size;
    primitive_ = {};
}

Shared<Mesh> MeshRenderer::sharedMesh() {
    if (mesh_) return mesh_;
    if (!primitive_ && shape_ != Shape::None) primitive_ = Mesh::primitive(shape_, size_);
    return primitive_;
}

Shared<Mesh> MeshRenderer::mesh() {
    if (!ownMesh_) mesh_ = sharedMesh() ? sharedMesh()->copy() : make<Mesh>();
    ownMesh_ = true;
    return mesh_;
}

void MeshRenderer::setMesh(Shared<Mesh> mesh) {
    if (mesh != mesh_) ownMesh_ = false;
    mesh_ = mesh;
}

Color MeshRenderer::color() { return sharedMaterial()->color(); }
void MeshRenderer::setColor(Color color) { material()->setColor(color); }
Shared<Texture> MeshRenderer::texture() { return sharedMaterial()->texture(); }
void MeshRenderer::setTexture(Shared<Texture> texture) { material()->setTexture(texture); }

Bounds MeshRenderer::localBounds() {
    if (mesh_) return mesh_->bounds();
    if (shape_ == Shape::None) return Bounds();
    Vec3 extents = size_.length() > 0 ? size_ : Mesh::defaultSize(shape_);
    if (shape_ == Shape::Plane) extents.y = 0;
    if (shape_ == Shape::Quad) extents.z = 0;
    return Bounds(Vec3(), extents);
}

void MeshRenderer::draw(DrawQueue& queue) {
    const size_t first = queue.items().size();
    drawMesh(queue, sharedMesh(), node().localToWorld());
    if (shape_ != Shape::Panorama) return;
    for (DrawItem& item : std::span(queue.items()).subspan(first)) {
        item.isPanorama = true;
        item.castShadows = false;
    }
}

}  // namespace vq
