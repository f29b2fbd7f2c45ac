/*
 * Leads through the use of one dropper as a chain of taps, narrations and movements. Each tap
 * handler first turns its own target off, so a second tap can't start the step again, and a
 * narration's end offers the hand with the next handler. After the last tap returnWater() follows
 * by itself, and the end of its narration changes the state to MIXCOLOR. stopPractice() then cuts
 * off what is still moving.
 */
#include "lessons/e10/e100001094/models.h"
#include "lessons/e10/e100001094/ui_canvas.h"

namespace vq::app::e100001094 {

namespace {

// The hand's local y with the tip clear of the beaker, and in the water.
constexpr float raisedY = -0.17f;
constexpr float loweredY = -0.533f;

}  // namespace

void Models::offerHand(Handler handler) {
    Obj_Hand_Touch->AddClickListener({this, handler});
    Set_ObjectTouch(Obj_Hand_Touch, true);
}

void Models::squeeze(bool on) {
    for (const auto object : {Obj_Hand, Obj_Step1_Spuit}) animate(object, on ? "Push" : "Off");
}

// The hand takes hold.
void Models::OnClick_Spuit_Rubber_Step1() {
    Set_ObjectTouch(Obj_Spuit_Rubber, false);
    playClick();
    show(ui().UI_Detail_Spuit2);
    animate(Obj_Hand, "Hold");
    tell("2", [this] {
        hide(ui().UI_Detail_Spuit2);
        show(ui().UI_Detail_Spuit3);
        tell("3_1", [this] { offerHand(&Models::OnClick_Hand_Step1); });
    });
}

// It squeezes the bulb and dips the tip.
void Models::OnClick_Hand_Step1() {
    Set_ObjectTouch(Obj_Hand_Touch, false);
    playClick();
    squeeze(true);
    // The caution comes up 2.5 s into the narration. If the narration ends sooner, the wait(4)
    // below cancels it, so it can't appear after it was hidden.
    waitForHint(2.5f, [] { show(ui().UI_Warning_Spuit1); });
    tell("3_2", [this] {
        hide(ui().UI_Detail_Spuit3, ui().UI_Warning_Spuit1);
        show(ui().UI_Detail_Spuit4);
        // The beaker appears once the tip is up, and about 3 s later the hand dips into it.
        tween::moveLocalY(Obj_Hand, raisedY, 1).onComplete([this] { show(Obj_Step1_Beaker); });
        wait(4, [this] { tween::moveLocalY(Obj_Hand, loweredY, 1); });
        tell("4", [this] {
            offerHand(&Models::OnClick_Hand_Step2);
            hide(ui().UI_Detail_Spuit4);
        });
    });
}

// It lets the water rise, and lifts the dropper out.
void Models::OnClick_Hand_Step2() {
    Set_ObjectTouch(Obj_Hand_Touch, false);
    playClick();
    squeeze(false);
    flow(&Models::Spuit_Water_Height, 0.5f, 2).onComplete([this] {
        show(ui().UI_Detail_Spuit5);
        wait(4, [this] {
            tween::moveLocalY(Obj_Hand, raisedY, 1).onComplete([this] {
                hide(Obj_Step1_Beaker);
                tween::moveLocalY(Obj_Hand, loweredY, 1);
            });
        });
        tell("5", [this] {
            hide(ui().UI_Detail_Spuit5);
            show(ui().UI_Detail_Spuit6, Obj_Schale);
            // A tap within 8 s cancels this caution through the wait(1) in OnClick_Hand_Step3().
            // After a later tap it is already up, and that step hides it once the dropper is
            // empty.
            waitForHint(8, [] { show(ui().UI_Warning_Spuit2); });
            tell("6", [this] { offerHand(&Models::OnClick_Hand_Step3); });
        });
    });
}

// It drops the water into the dish.
void Models::OnClick_Hand_Step3() {
    Set_ObjectTouch(Obj_Hand_Touch, false);
    playClick();
    hide(ui().UI_Detail_Spuit6);
    squeeze(true);
    wait(1, [this] {
        flow(&Models::Schale_Water_Height, 1.15f, 2);
        flow(&Models::Spuit_Water_Height, 0, 2).onComplete([this] {
            hide(ui().UI_Warning_Spuit2);
            wait(3, {this, &Models::returnWater});
        });
    });
}

void Models::returnWater() {
    squeeze(false);
    Spuit_Water_Height = 0.5f;
    show(ui().UI_Warning_Spuit3, ui().UI_Detail_Spuit7);
    tell("7", [] {
        hide(ui().UI_Warning_Spuit3);
        changeState(ContentStates::MIXCOLOR);
    });
    Beaker_Water_Height = 1;
    hide(Obj_Schale);
    show(Obj_Step1_Beaker);

    const auto empty = [this] {
        squeeze(true);
        wait(1, [this] {
            flow(&Models::Spuit_Water_Height, 0, 2);
            flow(&Models::Beaker_Water_Height, 1.05f, 2);
        });
    };
    // The movement takes about 9 s: 2 of waiting, 2 turning, 2 moving, 1 squeezing and 2 emptying.
    // It runs beside the narration, whose end may cut it short.
    wait(2, [this, empty] {
        tween::rotateLocal(Obj_Hand, {-23.939f, 85.645f, 0}, 2).onComplete([this, empty] {
            tween::moveLocal(Obj_Hand, {0.29f, loweredY, 3.431f}, 2).onComplete(empty);
        });
    });
}

void Models::stopPractice() {
    Timer::Instance()->Stop();
    // Left set, the flag would make the next wait() stop the timer once more.
    isHintPending_ = false;
    // The hand's moves and the level flows have different targets, so each needs its own kill.
    tween::kill(Obj_Hand);
    tween::kill(this);
    Spuit_Water_Height = 0;
}

}  // namespace vq::app::e100001094
