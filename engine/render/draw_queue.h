#pragma once

#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace vq {

class Camera;

/// One thing to draw: a sub-mesh with a material, or a `DrawList`.
struct DrawItem {
    Shared<Mesh> mesh;
    int subMesh = 0;
    Shared<Material> material;       ///< for a list: optional, and gives only the render queue
    const DrawList* list = nullptr;  ///< must live until the camera has drawn
    Mat4 toWorld;
    Color tint = Color(1, 1, 1, 1);  ///< multiplies the material's colour
    Shared<Texture> texture;         ///< takes the place of the material's "_MainTex"
    int sortingOrder = 0;            ///< among blended things it counts before render queue and distance
    bool castShadows = false;
    bool receiveShadows = true;
    bool isPanorama = false;  ///< no light, fog or mipmaps, whatever the material
    bool lines = false;       ///< the mesh's index list read in pairs: lines a pixel wide, in place of triangles
    /// Its depth goes in untested: it is the first drawn, over a view it covers whose depth was not cleared.
    bool overwritesDepth = false;
    /// Neither tests nor writes depth: it is all that its view shows, and nothing drawn later reads the depth.
    bool leavesDepth = false;
    /// Writes no depth, and comes out as the solid it is: all that is drawn after it lies nearer, and nothing later
    /// reads the depth.
    bool depthUnused = false;
    int pass = -1;                     ///< the one pass of the material to draw, or all of them
    const Component* owner = nullptr;  ///< who added it, for the record of what the screen showed
};

/// What one camera is about to draw. Both eyes share it.
class DrawQueue {
public:
    explicit DrawQueue(Camera& camera) : camera_(camera) {}

    /// For things that turn to face it.
    Camera& camera() const { return camera_; }
    /// Whether the camera's culling mask has the layer.
    bool seesLayer(int layer) const;

    /// The reference holds until the next `add`. Equal things are drawn in the order of adding.
    DrawItem& add(Shared<Mesh> mesh, Shared<Material> material, const Mat4& toWorld, int subMesh = 0);
    /// Blended, unlit, two-sided, and hidden by nearer solids: a world or camera canvas, a sprite, a 3D text.
    DrawItem& add(const DrawList& list, const Mat4& toWorld, int sortingOrder = 0);

    std::vector<DrawItem>& items() { return items_; }
    /// Gives the items added since `first` an owner, unless they have one.
    void own(size_t first, const Component& owner);

private:
    Camera& camera_;
    std::vector<DrawItem> items_;
};

/// What is drawn over all cameras, in screen pixels with the origin bottom left.
class OverlayQueue {
public:
    /// Whether a list added with `inStereo` is shown, the view split for two eyes or not. Whatever an overlay does
    /// not show takes no touches either.
    static bool shows(bool inStereo, bool stereo) { return inStereo || !stereo; }

    struct Entry {
        const DrawList* list;
        Mat4 toScreen;
        int sortingOrder;
        bool inStereo;
        const Component* owner = nullptr;  ///< of the shapes that the list does not give another

        bool shownIn(bool stereo) const { return shows(inStereo, stereo); }
    };

    /// Higher orders lie on top. While the view is split for two eyes, only lists added with `inStereo` are shown.
    void add(const DrawList& list, const Mat4& toScreen, int sortingOrder = 0, bool inStereo = false,
             const Component* owner = nullptr) {
        entries.push_back({&list, toScreen, sortingOrder, inStereo, owner});
    }

    std::vector<Entry> entries;
};

/// Whatever can be drawn: renderers, canvases, the immediate-mode GUI. It is asked only when pixels are wanted.
class Drawable {
public:
    /// Called for each camera.
    virtual void collect(DrawQueue&) {}
    /// Called once, after the cameras have drawn.
    virtual void collectOverlay(OverlayQueue&) {}

protected:
    Drawable() = default;
    Drawable(const Drawable&) = delete;
    ~Drawable() { stopDrawing(); }

    /// Usually called in `onEnable`.
    void startDrawing();
    void stopDrawing();

private:
    int slot_ = -1;
};

}  // namespace vq
