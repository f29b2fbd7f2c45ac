#pragma once

#include "engine/render/renderer.h"

namespace vq {

/// Draws a primitive or a mesh: `Ball: {shape: sphere, size: 3, color: red}`.
class MeshRenderer : public Renderer {
public:
    Shape shape() const { return shape_; }
    void setShape(Shape shape);
    /// The primitive's full extents. Unlike the node's scale, it leaves the children alone.
    Vec3 size() const;
    void setSize(Vec3 size);
    /// A cylinder without its top, as a glass whose contents show from above, or a cone without its foot, as a funnel:
    /// `open: true`. Off by default.
    bool open() const { return open_; }
    void setOpen(bool open);

    /// This renderer's own copy of the mesh, made once; call `changed()` on it after writing.
    Shared<Mesh> mesh();
    Shared<Mesh> sharedMesh();
    /// Takes the primitive's place.
    void setMesh(Shared<Mesh> mesh);

    /// The first material's colour and picture. Setting one changes this object alone.
    Color color() const;
    void setColor(Color color);
    Shared<Texture> texture() const;
    void setTexture(Shared<Texture> texture);

    Bounds localBounds() override;
    void draw(DrawQueue& queue) override;
    bool drawsOnlyWhatItHolds() const override { return true; }

protected:
    void onCloned(const Component& original) override;

private:
    Shape shape_ = Shape::None;
    Vec3 size_;
    bool open_ = false;
    Shared<Mesh> mesh_;
    Shared<Mesh> primitive_;  // built when first drawn
    bool ownMesh_ = false;

    VQ_EXPOSE(MeshRenderer, shape, setShape, size, setSize, open, setOpen, color, setColor, texture, setTexture,
              setMesh)
};

}  // namespace vq
