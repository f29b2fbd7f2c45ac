/*
 * Shows or hides a panel through its alpha, and lets it take input just while shown.
 */
#include "shell/core/shell_panel.h"

namespace vq::app {

void ShellPanel::set(Ref<CanvasGroup> panel, bool shown) {
    if (!panel) return;
    panel->setAlpha(shown ? 1 : 0);
    panel->interactable = shown;
    panel->blocksRaycasts = shown;
}

}  // namespace vq::app
