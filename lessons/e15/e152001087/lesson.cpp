/*
 * Leads a pupil through a nature lesson as a chain of narrations: each step opens the next one in
 * the callback it hands to narrate(), so the order of the lesson lies in the nesting of these
 * callbacks. MISSION starts the chain, and the canvas's button handlers carry it on through the
 * environment steps, the temperature question, the planting and the food pyramid. The handlers
 * reach the scene through models(), whose blocks and camera points they show and hide. Locked
 * buttons and disabled colliders keep a step from being taken twice or out of turn while a
 * narration plays.
 */
#include "lessons/e15/e152001087/lesson.h"

#include <utility>

namespace vq::app::e152001087 {

namespace {

void click() { playEffect("Sound_EF_Click"); }
void lock(const Ref<Button>& button) { button->interactable = false; }
void unlock(const Ref<Button>& button) { button->interactable = true; }
// The value is the share of the whole to fill: 0.25 after the rain, 0.5 after the temperature
// question, 0.75 after the planting and 1 after the pyramid.
void gauge(float value) { UI_Canvas_2D::Instance()->CheckGauge(value); }

// Leaves interactable as it is, so a button can be put out of reach without being locked. A button
// that has no collider is passed over.
void setCollider(const Ref<Button>& button, bool on) {
    if (const Ref<Collider> collider = button->node().get<Collider>()) collider->setEnabled(on);
}

/// The gaze ring clicks a button only while it is interactable.
void onGaze(const Ref<Button>& button, Callback<> action) { button->onClick.add(action); }

}  // namespace

// The pose's position() serves as the target of a local move, which relies on the rig's parent
// adding no offset of its own.
void VRControl::MoveCamera_Mission_Start(float duration) {
    tween::moveLocal(CameraRig, CamPos->position(), duration);
    tween::rotateLocal(CameraRig, CamPos->localRotation().eulerAngles(), duration);
}

// Finds the parts by their place among the children, so reordering the block's children in the
// scene swaps them without an error. It must have run before update() or the planting methods of
// Models use the parts.
void Block::Setting() {
    block = &node();
    const Ref<Node> things = node().child(0), bases = node().child(1);
    Base_Water = bases->child(0);
    Base_Ground = bases->child(1);
    Base_Block = bases->child(2);
    Obj_Tree = things->child(0);
    Obj_Flower = things->child(1);
    Obj_Grass = things->child(2);
}

// Whoever shows water or ground need not hide the plain base: the next update does it. Nothing
// here brings the base back.
void Block::update() {
    if (Base_Water->active() || Base_Ground->active()) Base_Block->hide();
}

// Works from the flags as they stand at the call, so it has to be called again after one changes.
// A tree alone leaves the collider on; a tree with ground, or water, turns it off, and an animal
// turns it off whatever the rest say.
void Block::isCheck() {
    const Ref<Collider> box = node().get<Collider>();
    if (!box) return;
    box->setEnabled(!(onWater || (onTree && onGround)));
    if (onAnimal) box->setEnabled(false);
}

void Models::wake() {
    for (const Ref<Node> point : {CamPoint1, CamPoint2, CamPoint3, CamPoint4, ZoomPos1}) {
        VRInit_Extension::GazeObject(point, {this, &Models::onClickPoint}, Vec3::one * 1.5f);
    }
    for (const Ref<Node> point : points()) point->get<Collider>()->boxSize = Vec3::one * 0.0025f;
}

// Tells the points apart by node name alone, so the five names must differ. points(), poses() and
// the values of CamPos must also share one order, since the same n picks from all three.
void Models::onClickPoint(String name) {
    const Ref<Node> rig = VRControl::Instance()->CameraRig;
    if (name == ZoomPos1->name()) {
        carryCanvas(false);
        click();
        ZoomPos1->hide();
        ZoomCheck = true;
        tween::moveLocal(rig, ZoomPos1->position(), 2);
        tween::rotateLocal(rig, ZoomPos1->localRotation().eulerAngles(), 2);
    }
    const List<Ref<Node>> targets = poses();
    for (int n = 0; n < 4; ++n) {
        const Ref<Node> point = points()[n];
        if (name != point->name()) continue;
        carryCanvas(true);
        click();
        point->hide();
        ZoomCheck = false;
        camState = CamPos(n);
        // camState is read when the move ends, not when it starts: if another point was chosen
        // meanwhile, it is the later one that stays hidden.
        tween::moveLocal(rig, targets[n]->position(), 2).onComplete([this] { SetCamPoint(camState); });
        tween::rotateLocal(rig, targets[n]->localRotation().eulerAngles(), 2);
    }
}

// From a camera pose across the field the canvas where it stands at the start lies ten metres off: it goes with the rig
// from pose to pose, where it stood before the start's pose, also after the close look. The close look at the field's
// edge, ahead and below which it would sink into the field, leaves it where it stood.
void Models::carryCanvas(bool withRig) {
    const Ref<UI_Canvas> canvas = UI_Canvas::Instance();
    if (!canvas) return;
    const Ref<Node> rig = VRControl::Instance()->CameraRig;
    Node& node = canvas->node();
    // std::exchange hands back the old flag, so this runs on the first call only, before the
    // canvas has ever been attached to the rig. Later the canvas's parent and position would no
    // longer be those of the start.
    if (!std::exchange(canvasKnown_, true)) {
        canvasHome_ = node.parent();
        canvasAt_ = CamPos1->toLocalPoint(node.position());
    }
    // The offset was measured from CamPos1 and is now applied from the rig, so the canvas stands
    // before each pose as it stood before the first. It is set after attaching because a local
    // position counts from the current parent. When the canvas already rides on the rig, nothing
    // changes.
    if (withRig && !node.isInside(rig)) {
        node.attachTo(rig);
        node.setLocalPosition(canvasAt_);
    } else if (!withRig && node.isInside(rig)) {
        node.setParent(canvasHome_);
    }
}

// Only shows points and never hides the current one, which onClickPoint has done already. The
// close look's point comes back only once ZoomCheck is false, that is, after a move to a camera
// point.
void Models::SetCamPoint(CamPos camstate) {
    ZoomPos1->setActive(!ZoomCheck);
    const List<Ref<Node>> all = points();
    for (int n = 0; n < 4; ++n) {
        if (n != int(camstate)) all[n]->show();
    }
}

// Showing the water is enough: Block::update then hides the plain base under it. The three methods
// below count on the same for the ground.
void Models::SetWaterBlocks() {
    for (const Ref<e152001087::Block> block : WaterBlocks) block->Base_Water->show();
}

void Models::SetTreeBlcoks() {
    for (const Ref<e152001087::Block> block : TreeBlocks) show(block->Base_Ground, block->Obj_Tree);
}

void Models::SetGrassBlocks() {
    for (const Ref<e152001087::Block> block : GrassBlocks) show(block->Base_Ground, block->Obj_Grass);
}

void Models::SetFlowerBlocks() {
    for (const Ref<e152001087::Block> block : FlowerBlocks) show(block->Base_Ground, block->Obj_Flower);
}

void UI_Canvas::wake() {
    VRInit_Extension::GazeObject(Btn_Exit, {this, &UI_Canvas::ExitClick}, Vec3::one * 1.5f);
    for (const Ref<Button> button : {Btn_Sun, Btn_Wind, Btn_Ground, Btn_Temp, Btn_Rain, Btn_Water, Btn_Tree, Btn_Grass,
                                     Btn_Flower, Btn_Quiz1, Btn_Quiz2, Btn_Quiz3, Btn_Success}) {
        VRInit_Extension::GazeButton(&button->node());
    }
    for (const Ref<Button> button : Btn_Quiz2s) VRInit_Extension::GazeButton(&button->node());
    environmentSteps();
    temperatureQuestion();
    placing();
    pyramidQuestion();
    exitMarkers.InitExit();
}

// Runs ground, sun, wind, rain, temperature. Each handler locks its own button for good and
// unlocks the next when its narration ends; the later buttons are not locked here, so the order
// relies on their starting out locked.
void UI_Canvas::environmentSteps() {
    onGaze(Btn_Ground, [this] {
        click();
        Btn_Menu->hide();
        lock(Btn_Ground);
        models().Block->show();
        narrate("Sound_NA_Ground", [this] {
            Btn_Menu->show();
            unlock(Btn_Sun);
        });
    });
    onGaze(Btn_Sun, [this] {
        click();
        lock(Btn_Sun);
        Btn_Menu->hide();
        models().Sun->show();
        models().CamBlur->hide();
        narrate("Sound_NA_Sun", [this] {
            Btn_Menu->show();
            unlock(Btn_Wind);
        });
    });
    onGaze(Btn_Wind, [this] {
        click();
        models().Wind->show();
        lock(Btn_Wind);
        Btn_Menu->hide();
        narrate("Sound_NA_Wind", [this] {
            // The wind blows on for a moment after the words, and the menu returns only when it
            // has stopped.
            Timer::Instance()->StartTimer(1, [this] {
                models().Wind->hide();
                Btn_Menu->show();
                unlock(Btn_Rain);
            });
        });
    });
    onGaze(Btn_Rain, [this] {
        click();
        lock(Btn_Rain);
        Btn_Menu->hide();
        models().Rain->show();
        narrate("Sound_NA_Water", [this] {
            models().Rain->hide();
            gauge(0.25f);
            Btn_Menu->show();
            unlock(Btn_Temp);
        });
    });
    onGaze(Btn_Temp, [this] {
        click();
        lock(Btn_Temp);
        // The menu stays shown beside the question, as all five of its buttons are locked by now;
        // the right answer hides it.
        narrate("Sound_NA_Temp", [this] { UI_Quiz_1->show(); });
    });
}

void UI_Canvas::temperatureQuestion() {
    // A wrong answer closes the question while its narration plays.
    const auto wrong = [](Ref<Button> chosen, Ref<Button> otherA, Ref<Button> otherB) {
        playEffect("Sound_EF_Fail");
        lock(chosen);
        setCollider(otherA, false);
        setCollider(otherB, false);
        narrate("Sound_NA_TempFail", [chosen, otherA, otherB] {
            unlock(chosen);
            setCollider(otherA, true);
            setCollider(otherB, true);
        });
    };
    // The helper is copied into the handler, which outlives this function.
    onGaze(Btn_Quiz1, [this, wrong] { wrong(Btn_Quiz1, Btn_Quiz2, Btn_Quiz3); });
    onGaze(Btn_Quiz3, [this, wrong] { wrong(Btn_Quiz3, Btn_Quiz1, Btn_Quiz2); });
    onGaze(Btn_Quiz2, [this] {
        playEffect("Sound_EF_Success");
        // These colliders are not turned on again, since the whole question is hidden once the
        // narration ends.
        setCollider(Btn_Quiz1, false);
        lock(Btn_Quiz2);
        setCollider(Btn_Quiz3, false);
        narrate("Sound_NA_TempSuccess", [this] {
            gauge(0.5f);
            UI_Quiz_1->hide();
            Btn_Menu->hide();
            Quiz_answer = true;
            narrate("Sound_NA_Frog", [this] {
                show(models().CamPoint2, models().CamPoint3, models().CamPoint4);
                show(Btn_Object_Menu, Water_Menu);
            });
        });
    });
}

void UI_Canvas::placing() {
    onGaze(Btn_Water, [this] {
        click();
        Water_Menu->hide();
        models().SetWaterBlocks();
        narrate("Sound_NA_Frog_Success",
                [this] { narrate("Sound_NA_Plants", [this] { show(Plants_Menu, models().ZoomPos1, Btn_Success); }); });
    });
    // Takes the planting method and the flag as member pointers, so that one handler serves all
    // three plants. The button stays locked afterwards, so each kind is planted once, in whatever
    // order the pupil likes.
    const auto plant = [this](Ref<Button> button, void (Models::*place)(), bool UI_Canvas::* placed) {
        onGaze(button, [this, button, place, placed] {
            click();
            lock(button);
            (models().*place)();
            this->*placed = true;
        });
    };
    plant(Btn_Tree, &Models::SetTreeBlcoks, &UI_Canvas::TreeOn);
    plant(Btn_Grass, &Models::SetGrassBlocks, &UI_Canvas::GrassOn);
    plant(Btn_Flower, &Models::SetFlowerBlocks, &UI_Canvas::FlowerOn);
    onGaze(Btn_Success, [this] {
        click();
        // Locked before the check, so a second gaze cannot start another narration over the one
        // that answers the first. With a plant still lacking, the button opens again for a new
        // try.
        lock(Btn_Success);
        if (!(TreeOn && GrassOn && FlowerOn)) {
            narrate("Sound_NA_Plants_Fail", [this] { unlock(Btn_Success); });
            return logInfo("***실패");
        }
        logInfo("***통과");
        gauge(0.75f);
        Plants_Menu->hide();
        // No camera point can be chosen during the two narrations that follow; SetCamPoint then
        // brings back all but the one the rig stands at.
        hide(models().CamPoint1, models().CamPoint2, models().CamPoint3, models().CamPoint4);
        narrate("Sound_NA_Plants_Success", [this] {
            narrate("Sound_NA_Mission3", [this] {
                show(UI_Canvas_2D::Instance()->UI_Pyramid, UI_Quiz_2);
                models().SetCamPoint(models().camState);
                models().Frog->show();
                AnimalStart = true;
            });
            unlock(Btn_Success);
            Btn_Success->node().hide();
        });
    });
}

void UI_Canvas::pyramidQuestion() {
    struct Right {
        int element;
        bool UI_Canvas::* answered;
        Ref<Node> Models::* animal;
        Ref<Text> UI_Canvas_2D::* label;
        const char* count;
    };
    // The answers come in groups of three, 0 to 2, 3 to 5 and 6 to 8, with one right answer in
    // each: 0, 3 and 8.
    const Right rights[] = {{0, &UI_Canvas::Quiz2_1, &Models::Eagle, &UI_Canvas_2D::Txt_Eagle, "1"},
                            {3, &UI_Canvas::Quiz2_2, &Models::Snake, &UI_Canvas_2D::Txt_Snake, "2"},
                            {8, &UI_Canvas::Quiz2_3, &Models::Hopper, &UI_Canvas_2D::Txt_Hopper, "12"}};
    for (int element = 0; element < Btn_Quiz2s.size(); ++element) {
        const Ref<Button> button = Btn_Quiz2s[element];
        const Right* right = nullptr;
        for (const Right& candidate : rights) {
            if (candidate.element == element) right = &candidate;
        }
        if (!right) {
            onGaze(button, [this, button] {
                playEffect("Sound_EF_Fail");
                lock(button);
                onQuiz2BoxCollider(false);
                narrate("Sound_NA_Fail", [this, button] {
                    unlock(button);
                    onQuiz2BoxCollider(true);
                });
            });
            continue;
        }
        // The entry is copied because the table is local and gone by the time the button is
        // clicked. The button is never unlocked, so a right answer counts once.
        onGaze(button, [this, button, answer = *right] {
            playEffect("Sound_EF_Success");
            onQuiz2BoxCollider(false);
            lock(button);
            this->*answer.answered = true;
            (*UI_Canvas_2D::Instance().*answer.label)->setText(answer.count);
            (models().*answer.animal)->show();
            SetQuize2();
        });
    }
}

void UI_Canvas::onQuiz2BoxCollider(bool on) {
    for (const Ref<Button> button : Btn_Quiz2s) setCollider(button, on);
}

// With only the second group answered, elements 3 to 5 go out of reach while 0 to 2 and 6 to 8 can
// be chosen again. The last right answer goes on to the end: the question closes at once, the
// pyramid when the narration is over.
void UI_Canvas::SetQuize2() {
    const bool answered[] = {Quiz2_1, Quiz2_2, Quiz2_3};
    for (int group = 0; group < 3; ++group) {
        for (int element = group * 3; element < group * 3 + 3 && element < Btn_Quiz2s.size(); ++element) {
            setCollider(Btn_Quiz2s[element], !answered[group]);
        }
    }
    if (!(Quiz2_1 && Quiz2_2 && Quiz2_3)) return;
    narrate("Sound_NA_End", [] { UI_Canvas_2D::Instance()->UI_Pyramid->hide(); });
    gauge(1);
    UI_Quiz_2->hide();
}

void UI_Canvas::ExitClick(String /*name*/) {
    // Stopped before the click is played, so that the click is not cut off with the narration.
    SoundManager::Instance()->StopSound();
    click();
    ApplicationExit();
}

void UI_Canvas::ApplicationExit() { exitMarkers.ApplicationExit(false); }

// Happy_Gauge takes the new value at once, while the picture glides there from whatever it shows
// now, so the two differ until the tween ends.
void UI_Canvas_2D::CheckGauge(float value) {
    Happy_Gauge = value;
    const Ref<Image> fill = Img_Gauge;
    tween::number(
        fill, [fill] { return fill->fillAmount(); }, [fill](float amount) { fill->setFillAmount(amount); }, value, 1);
}

class INTRO : public IntroState<ContentStates, state_machine::PrevAndNewLog> {};
class MODE : public ModeState<ContentStates, state_machine::PrevAndNewLog> {};

/// The missions, led by narrations, until the pupil leaves.
class MISSION : public GameManager::State {
    void Enter() override {
        // The blur stays until the sun step hides it.
        models().CamBlur->show();
        narrate("Sound_NA_Start", [] {
            // The exit button appears only after the opening narration, and the menu after the
            // next, by which time the camera has been sent to its starting pose.
            canvas().Btn_Exit->show();
            VRControl::Instance()->MoveCamera_Mission_Start(1);
            narrate("Sound_NA_Mission1", [] { show(canvas().Btn_Menu, UI_Canvas_2D::Instance()->UI_Gauge); });
        });
    }
};

VQ_STATES(INTRO, MODE, MISSION)

}  // namespace vq::app::e152001087
