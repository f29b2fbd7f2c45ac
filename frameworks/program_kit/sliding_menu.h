#pragma once

#include "engine/engine.h"

namespace vq::app::program_kit {

/// A menu panel that slides in from the edge of the screen where its frame sits, and out again, with an open and a
/// close button that swap as it moves. A slide always moves at the speed of a full slide in `slidingTime`, also when
/// it reverses one under way. While it slides the panel takes no touches, as nothing on it can be aimed at until it
/// rests.
class Frax_SlidingMenuUI : public Component {
public:
    enum class SLIDING_DIRECTION { Horizontal, Vertical };
    enum class SLIDING_STATE { Open, Close };

    Ref<UiRect> slidingMenu;        ///< its minimum anchor tells the side of the screen
    Ref<UiRect> slidingBackground;  ///< open at 0 on the axis; travels its own size
    Ref<UiRect> openButton, closeButton;
    SLIDING_DIRECTION slidingDirection = SLIDING_DIRECTION::Horizontal;
    SLIDING_STATE slidingState = SLIDING_STATE::Open;  ///< set when a slide starts
    float slidingTime = 0.5f;                          ///< seconds of a slide over the whole size
    Event<> menuCloseEvent, menuOpenEvent;             ///< when a slide completes
    Tween slidingSeq;
    bool isSliding = false;

    void Func_MenuOpen() { slide(SLIDING_STATE::Open); }
    void Func_MenuClose() { slide(SLIDING_STATE::Close); }
    void Func_MenuOpenRightNow();
    void Func_MenuCloseRightNow();
    void Func_ShowButton();
    void Func_HideButton();

private:
    void slide(SLIDING_STATE to);
    void holdTouches(bool hold);

    bool holdsTouches_ = false;
    std::pair<bool, bool> touches_;  ///< the panel's own interactable and blocksRaycasts, while a slide holds them

    VQ_EXPOSE(Frax_SlidingMenuUI, slidingMenu, slidingBackground, openButton, closeButton, slidingDirection,
              slidingState, slidingTime, menuCloseEvent, menuOpenEvent, Func_MenuOpen, Func_MenuClose,
              Func_MenuOpenRightNow, Func_MenuCloseRightNow, Func_ShowButton, Func_HideButton)
};

}  // namespace vq::app::program_kit
