/*
 * Runs the casting lesson as a chain of states, P08, P10, P11, P12, P13, P14 and P15, whose button
 * leads back to P08. Entering a step resets the models and panels, wires its input and starts the
 * narration; narration callbacks, taps, drags and timers then carry it to the next changeState.
 * Delayed work is wrapped in whileHere and ended at exit. Fields of a state can outlast a visit,
 * so they are reset on entering or leaving.
 */
#include "lessons/e15/e152002106/ui_canvas.h"

namespace vq::app::e152002106 {

using State = state_machine::Quorra::StateBase<ContentStates>;

namespace {

// The object must carry an ObjectTouch, since the result is dereferenced unchecked.
ObjectTouch& touchOf(Ref<Node> object) { return *object->get<ObjectTouch>(); }

}  // namespace

class INTRO : public ResettingIntroState<ContentStates, UI_Canvas, Models> {};
class MARKER : public ResettingMarkerState<ContentStates, UI_Canvas, Models> {};

/// What every casting step does: its starting pose and panel at entry; at its exit the narration stops and the
/// step's delay with it, and its taps are unwired.
class Step : public State {
protected:
    // LoadModel poses by the machine's current state, so this must run once the new state is
    // current. The panel is shown after HideStateUI so that the hiding cannot take it away again.
    void enterStep(StringView name, Ref<Node> panel) {
        logState(name);
        models().LoadModel();
        ui().HideStateUI();
        panel->show();
        ui().SetDefaultButton(true);
    }
    // A step that overrides this must still call it, or its sound, timers and click listeners
    // outlive the step.
    void Exit() override {
        stopSound();
        Timer::Instance()->Stop();
        for (const Ref<Node> object : tappable()) touchOf(object).RemoveClickListener();
    }
    // Objects whose click listeners Exit removes. A step that adds a listener must return that
    // object here, or each visit would add another.
    virtual List<Ref<Node>> tappable() const { return {}; }
};

class P08 : public Step {
    void Enter() override {
        enterStep("P08", ui().UI_p08);
        touchOf(models().p08_Cutter).AddClickListener({this, &P08::OnCutterClickEvent});
        // The cutter, hidden by LoadModel, appears after the first narration and glows after the
        // second.
        narrate("Sound_NA_09_1", [] {
            Models& map = models();
            map.p08_MilapDefault->setLocalRotation(Quat::identity);
            show(map.p08_MilapCuted, map.p08_Cutter);
            play(map.p08_Cutter, "Cutter_Idle");
            narrate("Sound_NA_09_2", [] {
                touchOf(models().p08_Cutter).RunGlow();
                ui().UI_p08_Bottom->show();
            });
        });
    }
    List<Ref<Node>> tappable() const override { return {models().p08_Cutter}; }

public:
    void OnCutterClickEvent(String name) {
        logInfo("OnCutterClickEvent " + name);
        Models& map = models();
        map.p08_Cutter->setLocalPosition(Vec3::zero);
        touchOf(map.p08_Cutter).StopGlow();
        ui().UI_p08_Bottom->hide();
        play(map.p08_Cutter, "Cutter_Cutting");
        play(map.p08_MilapDefault, "Milap_Default_Cuting");
        // The 8 seconds count from the tap, not from the end of the clips, so a longer cutting
        // clip needs a longer delay.
        startTimer(8, whileHere([] { changeState(ContentStates::P10); }));
    }
};

class P10 : public Step {
public:
    // Chooses what a tap does: 0 plays the letters' clip, 1 swaps the wax piece for the branch. It
    // becomes 1 when Sound_NA_10_1 ends, not at the first tap.
    float step = 0;

    void OnCutterClickEvent(String name) {
        logInfo("OnCutterClickEvent " + name);
        Models& map = models();
        touchOf(map.p10_MilapCuted).StopGlow();
        if (step == 0) {
            play(map.p10_MilapCuted, "Cuted_Text_Ani");
            ui().UI_p10_Bottom->node().hide();
            ui().UI_p10_Bottom_1->show();
            narrate("Sound_NA_10_1", [this] {
                step = 1;
                touchOf(models().p10_MilapCuted).RunGlow();
            });
            return;
        }
        map.p10_MilapCuted->hide();
        map.p10_Gaji->show();
        ui().UI_p10_Bottom->node().show();
        ui().UI_p10_Bottom_1->hide();
        ui().UI_p10_Bottom->setText("가지쇠 붙이기");
        narrate("Sound_NA_10_2", [] { changeState(ContentStates::P11); });
    }

private:
    void Enter() override {
        enterStep("P10", ui().UI_p10);
        touchOf(models().p10_MilapCuted).AddClickListener({this, &P10::OnCutterClickEvent});
        step = 0;
        touchOf(models().p10_MilapCuted).RunGlow();
        // The second tap overwrites this text, so each visit sets it anew.
        ui().UI_p10_Bottom->setText("밀랍판형");
    }
    List<Ref<Node>> tappable() const override { return {models().p10_MilapCuted}; }
};

class P11 : public Step {
public:
    double startTime = 0;
    // Gates Update: true from the moment the metal appears until the pour ends or the step is
    // left.
    bool isAni = false;

