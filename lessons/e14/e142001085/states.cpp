#include "lessons/e14/e142001085/ui_canvas.h"

namespace vq::app::e142001085 {

using State = state_machine::Quorra::StateBase<ContentStates>;

namespace {

void stopSound() { SoundManager::Instance()->StopSound(); }

/// Shows the step's text while its narration plays, and tracks the cards once it has ended.
void beginMission(const String& text, const char* narration) {
    ui().ShowDefaultButtons();
    ui().SetMissionDes(text);
    models().StopTacking();
    narrate(narration, [] {
        models().StarTacking();
        ui().UI_MissionDes->hide();
    });
}

}  // namespace

class INTRO : public State {
    void Enter() override { opening::enterIntro(); }
    void Exit() override { stopSound(); }
};

class MENU : public State {
    void Enter() override {
        logState("MENU");
        models().StopTacking();
        // The mission's objects leave with their cards, and come back when the next mission finds them anew.
        state_lesson::ImageTrackControl::Instance()->forgetMarkers();
        show(ui().UI_Menu, ui().Btn_Exit, ui().Btn_Capture);
    }
    void Exit() override {
        stopSound();
        ui().UI_Menu->hide();
    }
};

class MISSION_1 : public State {
    void Enter() override {
        logState("MISSION_1");
        models().CurrentMissionIdx1 = Models::MISSION_IDX_1::Ball;
        beginMission(MissionDes::Ball, "Sound_NA_Start_Mission_Ball_1");
    }
    void Exit() override {
        stopSound();
        models().StopTacking();
    }
};

class MISSION_2 : public State {
    void Enter() override {
        logState("MISSION_2");
        beginMission(MissionDes::Shadow_Distance, "Sound_NA_Start_Mission_Ball_1");
    }
    void Update() override { models().GetMarkerDistance(); }
    void Exit() override {
        stopSound();
        models().StopTacking();
    }
};

class MISSION_3 : public ShadowQuizState<ContentStates::MISSION_3, &MissionDes::Mission_3, &UI_Canvas::UI_Mission3> {};

VQ_STATES(INTRO, MENU, MISSION_1, MISSION_2, MISSION_3)

}  // namespace vq::app::e142001085
