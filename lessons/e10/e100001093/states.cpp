/*
 * Runs the lesson's steps: a state sets out its panels and instruments on Enter, opens up what the
 * pupil may do from the callbacks of tell, and clears up on Exit. The states keep no data of their
 * own and work on models() and ui(). Those also end the steps: UI_Canvas moves on from
 * ALCOHOL_SETUP and ALCOHOL_PROBLEM, Models from ALCOHOL_METHOD_USE and ALCOHOL_THERMOMETRY. One
 * step's Exit has to run before the next one's Enter, since UI_Menu_Alcohol_2 is hidden by the
 * first and shown again by the second between the dragging and the reading.
 */
#include "lessons/e10/e100001093/models.h"
#include "lessons/e10/e100001093/ui_canvas.h"

namespace vq::app::e100001093 {

using State = state_machine::Quorra::StateBase<ContentStates>;

class INTRO : public IntroState<ContentStates> {};

class MARKER : public MarkerState<ContentStates::ALCOHOL_SETUP> {
    String narration() const override { return "Sound_NA_Start_Alcohol_Temperature"; }

    void Enter() override {
        MarkerState::Enter();
        // Comes after the base's Enter, so that this setting has the last word.
        ui().SetDefaultButton(false);
    }
};

/// The names of the thermometer's parts.
class ALCOHOL_SETUP : public State {
    void Enter() override {
        logState("ALCOHOL_SETUP");
        hide(models().Obj_Alcohol_Dai);
        // Both instruments go back to where their drags begin, as a restart finds them where the
        // last run left them.
        putBack(models().Obj_Alcohol_Thermometer, {6.05f, -7.49f, 30.17f});
        putBack(models().Obj_Beaker, {8.89f, -6.84f, 28.53f});
        hide(models().Obj_Alcohol_Thermometer, ui().UI_Menu_Alcohol_2);
        show(ui().UI_Menu_Alcohol_1, ui().UI_Detail_Alcohol_2, ui().Alcochol_Img);
        ui().SetDefaultButton(true);
        tell(2, [] {
            hide(ui().UI_Detail_Alcohol_2);
            show(ui().Btn_Alcohol_Menu_1);
            // The name buttons take clicks only from here on, after narration 2.
            ui().Btn_Menu_Interactable(true);
        });
    }

    void Exit() override {
        // The detail panel is hidden here too, because the step can be left before the callback of
        // tell(2) has hidden it.
        hide(ui().UI_Menu_Alcohol_1, ui().Btn_Alcohol_Menu_1, ui().Alcochol_Img, ui().UI_Detail_Alcohol_2);
        ImageTrackControl::Instance()->StopTacking();
        SoundManager::Instance()->StopSound();
        // Without this, the clicks of the last visit would still count, and the first click of the
        // next one could end the step.
        ui().ReSet_Btn_Menu1();
    }

    static void putBack(Ref<Node> object, Vec3 position) {
        object->setLocalPosition(position);
        // Models takes the state Stop for a landing, so a Stop left from an earlier run would
        // count as one before the pupil has dragged anything.
        object->get<ObjectMouseMove>()->objState = ObjectMouseMove::Obj_State::None;
    }
};

/// The pupil drags thermometer and beaker into place; the models notice when they land.
class ALCOHOL_METHOD_USE : public State {
    void Enter() override {
        logState("ALCOHOL_METHOD_USE");
        show(ui().UI_Menu_Alcohol_2, models().Obj_Alcohol_Dai, ui().UI_Detail_Alcohol_3);
        hide(models().Alcohol_Collider, models().Beaker_Collider);
        // Cleared on each entry, or a repeated run would pass over both landings and never leave
        // this step.
        models().Obj_Alcohol_Thermometer_isEnter = false;
        models().Obj_Beaker_isEnter = false;
        tell(3, [] {
            hide(ui().UI_Detail_Alcohol_3);
            // The thermometer, its target and its arrow appear together, after narration 3. The
            // beaker follows only from Models, once the thermometer hangs.
            show(models().Alcohol_Collider, models().Obj_Alcohol_Thermometer, ui().Arrow_Alcohol);
            models().Obj_Alcohol_Glass->SetButtonEnable(true);
            models().Obj_Alcohol_Glass->RunGlow();
        });
    }

