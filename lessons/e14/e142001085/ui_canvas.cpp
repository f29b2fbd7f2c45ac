/*
 * Wires the lesson's buttons to its states. The mission buttons each enter a state, Btn_Next moves
 * mission one on a step, and Btn_Complete and the back button reset progress and return to the
 * menu.
 */
#include "lessons/e14/e142001085/ui_canvas.h"

namespace vq::app::e142001085 {

void UI_Canvas::wake() {
    state_lesson::UI_Canvas::wake();
    InitMenuButton();
}

void UI_Canvas::InitMenuButton() {
    Btn_Complete->onClick.add([this] {
        logInfo("*** [BTN] Btn_Complete");
        playEffect("Sound_EF_Complete");
        Btn_Complete->node().hide();
        models().ResetMission();
        changeState(ContentStates::MENU);
    });
    Btn_Next->onClick.add([this] {
        logInfo("*** [BTN] Btn_Next : " + enumName(Main::Instance()->StateMachine()->CurrentState()));
        playClick();
        Btn_Next->node().hide();
        // Cards stay untracked while the next instruction shows; the timer in NextStep starts
        // tracking again.
        models().StopTacking();
        if (isInState(ContentStates::MISSION_1)) models().NextStep();
    });
    const std::pair<Ref<Button>, ContentStates> missions[] = {{Btn_Mission1, ContentStates::MISSION_1},
                                                              {Btn_Mission2, ContentStates::MISSION_2},
                                                              {Btn_Mission3, ContentStates::MISSION_3}};
    for (const auto& [button, state] : missions) {
        button->onClick.add([state] {
            playClick();
            // MISSION_3 has the value 4 and MISSION_1 the value 2, so the third button logs 4 - 2
            // + 1 = 3.
            logInfo("*** [BTN] Btn_Mission{0}", int(state) - int(ContentStates::MISSION_1) + 1);
            changeState(state);
        });
    }
}

void UI_Canvas::OnClickPrev() {
    hide(Btn_Prev, UI_MissionDes, Btn_Next);
    models().StopTacking();
    models().ResetMission();
    models().ResetMission3();
    changeState(ContentStates::MENU);
}

// Leaves the panel showing, so whoever sets a text also has to see that it is hidden later.
void UI_Canvas::SetMissionDes(const String& des) {
    UI_MissionDes->show();
    Txt_MissionDes->setText(des);
}

}  // namespace vq::app::e142001085
