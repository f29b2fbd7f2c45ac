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
    }
};

class MISSION_2 : public State {
    void Enter() override {
        logState("MISSION_2");
        models().quiz->restart();
        ui().ShowDefaultButtons();
        Ar::setSimultaneousTargets(3);
        ui().SetMissionDes(MissionDes::Mission_2);
        narrate("Sound_NA_Start_Mission_2", [] {
            ui().UI_MissionDes->hide();
            ui().UI_Mission2->show();
            models().StarTacking();
        });
    }
    void Exit() override {
        stopSound();
        ui().UI_Mission2->hide();
        models().StopTacking();
        hide(models().quiz->successMarks);
    }
};

VQ_STATES(INTRO, MENU, MISSION_1, MISSION_2)

}  // namespace vq::app::e142001086
