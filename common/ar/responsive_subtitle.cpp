/*
 * The component's own canvas group fades the panel in and holds back touches until that is done,
 * while the window's group goes off and on with the marker hint. Showing a subtitle first fills in
 * the text and then measures it to pick a window size. Closing actions gather over several shows
 * and run together at the next hide.
 */
#include "common/ar/responsive_subtitle.h"

#include "common/ar/window_groups.h"
#include "common/ui/panel_fade.h"

namespace vq::app {

void ArResponsiveSubtitleManager::wake() {
    windowImage = windowTransform->node().get<Image>();
    windowGroup = windowTransform->node().get<CanvasGroup>();
    canvasGroup = node().get<CanvasGroup>();
    canvasGroup->setAlpha(0);
    hide(closeButton, expadedLearningPanel);
}

void ArResponsiveSubtitleManager::update() {
    if (fadingIn && canvasGroup->alpha() >= 1) {
        fadingIn = false;
        canvasGroup->interactable = canvasGroup->blocksRaycasts = true;
    }
    if (!windowGroup) return;
    const Ref<ArMarkerBasicMsgWindowGroupUI> hint = ArMarkerBasicMsgWindowGroupUI::find();
    const bool asking = hint && hint->canvasGroup && hint->canvasGroup->alpha() > 0;
    // Only the window's group is changed here, so the alpha that `fadeIn` tests is left alone.
    windowGroup->setAlpha(asking ? 0 : 1);
    windowGroup->interactable = windowGroup->blocksRaycasts = !asking;
}

void ArResponsiveSubtitleManager::fill(PanelType type, const String& subtitle, Callback<> afterCloseAction) {
    if (afterCloseAction) callBackAction.add(afterCloseAction);
    // The sprite list needs an entry for both types: 0 for an instruction, 1 for learning.
    windowImage->setSprite(panelSprites[static_cast<int>(type)]);
    closeButton->setActive(type == PanelType::Learning);
    subtitleArea->setFontSize(type == PanelType::Learning ? 42 : 46);
    subtitleArea->setText(subtitle);
}

void ArResponsiveSubtitleManager::place(bool atBottom, Vec2 size, Vec2 textSizeDelta) {
    // Anchor and pivot coincide, so a taller window grows upwards from 30 units above its parent's
    // foot, or evenly about the centre.
    const Vec2 anchor(0.5f, atBottom ? 0 : 0.5f);
    windowTransform->setAnchorMin(anchor);
    windowTransform->setAnchorMax(anchor);
    windowTransform->setPivot(anchor);
    windowTransform->setSizeDelta(size);
    windowTransform->setAnchoredPosition(Vec2(0, atBottom ? 30 : 0));
    subtitleArea->uiRect().setSizeDelta(textSizeDelta);
}

void ArResponsiveSubtitleManager::SubtitlePanelShow(const String& subtitle, PanelPos panelPos, bool hasSideButton,
                                                    Callback<> afterCloseAction) {
    constexpr float oneLine = 53;
    fill(PanelType::Instruction, subtitle, afterCloseAction);
    // At the bottom with a side button, or for `None`, the window keeps the layout it had.
    if (panelPos == PanelPos::Botton && !hasSideButton) {
        // The small layout is set before measuring, since the text's width decides how many lines
        // it wraps to.
        place(true, {1820, 150}, {-200, 0});
        if (subtitleArea->preferredHeight() > oneLine) place(true, {1820, 300}, {-200, -100});
    } else if (panelPos == PanelPos::Center) {
        place(false, {1050, 268}, {-100, -100});
        if (subtitleArea->preferredHeight() > oneLine) windowTransform->setSizeDelta({1314, 316});
    }
    const Ref<SubtitleProgress> lesson = findComponent<SubtitleProgress>();
    // At 3 or 5 `isOne` stays unset, so a later instruction can still fade the window in. The new
    // text is in place either way.
    if (isOne || (lesson && (lesson->subtitleNum == 3 || lesson->subtitleNum == 5))) return;
    isOne = true;
    fadeIn();
}

void ArResponsiveSubtitleManager::SubtitlePanelShow(const String& subtitle, Callback<> afterCloseAction) {
    fill(PanelType::Learning, subtitle, afterCloseAction);
    place(true, {1400, 342}, {-200, -100});
    const float height = subtitleArea->preferredHeight();
    logInfo(toText(height));
    if (height > 159) {
        windowTransform->setSizeDelta({1732, 342});
        expadedLearningPanel->show();
    }
    fadeIn();
}

void ArResponsiveSubtitleManager::fadeIn() {
    // A panel already visible or part way through its fade is not started again.
    if (canvasGroup->alpha() != 0) return;
    fadePanel(*canvasGroup, true);
    canvasGroup->interactable = canvasGroup->blocksRaycasts = false;
    fadingIn = true;
}

void ArResponsiveSubtitleManager::SubtitlePanelHide() {
    subtitleArea->setText("");
    hidePanelIfShown(canvasGroup);
    // The list is emptied before the actions run, so an action that shows another subtitle can add
    // its own for the next hide.
    for (const Callback<>& action : std::exchange(callBackAction, {})) action();
}

}  // namespace vq::app
