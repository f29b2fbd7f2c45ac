/*
 * Sets what three states do on entering and leaving. The intro and marker states let their base
 * act first and then add their own steps, while HANYANG brings up the map and, through nested
 * narrations, hands over to the icons and the first site.
 */
#include "lessons/e15/e152002107/ui_canvas.h"

namespace vq::app::e152002107 {

using State = state_machine::Quorra::StateBase<ContentStates>;

class INTRO : public IntroState<ContentStates> {
    void Exit() override {
        IntroState::Exit();
        ui().UI_Title->hide();
    }
};

class MARKER : public MarkerState<ContentStates::HANYANG> {
    String narration() const override { return "Sound_NA_Marker"; }
    void Enter() override {
        MarkerState::Enter();
        models().isStartMission = false;
        ui().SetDefaultButton(false);
    }
    void Exit() override {
        MarkerState::Exit();
        ImageTrackControl::Instance()->StopTacking();
        SoundManager::Instance()->StopSound();
    }
};

class HANYANG : public State {
    void Enter() override {
        logState("HANYANG");
        ui().UI_Marker->hide();
        models().Map->show();
        ui().SetDefaultButton(true);
        // Icons, points and labels wait for the main narration to end; the palace opens only after
        // the second one, so touches follow the telling.
        narrate("Sound_NA_Main", [] {
            show(ui().UI_IconMenu, models().Icon_Menu);
            models().SetIconActive(true);
            models().SetPointActive(true);
            ui().SetIconTxtActive(true);
            narrate("Sound_NA_Gyeongbokgung", [] { models().OpenSite(SITE::Gyeongbokgung); });
        });
    }
    void Exit() override { hide(ui().UI_IconMenu, ui().UI_MoonInfo); }
};

VQ_STATES(INTRO, MARKER, HANYANG)

}  // namespace vq::app::e152002107
