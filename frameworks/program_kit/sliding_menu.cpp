/*
 * Slides a menu panel along one axis between its open place at 0 and a closed place one panel size
 * away. Both directions run through slide, which swaps the buttons, ends a slide under way and
 * starts a tween from where the panel is. The tween's handlers give touches back, and completion
 * also raises the event.
 */
#include "frameworks/program_kit/sliding_menu.h"

namespace vq::app::program_kit {

void Frax_SlidingMenuUI::slide(SLIDING_STATE to) {
    const bool opening = to == SLIDING_STATE::Open;
    openButton->node().setActive(!opening);
    closeButton->node().setActive(opening);
    if (isSliding && slidingState == to) return;
    // Must come before the flags are set below: the killed tween's handler clears isSliding and
    // releases the touches, which would undo the new slide's hold.
    slidingSeq.kill();
    if (slidingDirection != SLIDING_DIRECTION::Horizontal && slidingDirection != SLIDING_DIRECTION::Vertical) return;
    const int axis = slidingDirection == SLIDING_DIRECTION::Horizontal ? 0 : 1;
    const float size = slidingBackground->size()[axis];
    const float pos = slidingBackground->anchoredPosition()[axis];
    // With size 400, position -100 and slidingTime 1 the share is 0.25: opening takes 0.25 s,
    // closing 0.75 s. A size of 0 would divide by zero, so it counts as open.
    const float share = size > 0 ? std::abs(pos) / size : 0;
    float target = 0, seconds = share * slidingTime;
    if (!opening) {
        target = slidingMenu->anchorMin()[axis] <= 0.5f ? -size : size;
        seconds = slidingTime - share * slidingTime;
    }
    const Tween move = axis == 0 ? tween::moveAnchoredX(slidingBackground->node(), target, seconds)
                                 : tween::moveAnchoredY(slidingBackground->node(), target, seconds);
    slidingSeq = move.onKill({this, [this] {
                                  isSliding = false;
                                  holdTouches(false);
                              }});
    slidingSeq.onComplete({this, [this, opening] {
                               isSliding = false;
                               holdTouches(false);
                               (opening ? menuOpenEvent : menuCloseEvent)();
                           }});
    slidingState = to;
    isSliding = true;
    holdTouches(true);
}

void Frax_SlidingMenuUI::holdTouches(bool hold) {
    // A second hold must not get through, or it would save the blocked flags as the panel's own.
    if (hold == holdsTouches_ || !slidingBackground) return;
    const Ref<CanvasGroup> group = slidingBackground->node().getOrAdd<CanvasGroup>();
    if (hold) touches_ = {group->interactable, group->blocksRaycasts};
    group->interactable = hold ? false : touches_.first;
    group->blocksRaycasts = hold ? false : touches_.second;
    holdsTouches_ = hold;
}

void Frax_SlidingMenuUI::Func_MenuOpenRightNow() {
    const float time = slidingTime;
    // Changing the field for a moment is enough, as slide reads it before it returns.
    slidingTime = 0;
    Func_MenuOpen();
    slidingTime = time;
}

void Frax_SlidingMenuUI::Func_MenuCloseRightNow() {
    const float time = slidingTime;
    slidingTime = 0;
    Func_MenuClose();
    slidingTime = time;
}

void Frax_SlidingMenuUI::Func_ShowButton() {
    if (slidingState != SLIDING_STATE::Open) openButton->node().show();
    if (slidingState != SLIDING_STATE::Close) closeButton->node().show();
}

void Frax_SlidingMenuUI::Func_HideButton() {
    openButton->node().hide();
    closeButton->node().hide();
}

}  // namespace vq::app::program_kit
