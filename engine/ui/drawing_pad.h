#pragma once

#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/ui_rect.h"

namespace vq {

/// Lets a finger draw strokes over the picture of its node's `RawImage`, or on a clear one if it has none. The picture
/// it draws on is its own copy, which `alsoShownOn` show as well.
class DrawingPad : public UiComponent,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public PointerDownHandler,
                   public PrepareDragHandler,
                   public DragHandler {
public:
    List<Ref<RawImage>> alsoShownOn;
    Color ink = Color(0.1f, 0.1f, 0.15f, 1);
    float lineWidth = 6;   ///< in pixels of the picture
    int resolution = 512;  ///< of a picture that it makes, along the longer side
    /// A finger, or the mouse while its button is down, is over the drawing area.
    bool canDraw = false;

    /// Takes every stroke away.
    void clear();

    void onPointerEnter(PointerEvent& event) override;
    void onPointerExit(PointerEvent& event) override;
    void onPointerDown(PointerEvent& event) override;
    void onPrepareDrag(PointerEvent& event) override { event.useDragThreshold = false; }
    void onDrag(PointerEvent& event) override;

private:
    void wake() override;
    void onDisable() override;
    /// Where the point lies on the picture, in its pixels; nothing off the pad.
    std::optional<Vec2> pixelAt(const PointerEvent& event);
    void line(Vec2 from, Vec2 to);

    Shared<Texture> picture_;
    Bitmap blank_;
    List<int> over_;  // the pointers that are over the pad
    Vec2 last_;

    VQ_EXPOSE(DrawingPad, alsoShownOn, ink, lineWidth, resolution, clear)
};

}  // namespace vq
