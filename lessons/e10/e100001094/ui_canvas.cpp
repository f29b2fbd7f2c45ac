/*
 * Connects the two restart buttons on waking, and tints the three colour indicators in every frame
 * from the Mix flags.
 */
#include "lessons/e10/e100001094/ui_canvas.h"

namespace vq::app::e100001094 {

void UI_Canvas::wake() {
    state_lesson::UI_Canvas::wake();
    InitMenuButton();
}

// Adds listeners, so it is meant to run once.
void UI_Canvas::InitMenuButton() {
    const auto restartFrom = [this](ContentStates state) {
        playClick();
        changeState(state);
        hide(ReStartMenu);
    };
    Btn_ReStart->onClick.add([=] { restartFrom(ContentStates::MIXCOLOR); });
    Btn_First->onClick.add([=] { restartFrom(ContentStates::HOWTOUSE); });
}

void UI_Canvas::update() {
    // A blinking indicator's alpha follows twice the pulse, while the others keep a steady 0.5.
    const auto tint = [](bool blinks) { return Color::white.withAlpha(blinks ? 2 * glowPulse() : 0.5f); };
    UI_Orange_Img->color = tint(Mix_Orange_Color);
    UI_Purple_Img->color = tint(Mix_Purple_Color);
    UI_Green_Img->color = tint(Mix_Green_Color);
}

}  // namespace vq::app::e100001094
