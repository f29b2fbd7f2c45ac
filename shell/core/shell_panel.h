#pragma once

#include "engine/engine.h"

namespace vq::app {

/// A panel of the shell is a canvas group, switched at once. A missing one is passed over.
struct ShellPanel {
    static void set(Ref<CanvasGroup> panel, bool shown);
    static void show(Ref<CanvasGroup> panel) { set(panel, true); }
    static void hide(Ref<CanvasGroup> panel) { set(panel, false); }
};

}  // namespace vq::app
