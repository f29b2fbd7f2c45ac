#pragma once

#include "frameworks/state_lesson/image_tracking.h"
#include "frameworks/state_lesson/lesson_main.h"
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

}  // namespace vq::app::state_lesson