    void OnCutterClickEvent(String name) {
        logInfo("OnCutterClickEvent " + name);
        Models& map = models();
        touchOf(map.p11_Dogani).StopGlow();
        play(map.p11_Dogani, "Dogani_Drip");
        // Counted from the tap, the metal appears at 1.8 s, the crucible freezes at 3.6 s, the
        // metal vanishes at about 6.8 s and P12 follows at about 9.3 s.
        startTimer(1.8f, whileHere([this] {
                       startTime = Time::unscaledNow();
                       isAni = true;
                       models().p11_Drip->show();
                       // Speed 0 holds the crucible tipped while the metal runs; Update sets it
                       // back to 1 when the pour ends.
                       startTimer(1.8f, whileHere([] { models().p11_Dogani->get<ClipPlayer>()->speed = 0; }));
                   }));
    }

private:
    static Shared<Material> metal() { return models().p11_Drip->get<Renderer>()->material(); }

    void Enter() override {
        enterStep("P11", ui().UI_p11);
        touchOf(models().p11_Dogani).AddClickListener({this, &P11::OnCutterClickEvent});
        narrate("Sound_NA_11_1", [] {
            models().p11_Dogani->show();
            play(models().p11_Dogani, "Dogani_Idle");
            ui().UI_p11_Bottom->show();
            narrate("Sound_NA_11_2", [] { touchOf(models().p11_Dogani).RunGlow(); });
        });
        // A finished pour leaves the material at 1, and RestModel does not touch it, so it is put
        // back to the start here.
        metal()->setFloat("_Drip_Ani", -1);
    }

    void Update() override {
        if (!isAni) return;
        const int elapsed = int((Time::unscaledNow() - startTime) * 1000);
        // Rises from -1 to 1 in two seconds and then holds: 1000 ms gives 0, 2000 ms gives 1, and
        // 3000 ms would give 2 but is capped at 1.
        const float pour = std::min(1.0f, elapsed / 2000.0f * 2 - 1);
        logInfo("aniTime : {0}, millSec : {1}, culMilli : {1}", pour, elapsed);
        metal()->setFloat("_Drip_Ani", pour);
        // The stream stays whole for about three more seconds after it reaches 1.
        if (elapsed < 5001) return;
        logInfo("EndAni");
        // Cleared before the timer starts, so that the next frame does not end the pour again and
        // start a second timer.
        isAni = false;
        models().p11_Drip->hide();
        models().p11_Dogani->get<ClipPlayer>()->speed = 1;
        startTimer(2.5f, whileHere([] {
                       logInfo("Move");
                       changeState(ContentStates::P12);
                   }));
    }

    void Exit() override {
        Step::Exit();
        isAni = false;  // a pour left unfinished does not resume at the next visit
        // Leaving while the crucible is frozen would otherwise keep its speed at 0 for the next
        // visit.
        models().p11_Dogani->get<ClipPlayer>()->speed = 1;
    }
    List<Ref<Node>> tappable() const override { return {models().p11_Dogani}; }
};

class P12 : public Step {
public:
    void OnCutterClickEvent(String name) {
        logInfo("OnCutterClickEvent " + name);
        const Ref<Node> top = models().p12_Top;
        // Leaves the waiting place set by LoadModel before the player is enabled, so the clip
        // starts from the origin.
        top->setLocalPosition(Vec3::zero);
        touchOf(top).StopGlow();
        top->get<ClipPlayer>()->setEnabled(true);
        startTimer(3, whileHere([top] {
                       top->get<ClipPlayer>()->setEnabled(false);
                       changeState(ContentStates::P13);
                   }));
    }

private:
    void Enter() override {
        enterStep("P12", ui().UI_p12);
        touchOf(models().p12_Top).AddClickListener({this, &P12::OnCutterClickEvent});
        narrate("Sound_NA_12", [] {
            ui().UI_p12_Bottom->show();
            models().p12_Top->show();
            touchOf(models().p12_Top).RunGlow();
        });
    }
    List<Ref<Node>> tappable() const override { return {models().p12_Top}; }
};

class P13 : public Step {
public:
    // Index of the piece that is due next; it moves on only after a right drop.
    int step = 0;

    void SetTouchDrag(bool on) {
        for (const Ref<Node> piece : models().p13_out_obj) piece->get<DragTransform>()->SetIsDrag(on);
    }

