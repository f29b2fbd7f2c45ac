/*
 * Defines what the lesson sets up and tears down as it moves between its states. Entering a state
 * prepares the canvas, narration and tracking through ui() and models(), and leaving one silences
 * its sound. Mission 1 lets tracking begin only in the narration's callback, and mission 2 takes
 * its behaviour from the shared quiz state template.
 */
#include "lessons/e14/e142001086/ui_canvas.h"

namespace vq::app::e142001086 {

using State = state_machine::Quorra::StateBase<ContentStates>;

namespace {

void stopSound() { SoundManager::Instance()->StopSound(); }

}  // namespace

class INTRO : public State {
    void Enter() override {
        opening::enterIntro();
        models().StopTacking();
    }
    void Exit() override { stopSound(); }
};

class MENU : public State {
    void Enter() override {
        logState("MENU");
        models().StopTacking();
        ui().ShowDefaultButtons();
        ui().Btn_Prev->node().hide();
        ui().UI_Menu->show();
    }
    void Exit() override {
        stopSound();
        ui().UI_Menu->hide();
    }
};

class MISSION_1 : public State {
    void Enter() override {
        logState("MISSION_1");
        ui().ShowDefaultButtons();
        ui().Img_Title->show();
        Ar::setSimultaneousTargets(4);
        // Must be back at Setting before tracking starts: after an earlier visit it may still be
        // Animation, and OnTacking would then ignore the cards.
        models().CurrentMissionIdx_1 = Models::MISSION_1::Setting;
        ui().SetMissionDes(MissionDes::Mission_1);
        narrate("Sound_NA_Start_Mission_1", [] {
            ui().UI_MissionDes->hide();
            models().StarTacking();
        });
    }
    void Exit() override {
        stopSound();
        models().StopTacking();
        // The shadow play's hand and shapes leave with their cards, which the quiz finds again once it tracks them.
        ImageTrackControl::Instance()->forgetMarkers();
    }
};

class MISSION_2 : public ShadowQuizState<ContentStates::MISSION_2, &MissionDes::Mission_2, &UI_Canvas::UI_Mission2> {};

VQ_STATES(INTRO, MENU, MISSION_1, MISSION_2)

}  // namespace vq::app::e142001086
