/*
 * Defines the lesson's states, which set the scene and start a narration on entry and clear up on
 * exit. The taps are handled in Models: returnWater() leads on to MIXCOLOR and the last pour to
 * EXIT, whose menu leads back to MIXCOLOR or HOWTOUSE. Some things stay up on purpose for the
 * following state to hide.
 */
#include "lessons/e10/e100001094/models.h"
#include "lessons/e10/e100001094/ui_canvas.h"

namespace vq::app::e100001094 {

using State = state_machine::Quorra::StateBase<ContentStates>;

class INTRO : public IntroState<ContentStates> {};

class MARKER : public MarkerState<ContentStates::HOWTOUSE> {
    String narration() const override { return "Sound_NA_Start_Spuit"; }

    void Exit() override {
        ImageTrackControl::Instance()->StopTacking();
        SoundManager::Instance()->StopSound();
        MarkerState::Exit();
    }
};

/// The practice with the dropper; the models' handlers lead through its stages.
class HOWTOUSE : public State {
    void Enter() override {
        ui().SetDefaultButton(true);
        show(ui().UI_Menu_Spuit1, ui().UI_Detail_Spuit1);
        models().ReStart();
        hide(models().Obj_Step1_Beaker);
        show(models().Obj_Hand);
        animate(models().Obj_Hand, "Idle");
        animate(models().Obj_Step1_Spuit, "Off");
        // returnWater() leaves the hand tilted and moved aside, so another round has to place it
        // afresh. The y is that of loweredY in the practice.
        models().Obj_Hand->setLocalPosition({-0.113f, -0.533f, 3.431f});
        models().Obj_Hand->setLocalEuler({0, 85.645f, 0});
        tell("1", [] {
            hide(ui().UI_Detail_Spuit1);
            models().Set_ObjectTouch(models().Obj_Spuit_Rubber, true);
        });
    }

    void Exit() override {
        // Without this, a raise still running would show the beaker again on completing.
        models().stopPractice();
        hide(ui().UI_Menu_Spuit1, ui().UI_Detail_Spuit1, models().Obj_Hand, models().Obj_Step1_Beaker,
             ui().ReStartMenu);
        // The practice's cautions go with it, also when the space bar skips ahead while one is up.
        hide(ui().UI_Warning_Spuit1, ui().UI_Warning_Spuit2, ui().UI_Warning_Spuit3);
    }
};

/// Orange, purple and green are mixed, in that order.
class MIXCOLOR : public State {
    void Enter() override {
        // The practice's last step leaves this up, and HOWTOUSE doesn't hide it.
        hide(ui().UI_Detail_Spuit7);
        show(ui().UI_Menu_Spuit2, ui().Btn_Spuit_Menu1, models().mixingBeakers(), ui().UI_Detail_Spuit8);
        // The practice leaves water in this shared level, and the first pour has to rise from 0.
        models().Beaker_Water_Height = 0;
        tell("8", [] {
            show(ui().UI_Warning_Spuit4);
            tell("9_1", [] {
                ui().Mix_Orange_Color = true;
                models().Set_ObjectTouch(models().Obj_Step2_Spuit_Red->get<ObjectTouch>(), true);
                // A hint wait, so that the wait in fill() cancels it when the red dropper is
                // tapped early.
                models().waitForHint(3, [] { hide(ui().UI_Warning_Spuit4); });
            });
            models().rackDroppers();
            hide(ui().UI_Detail_Spuit8);
        });
    }

    // The beakers, droppers and menu stay up through EXIT, which hides them when it is left.
    void Exit() override { hide(ui().UI_Warning_Spuit4); }
};

class EXIT : public State {
    void Enter() override {
        ui().Mix_Orange_Color = ui().Mix_Purple_Color = ui().Mix_Green_Color = false;
        tell("12", [] {
            hide(ui().UI_O_Img);
            show(ui().ReStartMenu);
            // Done as the menu appears, so both of its buttons find the levels reset and the red
            // handler back on the beaker.
            models().ResetMixColor();
        });
    }

    void Exit() override {
        hide(ui().ReStartMenu, ui().UI_Menu_Spuit2, ui().Btn_Spuit_Menu1, models().mixingBeakers());
        hide(models().Obj_Step2_Spuit_Red, models().Obj_Step2_Spuit_Blue, models().Obj_Step2_Spuit_Yellow);
    }
};

VQ_STATES(INTRO, MARKER, HOWTOUSE, MIXCOLOR, EXIT)

}  // namespace vq::app::e100001094
