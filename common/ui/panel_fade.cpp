/*
 * Fades canvas groups in and out; the helpers differ in which present state lets the fade begin.
 */
#include "common/ui/panel_fade.h"

namespace vq::app {

void fadePanel(CanvasGroup& group, bool shown, float seconds) {
    tween::fade(group, shown ? 1 : 0, seconds);
    group.interactable = shown;
    group.blocksRaycasts = shown;
}

void showPanelIfHidden(Ref<CanvasGroup> group, float seconds) {
    if (group && group->alpha() == 0) fadePanel(*group, true, seconds);
}

void hidePanelIfShown(Ref<CanvasGroup> group, float seconds) {
    if (group && group->alpha() == 1) fadePanel(*group, false, seconds);
}

void putPanelAway(Ref<CanvasGroup> group, float seconds) {
    // Alpha 0 alone does not mean put away: a group that has only just begun to fade in may still
    // be at 0, but is already interactable.
    if (!group || (group->alpha() == 0 && !group->interactable)) return;
    tween::kill(group);
    fadePanel(*group, false, seconds);
}

}  // namespace vq::app
