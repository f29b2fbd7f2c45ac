#pragma once

#include "engine/engine.h"

namespace vq::app {

/// Seconds that a panel takes to come or go.
inline constexpr float panelFadeSeconds = 0.2f;

/// Fades the group in or out from wherever it is. It takes or refuses touches at once.
void fadePanel(CanvasGroup& group, bool shown, float seconds = panelFadeSeconds);
/// These two do nothing without a group, or while it is partly faded.
void showPanelIfHidden(Ref<CanvasGroup> group, float seconds = panelFadeSeconds);
void hidePanelIfShown(Ref<CanvasGroup> group, float seconds = panelFadeSeconds);
/// Fades the group out from wherever it is, also while it still fades in: for the way back or home, which leaves the
/// screen that showed it. Nothing without a group, or once it is out.
void putPanelAway(Ref<CanvasGroup> group, float seconds = panelFadeSeconds);

}  // namespace vq::app
