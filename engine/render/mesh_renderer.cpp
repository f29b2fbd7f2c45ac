/*
 * Draws either a mesh that was set or a primitive built on demand from shape, size and openness. A
 * set mesh wins, and setting it to null brings the primitive back. Changing a primitive's settings
 * only drops the built one, and the next `sharedMesh()` builds it again.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/scene/shorthand.h"

namespace vq {

VQ_SHORTHAND(shape, MeshRenderer, shape)

void MeshRenderer::onCloned(const Component& original) {
    Renderer::onCloned(original);
    const auto& source = static_cast<const MeshRenderer&>(original);
    ownMesh_ = source.ownMesh_;
    // A mesh of its own is copied, so that writing to the clone's leaves the original alone; a
    // shared one stays shared. `ownMesh_` implies that `mesh_` is not null.
    mesh_ = ownMesh_ ? source.mesh_->copy() : source.mesh_;
}

void MeshRenderer::setShape(Shape shape) {
    shape_ = shape;
    primitive_ = {};
}

Vec3 MeshRenderer::size() const { return size_; }

void MeshRenderer::setSize(Vec3 size) {
    size_ = size;
    primitive_ = {};
}

void MeshRenderer::setOpen(bool open) {
    open_ = open;
    primitive_ = {};
}

Shared<Mesh> MeshRenderer::sharedMesh() {
    if (mesh_) return mesh_;
    if (!primitive_ && shape_ != Shape::None) primitive_ = Mesh::primitive(shape_, size_, open_);
    return primitive_;
}

Shared<Mesh> MeshRenderer::mesh() {
    // From here on the copy is what is drawn, so later changes of shape or size do not show.
    // Without mesh or shape it starts empty.
    if (!ownMesh_) mesh_ = sharedMesh() ? sharedMesh()->copy() : make<Mesh>();
    ownMesh_ = true;
    return mesh_;
}

void MeshRenderer::setMesh(Shared<Mesh> mesh) {
    // Setting the same mesh again keeps the ownership, so `mesh()` makes no second copy.
    if (mesh != mesh_) ownMesh_ = false;
    mesh_ = mesh;
}

Color MeshRenderer::color() const {
    const Shared<Material> first = MaterialSlots::material();
    return first ? first->color() : Color::white;
}

void MeshRenderer::setColor(Color color) { material()->setColor(color); }

Shared<Texture> MeshRenderer::texture() const {
    const Shared<Material> first = MaterialSlots::material();
    return first ? first->texture() : Shared<Texture>();
}

void MeshRenderer::setTexture(Shared<Texture> texture) { material()->setTexture(texture); }

Bounds MeshRenderer::localBounds() {
    if (mesh_) return mesh_->bounds();
    if (shape_ == Shape::None) return Bounds();
    // Works from the settings without building the primitive. Plane and quad are flat, so a plane
    // of size (4, 1, 4) has the extents (4, 0, 4).
    Vec3 extents = size_.length() > 0 ? size_ : Mesh::defaultSize(shape_);
    if (shape_ == Shape::Plane) extents.y = 0;
    if (shape_ == Shape::Quad) extents.z = 0;
    return Bounds(Vec3(), extents);
}

void MeshRenderer::draw(DrawQueue& queue) {
    // The queue may already hold other items, so only those added from this index on are marked
    // below.
    const size_t first = queue.items().size();
    drawMesh(queue, sharedMesh(), node().worldMatrix());
    if (shape_ != Shape::Panorama) return;
    for (DrawItem& item : std::span(queue.items()).subspan(first)) {
        item.isPanorama = true;
        item.castShadows = false;
    }
}

}  // namespace vq
