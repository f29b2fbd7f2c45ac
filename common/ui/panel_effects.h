#pragma once

#include "engine/engine.h"

namespace vq::app {

/// Blinks a panel four times whenever it is enabled.
class WarningBlink : public Component {
public:
    Ref<CanvasGroup> WarningImage;

private:
    void onEnable() override { run(blink()); }
    Routine blink();

    VQ_EXPOSE(WarningBlink, WarningImage)
};

/// Fades a panel from wherever it is.
class UIFader : public Component {
public:
    Ref<CanvasGroup> uiElement;

    void FadeIn(float lerpTime = 2) { run(FadeCanvasGroup(uiElement, uiElement->alpha(), 1, lerpTime)); }
    void FadeOut(float lerpTime = 2) { run(FadeCanvasGroup(uiElement, uiElement->alpha(), 0, lerpTime)); }
    Routine FadeCanvasGroup(Ref<CanvasGroup> cg, float start, float end, float lerpTime);

private:
    VQ_EXPOSE(UIFader, uiElement, FadeIn, FadeOut)
};

/// A popup whose children are its pages. Its node has a canvas group and an image, which catches touches while open.
class PopUpController : public Component {
public:
    bool isOpen = false;
    int pageNum = 0;

    void OpenPopUp();
    void CloseBt();
    void ClosePopUp();
    void NextBt();
    void PrevBt();
    void ShowNextPage(int page) { turn(page - 1, page); }
    void ShowPrevPage(int page) { turn(page + 1, page); }

private:
    void start() override;
    void turn(int from, int to);

    List<Ref<Node>> pageList;

    VQ_EXPOSE(PopUpController, OpenPopUp, CloseBt, ClosePopUp, NextBt, PrevBt, ShowNextPage, ShowPrevPage)
};

/// Opens and closes a dot's popup in turn, through its animator's "isClick".
class DotBtHandler : public Component {
public:
    Ref<Animator> dotAnimator;
    bool isClick = false;

    void BtClck();
    void OpenDotPopup() { dotAnimator->setBool("isClick", true); }
    void CloseDotPopup() { dotAnimator->setBool("isClick", false); }

private:
    VQ_EXPOSE(DotBtHandler, dotAnimator, BtClck, OpenDotPopup, CloseDotPopup)
};

}  // namespace vq::app
