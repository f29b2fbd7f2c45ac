#pragma once

#include "engine/render/draw_list.h"
#include "engine/ui/paint_inputs.h"
#include "engine/ui/ui_rect.h"

namespace vq {

class Canvas;

/// Something that a canvas draws and a pointer can hit. A subclass overrides `draw`.
class Graphic : public UiComponent {
public:
    Color color = Color(1, 1, 1, 1);
    /// Multiplies `color` when drawn: controls show their state with it.
    Color tint = Color(1, 1, 1, 1);
    bool raycastTarget = true;
    Shared<Material> material;  ///< empty: the default

    void setAlpha(float alpha) { color.a = alpha; }

    /// The canvas that draws it, or empty.
    Ref<Canvas> canvas();
    /// Its place in painting order as of the last `Canvas::graphics()`; -1 while it is not drawn.
    int depth();
    /// Whether it lies wholly outside a mask above it.
    bool culled();
    /// Whether the point is inside its rectangle and the masks above it, and no group lets touches through.
    /// `raycastTarget` is the caller's to test. No camera: an overlay canvas.
    virtual bool hitTest(Vec2 screenPoint, Ref<Camera> camera);

    /// Adds it with its shadow and outline; the canvas has set up the list.
    void paint(DrawList& list) { paint(list, uiRect().rect()); }
    /// The same over another rectangle of its node's space.
    void paint(DrawList& list, Rect rect);
    /// Whether it is one colour all over its rectangle, without a picture, corners or border: drawn over a larger
    /// rectangle, it looks the same within its own.
    virtual bool isPlainFill() const { return false; }
    /// Where it paints over that rectangle of its node's space: the rectangle, and the soft shadow of its own that
    /// reaches round it.
    virtual Rect reach(Rect rect) const { return rect; }
    /// Adds what `draw` and the halos paint from besides the rectangle, the transform, the material and what the
    /// canvas has set up; false if it cannot tell, as for a shape of a lesson's own, whose canvas is then painted at
    /// every look.
    virtual bool addPaintInputs(PaintInputs&) { return false; }

protected:
    /// Adds its shapes in the node's own space. Called only when pixels are wanted.
    virtual void draw(DrawList& list, Rect rect) = 0;
    /// Adds its shape in one colour, grown, blurred and moved.
    virtual void drawHalo(DrawList& list, Rect rect, const TextHalo& halo);
    /// `color` times `tint`.
    Color shownColor() const;
    /// What every graphic paints from: `color`, `tint` and the halos beside it.
    void addOwnPaintInputs(PaintInputs& inputs);

    void onEnable() override;
    void onDisable() override;

private:
    friend class Canvas;

    int depth_ = -1;

    VQ_EXPOSE(Graphic, color, tint, raycastTarget, material, setAlpha)
};

/// A line round the graphic of its node.
class UiOutline : public Component {
public:
    Color color = Color(0, 0, 0, 0.6f);
    float width = 2;

private:
    VQ_EXPOSE(UiOutline, color, width)
};

/// A shadow behind the graphic of its node.
class UiShadow : public Component {
public:
    Color color = Color(0, 0, 0, 0.4f);
    Vec2 distance = Vec2(0, -2);
    float blur = 3;

private:
    VQ_EXPOSE(UiShadow, color, distance, blur)
};

}  // namespace vq