    // Receives the dropped piece's index, or -1 for a drop off the target. If piece 1 comes first,
    // step is 0, so the piece goes home, dragging stops until the narration ends, and piece 0 is
    // still due.
    void onTrigerObject(int index) {
        Models& map = models();
        if (index == step) {
            playEffect("Sound_EF_Success");
            // Tested before step is raised, so 2 means the third and last piece. The number is
            // fixed and must follow any change in the count of pieces.
            if (step == 2) startTimer(1.5f, whileHere([] { changeState(ContentStates::P14); }));
            map.p13_out_obj[index]->hide();
            map.p13_in_obj[index]->show();
            ++step;
            return;
        }
        // At -1 the piece has already gone home in onMouseUp, and -1 would be no valid list index.
        if (index != -1) map.p13_out_obj[index]->get<DragTransform>()->MoveToOrigin();
        ui().UI_TouchBlock->show();
        SetTouchDrag(false);
        narrate("Sound_NA_Again_Think", [this] {
            ui().UI_TouchBlock->hide();
            SetTouchDrag(true);
        });
    }

private:
    void Enter() override {
        logState("P13");
        step = 0;
        models().LoadModel();
        ui().HideStateUI();
        // The blocker goes up after HideStateUI, and it stays with the drags off until the
        // narration has ended.
        show(ui().UI_p13, ui().UI_TouchBlock);
        SetTouchDrag(false);
        ui().SetDefaultButton(true);
        narrate("Sound_NA_13", [this] {
            ui().UI_p13_Bottom->show();
            ui().UI_TouchBlock->hide();
            SetTouchDrag(true);
        });
        const List<Ref<Node>>& pieces = models().p13_out_obj;
        for (int index = 0; index < pieces.size(); ++index) {
            const Ref<DragTransform> piece = pieces[index]->get<DragTransform>();
            // The place in p13_out_obj sets the required order, and p13_in_obj must list its
            // pieces in the same order.
            piece->SetIndex(index);
            piece->SetListener({this, &P13::onTrigerObject});
        }
    }
    void Exit() override {
        Step::Exit();
        // LoadModel shows these pieces again but does not move them, so they are sent home here.
        for (const Ref<Node> piece : models().p13_out_obj) piece->get<DragTransform>()->MoveToOrigin();
    }
};

class P14 : public Step {
public:
    void OnPaperClickEvent(String name) {
        logInfo("OnPaperClickEvent " + name);
        ui().UI_p14_Bottom->hide();
        const Ref<Node> paper = models().p14_Paper;
        touchOf(paper).StopGlow();
        // The move and the turn below run together; the turn takes 1.5 against 2, so the paper
        // already lies flat when the brush appears.
        Action::Instance()->MoveTo(paper, 2, Vec3(0, 0.434f, 0), whileHere([] {
                                       const Ref<Node> brush = models().p14_Brush;
                                       brush->show();
                                       touchOf(brush).RunGlow();
                                       play(brush, "MukBrush_Idle");
                                   }));
        Action::Instance()->RotateTo(paper, 1.5f, Vec3(-90, 0, 0));
    }

    void OnBrushClickEvent(String name) {
        logInfo("OnBrushClickEvent " + name);
        const Ref<Node> brush = models().p14_Brush;
        touchOf(brush).StopGlow();
        // The brushing clip starts on arrival, and P15 follows 5 seconds later, about 7 seconds
        // after the tap.
        Action::Instance()->MoveTo(brush, 2, Vec3::zero, whileHere([brush] {
                                       play(brush, "MukBrush_Action");
                                       startTimer(5, whileHere([] { changeState(ContentStates::P15); }));
                                   }));
    }

private:
    void Enter() override {
        enterStep("P14", ui().UI_p14);
        touchOf(models().p14_Paper).AddClickListener({this, &P14::OnPaperClickEvent});
        touchOf(models().p14_Brush).AddClickListener({this, &P14::OnBrushClickEvent});
        // Nothing waits for this narration: the paper glows at once.
        narrate("Sound_NA_14", [] {});
        show(ui().UI_p14_Bottom, models().p14_Paper);
        touchOf(models().p14_Paper).RunGlow();
    }
    void Exit() override {
        Step::Exit();
        // Stopping the Timer does not cover the tweens, and whileHere guards their callbacks, not
        // their motion. Left running, they could move objects that LoadModel has just posed.
        for (const Ref<Node> object : {models().p14_Paper, models().p14_Brush}) tween::kill(object);
    }
    List<Ref<Node>> tappable() const override { return {models().p14_Paper, models().p14_Brush}; }
};

class P15 : public Step {
    void Enter() override {
        enterStep("P15", ui().UI_p15);
        ui().UI_p15_Bt->onClick.add([] {
            logInfo("*** [UI_p15_Bt] ");
            changeState(ContentStates::P08);
        });
        // The button appears once the narration ends, so the lesson cannot be restarted from it
        // earlier.
        narrate("Sound_NA_15", [] { ui().UI_p15_Bt->node().show(); });
    }
    void Exit() override {
        Step::Exit();
        // Enter adds a handler at each visit; without this, a later click would run several.
        ui().UI_p15_Bt->onClick.clear();
    }
};

VQ_STATES(INTRO, MARKER, P08, P10, P11, P12, P13, P14, P15)

}  // namespace vq::app::e152002106
