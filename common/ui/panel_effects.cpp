/*
 * Small panel effects: a blink and a fade written as routines that wait between steps, a popup
 * that scales its child pages in and out, and a button that toggles an animator flag. The popup's
 * paging and closing both work from `pageNum`, the index of the page in view.
 */
#include "common/ui/panel_effects.h"

namespace vq::app {

Routine WarningBlink::blink() {
    for (int pass = 0; pass < 4; ++pass) {
        // From alpha 1 a pass fades out and back in. From 0 the first pass only fades in.
        if (WarningImage->alpha() == 1) co_await tween::fade(WarningImage, 0, 0.5f);
        if (WarningImage->alpha() == 0) co_await tween::fade(WarningImage, 1, 0.5f);
    }
    WarningImage->setAlpha(1);
}

Routine UIFader::FadeCanvasGroup(Ref<CanvasGroup> cg, float start, float end, float lerpTime) {
    const float began = Time::now();
    while (Time::now() - began < lerpTime) {
        cg->setAlpha(lerp(start, end, (Time::now() - began) / lerpTime));
        co_await endOfFrame();
    }
    // The loop can stop just short of `end`, and with a `lerpTime` of 0 it is not entered at all.
    cg->setAlpha(end);
}

void PopUpController::start() {
    pageList = node().children();
    for (const Ref<Node>& page : pageList) page->setLocalScale(Vec3::zero);
}

void PopUpController::OpenPopUp() {
    pageNum = 0;
    isOpen = true;
    node().get<Image>()->raycastTarget = true;
    tween::fade(node().get<CanvasGroup>(), 1, 0.3f).onComplete([this] {
        if (!pageList.empty()) tween::scale(pageList.first(), 1, 0.3f).ease(Ease::OutBack);
    });
}

void PopUpController::CloseBt() {
    if (isOpen) ClosePopUp();
}

void PopUpController::ClosePopUp() {
    isOpen = false;
    node().get<Image>()->raycastTarget = false;
    if (!pageList.hasIndex(pageNum)) return;
    tween::scale(pageList[pageNum], 0, 0.3f).ease(Ease::InBack).onComplete([this] {
        tween::fade(node().get<CanvasGroup>(), 0, 0.2f);
    });
}

void PopUpController::NextBt() {
    // The index moves before the turn: from page 0 this calls `ShowNextPage(1)`, which turns 0 to
    // 1. On the last page nothing happens.
    if (pageList.hasIndex(pageNum + 1)) ShowNextPage(++pageNum);
}

void PopUpController::PrevBt() {
    if (pageList.hasIndex(pageNum - 1)) ShowPrevPage(--pageNum);
}

void PopUpController::turn(int from, int to) {
    if (!pageList.hasIndex(from) || !pageList.hasIndex(to)) return;
    tween::kill(pageList[from]);  // it may still be growing
    pageList[from]->setLocalScale(Vec3::zero);
    tween::scale(pageList[to], 1, 0.3f).ease(Ease::OutQuart);
}

void DotBtHandler::BtClck() {
    isClick = !isClick;
    dotAnimator->setBool("isClick", isClick);
}

}  // namespace vq::app
