#pragma once

#include "engine/render/draw_queue.h"
#include "engine/scene/node.h"

namespace vq {

/// A `Renderer`'s materials as scene text sees them: reading them copies nothing.
class MaterialSlots : public Component {
public:
    void setMaterial(Shared<Material> material);
    /// One for each sub-mesh. Further ones draw the mesh again.
    void setMaterials(List<Shared<Material>> materials);

protected:
    struct Slot {
        Shared<Material> material;
        bool own = false;
    };

    MaterialSlots() = default;
    /// Empty while none is set.
    Shared<Material> material() const { return slots_.empty() ? Shared<Material>() : slots_[0].material; }
    List<Shared<Material>> materials() const;

    std::vector<Slot> slots_;

private:
    Slot slotFor(const Shared<Material>& material) const;

    VQ_EXPOSE(MaterialSlots, material, setMaterial, materials, setMaterials)
};

/// The base of all components that draw in the 3D scene. A subclass gives `localBounds` and `draw`; if it overrides
/// `onEnable`, `onDisable` or `onCloned`, it calls these too.
class Renderer : public MaterialSlots, private Drawable {
public:
    int sortingOrder = 0;  ///< among blended things, higher is drawn later, within its sorting layer
    String sortingLayer;   ///< the named band of the running lesson; empty is "Default"
    bool castShadows = true;
    bool receiveShadows = true;

    /// The order of the band and the order within it, as one number.
    int sortingRank() const { return SortingLayers::band(sortingLayer) + sortingOrder; }

    /// This renderer's own copy of its first material, made once. Changing it changes no other object.
    Shared<Material> material();
    /// Own copies of all materials.
    List<Shared<Material>> materials();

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
    /// Whether `draw` only adds what the renderer holds, with no other effect, so that a screen capture may ask for it
    /// once more, to sign what it would draw before drawing it. The engine's own renderers do; a lesson's renderer is
    /// asked once a capture, as before, and its capture is drawn.
    virtual bool drawsOnlyWhatItHolds() const { return false; }

protected:
    void onEnable() override;
    void onDisable() override;
    void onCloned(const Component& original) override;

    /// Used while no material is set. Here: a new white "Standard" one.
    virtual Shared<Material> defaultMaterial();
    /// Adds every sub-mesh with its material, and this renderer's order and shadow flags.
    void drawMesh(DrawQueue& queue, const Shared<Mesh>& mesh, const Mat4& toWorld);

private:
    void collect(DrawQueue& queue) final;
    Slot& slot(size_t index);
    Shared<Material> ownMaterial(size_t index);

    VQ_EXPOSE(Renderer, sortingOrder, sortingLayer, castShadows, receiveShadows)
};

}  // namespace vq
