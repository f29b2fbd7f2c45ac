#pragma once

#include "frameworks/state_lesson/image_tracking.h"
#include "frameworks/state_lesson/lesson_main.h"
#include "frameworks/state_lesson/sound_manager.h"
#include "frameworks/state_lesson/timer.h"
#include "frameworks/state_lesson/ui_canvas.h"

namespace vq::app::state_lesson {

/// Writes the line with which a state announces itself.
void logState(StringView name);

/// What the two opening states do, whatever the lesson's enumeration.
namespace opening {
void enterIntro();
void exitIntro();
void enterMarker(const String& narration, Callback<String> found, Callback<String> lost);
void hideMarkerGuide();
}  // namespace opening

/// Shows the title, and the start button a second later.
template <class States>
class IntroState : public state_machine::Quorra::StateBase<States> {
public:
    void Enter() override { opening::enterIntro(); }
    void Exit() override { opening::exitIntro(); }
};

/// Asks for the marker, and leads to `firstStep` when it is found. Its callbacks stay set after it is left.
template <auto firstStep>
class MarkerState : public state_machine::Quorra::StateBase<decltype(firstStep)> {
public:
    void Enter() override {
        opening::enterMarker(narration(), {this, &MarkerState::OnMarkerTracked}, {this, &MarkerState::OnMarkerTLost});
    }
    void Exit() override { opening::hideMarkerGuide(); }

protected:
    virtual String narration() const { return "Sound_NA_AR"; }

    virtual void OnMarkerTracked(String /*name*/) {
        if (Models::Instance()->isStartMission) return;
        opening::hideMarkerGuide();
        this->Machine()->ChangeState(firstStep);
    }
    virtual void OnMarkerTLost(String /*name*/) { opening::hideMarkerGuide(); }
};

/// The opening of the lessons whose marker only opens them, whose canvas hides its own panels (`HideStateUI`) and
/// whose models set themselves up for the state that is entered (`LoadModel`): the title, with no tracker running.
template <class States, class Canvas, class Stage>
class ResettingIntroState : public state_machine::Quorra::StateBase<States> {
public:
    void Enter() override {
        logState("INTRO");
        Stage::Instance()->StopTacking();
        const auto canvas = Canvas::Instance();
        canvas->HideStateUI();
        canvas->UI_Title->show();
        startTimer(1, [] { Canvas::Instance()->Btn_Start->node().show(); });
        canvas->UI_Marker->hide();
    }
    void Exit() override {
        SoundManager::Instance()->StopSound();
        Canvas::Instance()->UI_Title->hide();
    }
};

/// Its marker state: the guide, and the tracker while it lasts; the models' `OnTacking` leads on.
template <class States, class Canvas, class Stage>
class ResettingMarkerState : public state_machine::Quorra::StateBase<States> {
public:
    void Enter() override {
        logInfo("*** [ State ] MARKER{0}", Camera::main()->node().position());
        const auto canvas = Canvas::Instance();
        canvas->HideStateUI();
        Stage::Instance()->LoadModel();
        narrate("Sound_NA_AR");
        canvas->HideStateUI();
        canvas->SetDefaultButton(false);
        canvas->UI_Marker->show();
        Stage::Instance()->StarTacking();
        canvas->Btn_Prev->node().hide();
    }
    void Exit() override {
        SoundManager::Instance()->StopSound();
        Stage::Instance()->StopTacking();
    }
};

}  // namespace vq::app::state_lesson