    void Exit() override {
        hide(ui().UI_Menu_Alcohol_2, ui().UI_Detail_Alcohol_3, ui().UI_Warning_Alchohl_3, ui().Arrow_Alcohol,
             ui().Arrow_Beaker);
        hide(models().Alcohol_Collider, models().Beaker_Collider);
        ui().SetDefaultButton(false);
    }
};

/// The column rises and is read.
class ALCOHOL_THERMOMETRY : public State {
    void Enter() override {
        show(ui().UI_Detail_Alcohol_5, ui().UI_Warning_Alchohl_4, ui().UI_Alchohl_ZoomImg, ui().UI_Menu_Alcohol_2);
        tell(7, [] {
            hide(ui().UI_Detail_Alcohol_5);
            // Only a request: Models::update starts the rise on its next run in this state, and
            // clearAway can still withdraw it.
            models().control_Start = true;
        });
        logState("ALCOHOL_THERMOMETRY");
    }

    void Exit() override {
        // UI_Menu_Alcohol_2 is left standing, as the eye question keeps it; BEAKER_PROBLEM hides
        // it on Enter.
        hide(ui().UI_Eye_img, ui().UI_Warning_Alchohl_4, ui().UI_Reddot_img, ui().UI_Alchohl_ZoomImg);
        ui().SetDefaultButton(false);
    }
};

/// Where must the eye be?
class ALCOHOL_PROBLEM : public State {
    void Enter() override {
        // These panels were put up by Models::showReading and stay through narration 9, up to this
        // Enter.
        hide(ui().UI_Account_1, ui().UI_Account_2, ui().UI_Alchohl_ZoomImg, ui().UI_Detail_Alcohol_6);
        show(ui().UI_Detail_Alcohol_7_1);
        // The eyes must be hidden and dead to clicks before offerEyesFrom brings them back one at
        // a time.
        withdrawEyes();
        logState("ALCOHOL_PROBLEM");
        tell(10, [] {
            show(ui().UI_Alchohl_ZoomImg);
            hide(ui().UI_Detail_Alcohol_7_1);
            tell(12, [] {
                show(ui().Btn_Alcohol_Menu_2, ui().UI_Detail_Alcohol_7_2);
                offerEyesFrom(0);
            });
        });
    }

    void Exit() override {
        hide(ui().UI_Detail_Alcohol_7_1, ui().UI_Detail_Alcohol_7_2, ui().UI_Alchohl_ZoomImg, ui().Btn_Alcohol_Menu_2);
        withdrawEyes();
        ui().SetDefaultButton(false);
    }

    /// One every two seconds; then they may be chosen.
    static void offerEyesFrom(int index) {
        // Calls itself through the timer: eyes 0, 1 and 2 appear at 0, 2 and 4 seconds, and at 6
        // seconds index 3 is past the list, so the code below lets the pupil choose.
        if (ui().eyes().hasIndex(index)) {
            show(ui().eyes()[index]);
            return startTimer(2, [index] { offerEyesFrom(index + 1); });
        }
        ui().Eye_Btn_Interactable(true);
        ui().glowEyes(true);
        hide(ui().UI_Detail_Alcohol_7_2);
    }

    static void withdrawEyes() {
        hide(ui().eyes());
        ui().Eye_Btn_Interactable(false);
    }
};

/// Two beakers are measured.
class BEAKER_PROBLEM : public State {
    void Enter() override {
        hide(ui().Btn_Alcohol_Menu_2, ui().UI_Menu_Alcohol_2, models().Obj_Beaker);
        show(ui().Btn_Alcohol_Menu_3, ui().Btn_Beaker_1, ui().Btn_Beaker_2, ui().UI_Menu_Alcohol_3);
        // Turns off beakers and answers alike until narration 15 is over; then the beakers alone
        // are enabled, as an answer makes sense only after a measurement.
        ui().Beaker_Btn_Interactable(false);
        tell(15, [] {
            disable(ui().Btn_Beaker_Answer1, ui().Btn_Beaker_Answer2);
            enable(ui().Btn_Beaker_1, ui().Btn_Beaker_2);
            show(ui().UI_Alchohl_ZoomImg);
        });
        // Set directly and at once, without a tween, while the narration still plays. The quiz's
        // later moves go through moveColumn.
        models().Obj_Alcohol_Control->setLocalPosition({0, 0.006289f, 0});
    }

    void Exit() override {
        hide(ui().Btn_Alcohol_Menu_3, ui().UI_Menu_Alcohol_3, ui().UI_Alchohl_ZoomImg, models().Obj_Beaker,
             ui().ReStartMenu);
        hide(ui().Btn_Beaker_1, ui().Btn_Beaker_2);
        ui().SetDefaultButton(false);
        // If isAnswered outlived the step, the first right answer of a repeat would find the other
        // beaker done as well and bring up the ending straight away.
        ui().Beaker_Click_ReSet();
    }
};

VQ_STATES(INTRO, MARKER, ALCOHOL_SETUP, ALCOHOL_METHOD_USE, ALCOHOL_THERMOMETRY, ALCOHOL_PROBLEM, BEAKER_PROBLEM)

}  // namespace vq::app::e100001093
