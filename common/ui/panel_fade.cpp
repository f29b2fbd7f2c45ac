#include "common/ui/panel_fade.h"

namespace vq::app {

void fadePanel(CanvasGroup& group, bool shown) {
    tween::fade(group, shown ? 1 : 0, panelFadeSeconds);
    group.interactable = shown;
    group.blocksRaycasts = shown;
}

void showPanelIfHidden(Ref<CanvasGroup> group) {
    if (group && group->alpha() == 0) fadePanel(*group, true);
}

void hidePanelIfShown(Ref<CanvasGroup> group) {
    if (group && group->alpha() == 1) fadePanel(*group, false);
}

}  // namespace vq::app
