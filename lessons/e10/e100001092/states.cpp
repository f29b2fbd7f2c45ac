/*
 * Declares the lesson's states. Only the mission has code of its own: it places the scale, shows
 * the first panels and hands over to the canvas's steps.
 */
#include "lessons/e10/e100001092/models.h"
#include "lessons/e10/e100001092/ui_canvas.h"

namespace vq::app::e100001092 {

class INTRO : public IntroState<ContentStates> {};

class MARKER : public MarkerState<ContentStates::MISSION_SPRING_SCALE> {};

/// Opens the mission, whose steps the canvas then runs.
class MISSION_SPRING_SCALE : public state_machine::Quorra::StateBase<ContentStates> {
    void Enter() override {
        logState("MISSION_SPRING_SCALE");
        models().Obj_SpringScale->setLocalPosition({18, -188, 383.6f});
        show(ui().UI_Detail_Spring_1, ui().UI_MenuSpring1);
        ui().SetDefaultButton(true);
        show(ui().Magnify_Spring_Img);
        // Step_Start waits for the narration, unless a touch on the glass starts it sooner through
        // OnClick_Spring_Glass.
        narrate("Sound_NA_Start_Spring", [] {
            hide(ui().UI_Detail_Spring_1);
            ui().goToStep(SpringStep::Step_Start);
        });
    }

    void Exit() override { hide(ui().UI_MenuSpring1); }
};

VQ_STATES(INTRO, MARKER, MISSION_SPRING_SCALE)

}  // namespace vq::app::e100001092
