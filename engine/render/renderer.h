#pragma once

#include "engine/render/draw_queue.h"
#include "engine/scene/component.h"

namespace vq {

/// The base of all components that draw in the 3D scene. A subclass gives `localBounds` and `draw`; if it overrides
/// `onEnable` or `onDisable`, it calls these too.
class Renderer : public Component, private Drawable {
public:
    int sortingOrder = 0;  ///< among blended things, higher is drawn later
    bool castShadows = true;
    bool receiveShadows = true;

    /// This renderer's own copy of its first material, made once. Changing it changes no other object.
    Shared<Material> material();
    /// Own copies of all materials.
    List<Shared<Material>> materials();
    void setMaterial(Shared<Material> material);
    /// One for each sub-mesh. Further ones draw the mesh again.
    void setMaterials(List<Shared<Material>> materials);

    /// The materials as they are, without copying: all their users see a change.
    Shared<Material> sharedMaterial();
    List<Shared<Material>> sharedMaterials();
    void setSharedMaterial(Shared<Material> material) { setMaterial(material); }
    void setSharedMaterials(List<Shared<Material>> materials) { setMaterials(materials); }

    /// In the node's space.
    virtual Bounds localBounds() = 0;
    /// In the world.
    virtual Bounds bounds();
    /// Whether it is enabled and in the view of an enabled camera. Draws nothing.
    bool isVisible();

    /// Adds what there is to draw, for a camera that sees the node's layer.
    virtual void draw(DrawQueue& queue) = 0;

protected:
    void onEnable() override;
    void onDisable() override;

    /// Used while no material is set. Here: a new white "Standard" one.
    virtual Shared<Material> defaultMaterial();
    /// Adds every sub-mesh with its material, and this renderer's order and shadow flags.
    void drawMesh(DrawQueue& queue, const Shared<Mesh>& mesh, const Mat4& toWorld);

private:
    struct Slot {
        Shared<Material> material;
        bool own = false;
    };

    void collect(DrawQueue& queue) final;
    Slot& slot(size_t index);
    Slot slotFor(const Shared<Material>& material) const;
    Shared<Material> ownMaterial(size_t index);

    std::vector<Slot> slots_;
};

}  // namespace vq
