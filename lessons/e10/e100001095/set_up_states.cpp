/*
 * Leads from the introduction and the marker through three steps that set the meter up: lay it on
 * the ground, turn it to the shadow, slide protractor and thread to the tip. Each step opens with
 * an instruction, gives the pupil control when a narration ends, polls in Update until a threshold
 * is passed, then snaps the part into place and moves on after a delay. Flags let each success run
 * only once, and the shared Exit stops the sound and hides the panels.
 */
#include "lessons/e10/e100001095/contents_des.h"
#include "lessons/e10/e100001095/models.h"
#include "lessons/e10/e100001095/ui_canvas.h"

namespace vq::app::e100001095 {

class INTRO : public IntroState<ContentStates> {
    void Enter() override {
        ImageTrackControl::Instance()->StopTacking();
        hide(models().Obj_SunProtractor);
        IntroState::Enter();
    }
};

class MARKER : public MarkerState<ContentStates::MISSION_MOVE> {
    void OnMarkerTracked(String) override {
        // exchange returns the old value, so the first sighting passes and later ones stop here
        // instead of asking for the change of state again.
        if (std::exchange(isStart, true)) return;
        logState("MARKER OnMarkerTracked");
        hide(models().ImageTargets);
        Machine()->ChangeState(ContentStates::MISSION_MOVE);
    }
    // Empty, so that losing the marker changes nothing here: one sighting is enough.
    void OnMarkerTLost(String) override {}

    void Exit() override {
        ImageTrackControl::Instance()->StopTacking();
        SoundManager::Instance()->StopSound();
        MarkerState::Exit();
    }

    bool isStart = false;
};

/// What the three steps that set the meter up have in common.
class SetUpState : public State {
protected:
    static Node& meter() { return *models().Obj_SunProtractor; }

    static void open(StringView name, const String& instruction) {
        logState(name);
        show(models().Obj_Plane, meter());
        ui().SetDefaultButton(true);
        ui().instruct(instruction);
    }

    // The steps that override this call it first and then take back the tool they gave the pupil,
    // which also covers leaving before the goal is reached.
    void Exit() override {
        SoundManager::Instance()->StopSound();
        hide(ui().UI_Des_Step, ui().UI_Des_Mission, ui().UI_Warnning);
    }

    void changeLater(ContentStates next) {
        startTimer(3, [this, next] { Machine()->ChangeState(next); });
    }
};

/// The meter is set down on flat ground.
class MISSION_MOVE : public SetUpState {
    void Enter() override {
        open("MISSION_MOVE", ContentsDes::Des_Mission_1);
        narrate("Sound_NA_Step_1", [this] {
            meter().get<ObjectDrag_Move>()->SetDragEnable(true);
            isMove = true;
        });
    }

    void Update() override {
        // The goal is approached from positive z, and the tween below takes back any overshoot.
        if (!isMove || meter().localPosition().z > 0) return;
        isMove = false;
        playEffect("Sound_EF_Success");
        // Dragging ends before the tweens start, so that finger and tween do not both move the
        // meter.
        meter().get<ObjectDrag_Move>()->SetDragEnable(false);
        hide(ui().UI_Des_Mission);
        tween::moveLocal(meter(), meter().localPosition().withZ(0), 0.1f);
        // -95 is the same heading as 265, five degrees short of the 270 that MISSION_ROTATE waits
        // for.
        tween::rotateLocal(meter(), {0, -95, 0}, 0.1f);
        ui().warn(ContentsDes::Des_Warnning_1);
        changeLater(ContentStates::MISSION_ROTATE);
    }

    void Exit() override {
        SetUpState::Exit();
        meter().get<ObjectDrag_Move>()->SetDragEnable(false);
    }

    bool isMove = false;
};

/// It is turned until the shadow runs along its scale.
class MISSION_ROTATE : public SetUpState {
    static void setTurnable(bool on) { meter().get<TovinDragRotate>()->yFlag = on; }

    void Enter() override {
        open("MISSION_ROTATE", ContentsDes::Des_Mission_2);
        narrate("Sound_NA_Step_2", [] {
            hide(ui().UI_Des_Mission);
            setTurnable(true);
        });
        // Set at once rather than in the callback: the meter arrives at a heading below the limit,
        // so Update waits until it has been turned.
        isRotate = true;
    }

    void Update() override {
        if (!isRotate || meter().localEuler().y < 270) return;
        isRotate = false;
        playEffect("Sound_EF_Success");
        // Sets the exact heading, as the last frame of a turn may have gone past it, to 274 for
        // instance.
        meter().setLocalEuler({0, 270, 0});
        setTurnable(false);
        ui().instruct(ContentsDes::Des_Mission_3);
        show(ui().UI_SunArrow);
        narrate("Sound_NA_Step_3", [this] {
            hide(ui().UI_Des_Mission, ui().UI_SunArrow);
            changeLater(ContentStates::MISSION_USE);
        });
    }

    void Exit() override {
        SetUpState::Exit();
        setTurnable(false);
    }

    bool isRotate = false;
};

/// Protractor and thread are slid to the shadow's tip.
class MISSION_USE : public SetUpState {
    void Enter() override {
        open("MISSION_USE", ContentsDes::Des_Mission_4);
        show(models().Obj_SunAnglrator);
        narrate("Sound_NA_Step_4", [this] {
            hide(ui().UI_Des_Mission);
            models().protractor().setFree(true);
            isStepAngle = true;
            models().RunAngleGlow();
        });
    }

    void Update() override {
        if (isStepAngle && models().protractor().settleAt(0.415f)) {
            isStepAngle = false;
            playEffect("Sound_EF_Success");
            startTimer(3, {this, &MISSION_USE::offerThread});
        }
        if (isStepLine && models().threadEnd().settleAt(-0.00337f)) {
            isStepLine = false;
            playEffect("Sound_EF_Success");
            ui().warn(ContentsDes::Des_Warnning_2);
            changeLater(ContentStates::MISSION_QUIZ);
        }
    }

    // Runs three seconds after the protractor settles; the thread's end becomes draggable only
    // when this second narration is over.
    void offerThread() {
        show(models().Obj_SunLine, models().Obj_SunLineRig);
        ui().instruct(ContentsDes::Des_Mission_5);
        narrate("Sound_NA_Step_5", [this] {
            hide(ui().UI_Des_Mission);
            models().threadEnd().setFree(true);
            isStepLine = true;
            models().RunLineGlow();
        });
    }

    void Exit() override {
        SetUpState::Exit();
        models().protractor().setFree(false);
        hide(ui().UI_Contents);
    }

    bool isStepAngle = false, isStepLine = false;
};

VQ_STATES(INTRO, MARKER, MISSION_MOVE, MISSION_ROTATE, MISSION_USE)

}  // namespace vq::app::e100001095
