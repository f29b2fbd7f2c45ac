/*
 * Connects the menu buttons to mission changes and shows the mission text for the states. Going
 * back clears the quiz through models() before mission 1 is entered.
 */
#include "lessons/e14/e142001086/ui_canvas.h"

namespace vq::app::e142001086 {

void UI_Canvas::wake() {
    state_lesson::UI_Canvas::wake();
    for (const auto& [button, state] :
         {std::pair{Btn_Mission1, ContentStates::MISSION_1}, std::pair{Btn_Mission2, ContentStates::MISSION_2}}) {
        // Captures the state by value, because the loop's pair is gone by the time of a click.
        button->onClick.add([state] {
            playClick();
            changeState(state);
        });
    }
}

void UI_Canvas::OnClickPrev() {
    hide(Btn_Prev, UI_MissionDes);
    models().ResetMission();
    changeState(ContentStates::MISSION_1);
}

void UI_Canvas::SetMissionDes(const String& des) {
    UI_MissionDes->show();
    Txt_MissionDes->setText(des);
}

}  // namespace vq::app::e142001086
