/*
 * Compares the root canvas's height with `height`; without a canvas the state does not hold.
 */
#include "common/camera/tall_canvas_rect.h"

namespace vq::app {

bool TallCanvasRect::holds() const {
    const Ref<Canvas> canvas = Canvas::of(node());
    return canvas && UiRect::of(canvas->root().node()).height() >= height;
}

}  // namespace vq::app
