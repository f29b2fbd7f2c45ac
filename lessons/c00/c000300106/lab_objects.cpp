/*
 * Runs what happens when the pupil uses something in the laboratory: panel buttons, protective
 * gear, the boiling set, the fire-fighting objects and the toothpaste experiment. An object's
 * Func_Enter reacts to the use, usually with an animator trigger or a tween, and the scene moves
 * on through Manager_Lab, above all its Next_Phase. Longer sequences are step machines (FirePhase,
 * Inhale_Paint, Sihoon_Phase): one call runs one step, and a tween's end, a routine or a call from
 * the scene brings the next. The chosen paint travels between objects as program()->riqColor, an
 * index that the paint, the dropper and the beakers look up in their own lists.
 */
#include "lessons/c00/c000300106/lab_objects.h"

namespace vq::app::c000300106 {

using Playstyle = Frax_Manager_Program::Playstyle;

namespace {

// False also while there is no program yet, so callers then take the branch for the other play
// styles.
bool isViewerPlay() { return program() && program()->playStyle == Playstyle::Calder; }

Ref<Animator> animatorOf(Ref<Node> node) { return node ? node->get<Animator>() : Ref<Animator>(); }

}  // namespace

// Panel buttons.

void Interact_UI::Func_Enter() {
    const Ref<Manager_Lab> lab = Manager_Lab::Inn();
    switch (buttonType) {
        case ButtonType::Boil_Water:
            program()->selectedChapter = 1;
            lab->Next_Phase();
            break;
        case ButtonType::Make_Toothpaste:
            program()->selectedChapter = 2;
            lab->Next_Phase();
            break;
        case ButtonType::Increase_Phase:
            if (const Ref<Frax_SceneManager> manager = Frax_SceneManager::find()) manager->Next_Phase();
            break;
        case ButtonType::Button_Quiz: lab->CheckAnswer(isCorrect); break;
        case ButtonType::Button_Restart: lab->Scene_Restart(); break;
        // Clears both result popups and the red alert before the lab advances. passEquip is raised
        // after Next_Phase, so the code that runs directly inside that call still sees its former
        // value.
        case ButtonType::Button_Continue:
            lab->canvas_Table->Off_Sucess();
            lab->canvas_Table->Off_FailPopup();
            lab->alert_Red->node().hide();
            lab->alertBox->hide();
            lab->Next_Phase();
            lab->passEquip = true;
            break;
        case ButtonType::AppExit: lab->AppExit(); break;
        case ButtonType::AppRestart: lab->SceneCompleteRestart(); break;
        case ButtonType::OtherChapter: {
            // The node is shown first because other steps hide it once it is transparent; a fade
            // on a hidden node would not be seen. The scene is loaded when the fade has ended.
            lab->_fade2->node().show();
            tween::fade(lab->_fade2, 1, program()->fadeTime).onComplete([] {
                program()->Load_Scene(program()->nowScene);
            });
            break;
        }
    }
}

void Interact_UI::Func_Exit() {
    // Makes the Continue button usable again once the pointer leaves, since the same panel can
    // come up more than once.
    if (buttonType == ButtonType::Button_Continue) isInteraction = true;
}

// Equipment.

void Interact_Equip::Func_Enter() {
    const Ref<Manager_Lab> lab = Manager_Lab::Inn();
    lab->EquipMove(int(equipType));
    isInteraction = false;
    // The target is read once, so the gear flies to where equipTarget stands now and does not
    // follow it later. The coat keeps x and z but ends at its own fixed height.
    Vec3 to = lab->equipTarget->position();
    if (equipType == Equip::Coat) to.y = 5.92284f;
    for (const Ref<Collider>& collider : linkOBJ) collider->setEnabled(false);
    tween::move(node(), to, 1.5f).onComplete({this, [this] { Set_EquipSound(int(equipType)); }});
}

void Interact_Equip::Set_EquipSound(int _equipNum) {
    node().hide();
    // Effects for the gear start at 1: goggles (0) play 1, the coat (1) plays 2, gloves (2) play
    // 3.
    effect(_equipNum + 1);
    const Ref<Manager_Lab> lab = Manager_Lab::Inn();
    // The icons are in another order than the Equip enum: goggles (0) show icon 2, the coat (1)
    // icon 0 and gloves (2) icon 1. A change to the enum or to equipUI must be carried over here.
    const int icon = _equipNum == 0 ? 2 : _equipNum == 1 ? 0 : 1;
    lab->equipUI[icon]->show();
}

// Boiling set.

void Interact_BoilOBJ::OutlineFlicker() {
    // With a flicker component the call is handed to it and ends here; the flag below is set just
    // for objects that have none.
    if (const Ref<Frax_OutlineFlicker> flicker = node().get<Frax_OutlineFlicker>()) return flicker->OutlineFlicker();
    isInteraction = true;
}

void Interact_BoilOBJ::OutlineOff() {
    if (const Ref<Frax_OutlineFlicker> flicker = node().get<Frax_OutlineFlicker>()) flicker->OutlineOff();
}

void Interact_BoilOBJ::Func_Enter() {
    OutlineOff();
    const Ref<Animator> own = node().get<Animator>();
    const Ref<Collider> collider = node().get<Collider>();
    switch (objType) {
        // The lamp does not animate itself: requireOBJ[0] must exist and carry an Animator.
        case BoilOBJ::Alcohol_Lamp: animatorOf(requireOBJ[0])->setTrigger("Open"); break;
        case BoilOBJ::Toch:
            if (collider) collider->setEnabled(false);
            own->setTrigger("Move");
            break;
        // Successive uses play Move, CapOff and CapOn, counted by interactCount. From the fourth
        // use on no trigger is sent. The collider goes off at each use, and Func_Exit does not
        // turn it on again for the tongs.
        case BoilOBJ::Tongs: {
            if (collider) collider->setEnabled(false);
            static const char* const moves[] = {"Move", "CapOff", "CapOn"};
            if (interactCount < 3) {
                own->setTrigger(moves[interactCount]);
                ++interactCount;
            }
            break;
        }
        default: break;
    }
}

void Interact_BoilOBJ::Func_Exit() {
    if (objType != BoilOBJ::Alcohol_Lamp) return;
    if (const Ref<Collider> collider = node().get<Collider>()) collider->setEnabled(true);
}

// Fire-fighting objects.

void Interact_Antifire::onEnable() {
    InteractOBJ::onEnable();
    // The dummy is the extinguisher's counterpart: hidden while this object is enabled and shown
    // again by onDisable, so the two are not seen together.
    if (objType == ObjectType::Extinguisher && DummyOBJ) DummyOBJ->hide();
}

void Interact_Antifire::onDisable() {
    if (objType == ObjectType::Extinguisher && DummyOBJ) DummyOBJ->show();
}

void Interact_Antifire::lateUpdate() {
    // Runs after the frame's normal updates, so the extinguisher takes the place equipPosi has
    // reached in this frame. While goalTracking is on this overrides any tween of the position,
    // which is why FirePhase clears the flag before it moves the node.
    if (goalTracking && equipPosi) node().setPosition(equipPosi->position());
}

void Interact_Antifire::OutlineFlicker() {
    if (const Ref<Frax_OutlineFlicker> flicker = flickerer()) return flicker->OutlineFlicker();
    isInteraction = true;
}

void Interact_Antifire::OutlineOff() {
    if (const Ref<Frax_OutlineFlicker> flicker = flickerer()) flicker->OutlineOff();
}

void Interact_Antifire::Set_Interaction(bool _isOn) {
    isInteraction = _isOn;
    _isOn ? OutlineFlicker() : OutlineOff();
}

// Tells whether the camera is near enough to use the object. In viewer play it also acts: it
// switches the interaction off and, when too far, sends the player towards the object and switches
// it on again on arrival. A sand box 12 units away is in reach there (limit 15) but not in the
// other styles (limit 10.5).
bool Interact_Antifire::Func_CheckDistance() {
    const float distance = (node().position() - Camera::main()->node().position()).length();
    const bool isExtinguisher = objType == ObjectType::Extinguisher;
    if (!isViewerPlay()) return distance < (isExtinguisher ? 25 : 10.5f);
    Set_Interaction(false);
    if (distance < (isExtinguisher ? 25 : 15)) return true;
    Manager_Lab::Inn()->player->Set_Goal(int(objType), 3, {this, [this] { Set_Interaction(true); }});
    return false;
}

// InterCount says which use this is, and a use from too far away returns before it is counted.
// Water readies on the first use and then runs the water phase; the extinguisher readies and then
// flies to equipPosi; the sand box needs three uses: ready, place, throw.
void Interact_Antifire::Func_Enter() {
    if (!Func_CheckDistance()) {
        if (!isViewerPlay()) OutlineFlicker();
        return;
    }
    OutlineOff();
    const Ref<Manager_Lab> lab = Manager_Lab::Inn();
    if (InterCount == 0) {
        // The extinguisher (1) gets narration 19 and the sand box (2) narration 20; water has none
        // here.
        if (objType != ObjectType::Water) lab->narrate(int(objType) + 18);
        lab->AntiFireReady(int(objType));
        if (objType != ObjectType::Extinguisher) lab->player->isEvent = true;
    } else if (objType == ObjectType::Water) {
        lab->Fire_WaterPhase();
    } else if (objType == ObjectType::Extinguisher) {
        if (isViewerPlay() || InterCount == 1)
            tween::move(node(), equipPosi->position(), 0.5f).onComplete({this, [this] { EquipExting(); }});
    } else if (InterCount == 1) {
        node().setPosition(readyPosi->position());
        OutlineFlicker();
        lab->player->isEvent = false;
    } else if (InterCount == 2) {
        lab->player->isEvent = true;
        node().get<Animator>()->setTrigger("SendPick");
        // WaitAnim finishes the sand box's part after a fixed time, so it must start together with
        // the SendPick trigger.
        run(WaitAnim());
        isInteraction = false;
    }
    ++InterCount;
}

void Interact_Antifire::Func_Exit() {
    // The count was already raised by Func_Enter, so 1 means that the first use is done and the
    // second is still awaited. Once the extinguisher is carried it must not flicker again.
    if (InterCount <= 1 && !goalTracking) OutlineFlicker();
}

void Interact_Antifire::EquipExting() {
    goal->show();
    isInteraction = false;
    OutlineOff();
    // From here lateUpdate keeps the extinguisher at equipPosi until the first step of FirePhase
    // lets it go.
    goalTracking = true;
    if (isViewerPlay()) Manager_Lab::Inn()->player->Set_Goal(3, 1);
}

Routine Interact_Antifire::FirePhaseAfter(float _time) {
    co_await seconds(_time);
    FirePhase();
}

// The extinguisher's sequence, one step per call. extingPhase is raised before the step runs, so a
// step may call FirePhase itself, as step 0 does, and land on the next one. A surplus call would
// skip a step, and calls after step 14 do nothing. The counter is not set back in this class.
void Interact_Antifire::FirePhase() {
    const Ref<Manager_Lab> lab = Manager_Lab::Inn();
    const Callback<> next{this, [this] { FirePhase(); }};
    const float fadeTime = program()->fadeTime;
    switch (extingPhase++) {
        case 0:
            goalTracking = false;
            FirePhase();
            break;
        case 1:
            lab->player->isEvent = true;
            lab->fadeOut(next);
            break;
        case 2:
            // The two characters and the camera are moved before _fade2 turns transparent, so the
            // jump to the new places stays covered.
            lab->assassin->node().setPosition(npcDodgePosis->child(0)->position());
            lab->assassin->node().setEuler(npcDodgePosis->child(0)->euler());
            lab->sihoon->node().setPosition(npcDodgePosis->child(1)->position());
            lab->sihoon->node().setEuler(npcDodgePosis->child(1)->euler());
            lab->Set_CameraPosi(6);
            tween::fade(lab->_fade2, 0, fadeTime).onComplete(next);
            break;
        case 3:
            lab->_fade2->node().hide();
            // The base class's name is spelled out because this class's own one-argument
            // Set_Interaction hides the two-argument one.
            InteractOBJ::Set_Interaction(false, true);
            tween::jump(node(), readyPosi->position(), 1, 1, 2).onComplete(next);
            break;
        // Steps 4, 6 and 10 pass no callback: Set_Decs makes a part flicker, and the pupil's use
        // of that part calls FirePhase through FirePhaseIncrease.
        case 4: run(Set_Decs(0)); break;
        // Setting the trigger does not advance the sequence. The next call has to come from
        // elsewhere, for which FirePhase is exposed to the scene; step 7 works the same way.
        case 5: fireAnim->setTrigger("PinOff"); break;
        case 6: run(Set_Decs(1)); break;
        case 7: fireAnim->setTrigger("Ready"); break;
        case 8: tween::rotateLocal(node(), Vec3(0, 0, 0), 1).onComplete(next); break;
        case 9: tween::rotateLocal(node(), Vec3(0, -105, 0), 1).onComplete(next); break;
        case 10:
            if (const Ref<Collider> flame = lab->lampFire->child(0)->get<Collider>()) flame->setEnabled(true);
            run(Set_Decs(2));
            break;
        case 11:
            antiFireSmoke->show();
            fireAnim->setTrigger("Fire");
            run(FirePhaseAfter(1));
            break;
        // Set_Decs(3) starts the sweep and FireOff side by side, and each calls FirePhase once
        // when it ends. The one that ends first runs step 13, the other step 14, so the flames are
        // hidden once both are done.
        case 12: run(Set_Decs(3)); break;
        case 13: lab->book->get<Book_Accident>()->DecreaseFire(); break;
        case 14: {
            fires->hide();
            if (const Ref<Particles> smoke = antiFireSmoke->get<Particles>()) smoke->stop();
            if (const Ref<AudioSource> hiss = antiFireSmoke->get<AudioSource>()) hiss->stop();
            if (!program()->clearLog.chapters[1]) lab->run(lab->NarrationWait(45));
            lab->Next_Phase();
            effect(4);
            break;
        }
        default: break;
    }
}

// Shows description _descNum for three seconds. Numbers 0 to 2 then make the pin, the tube or the
// handle flicker and wait for the pupil; 3 goes on to the spraying by itself.
Routine Interact_Antifire::Set_Decs(int _descNum) {
    const Ref<Manager_Lab> lab = Manager_Lab::Inn();
    const Ref<Node> panel = extingDescIMG->node().parent();
    panel->show();
    if (descIMG.hasIndex(_descNum)) extingDescIMG->setSprite(descIMG[_descNum]);
    lab->caption(formatText("Fire_Desc_{0}", _descNum));
    co_await seconds(3);
    panel->hide();
    const Ref<Node> parts[] = {firePin, tube, handle};
    if (_descNum < 3) {
        if (const Ref<Frax_OutlineFlicker> flicker = parts[_descNum]->get<Frax_OutlineFlicker>())
            flicker->OutlineFlicker();
        co_return;
    }
    const Vec3 start = node().localEuler();
    Tween sweep = tween::sequence();
    // The turns add up around the starting yaw s: s-8, s+8, s-8, s+8, s-8, s+8. Each lasts one
    // second and begins at its own index, so the sweep takes six seconds and ends 8 degrees past
    // the start.
    const float turns[] = {-8, 16, -16, 16, -16, 16};
    float yaw = start.y;
    for (int each = 0; each < 6; ++each) {
        yaw += turns[each];
        sweep =
            sweep.insert(float(each), tween::rotateLocal(node(), Vec3(start.x, yaw, start.z), 1).ease(Ease::Linear));
    }
    sweep.onComplete({this, [this] { FirePhase(); }});
    run(FireOff());
}

// Shrinks the flames by 2 units per second, whatever the frame rate, and waits for the largest:
// sizes 1 and 3 take about 0.5 and 1.5 seconds. With no flames in the list the loop is skipped and
// FirePhase is called at once.
Routine Interact_Antifire::FireOff() {
    List<bool> done = List<bool>::filled(lampFirePs.size(), false);
    while (done.contains(false)) {
        co_await endOfFrame();
        for (int each = 0; each < lampFirePs.size(); ++each) {
            const Ref<Particles> flame = lampFirePs[each];
            const float size = flame->size.max - 2 * Time::delta();
            flame->size = std::max(size, 0.0f);
            if (size <= 0) done[each] = true;
        }
    }
    FirePhase();
}

Routine Interact_Antifire::WaitAnim() {
    co_await nextFrame();
    // The wait is a fixed time and is not tied to the clip, so a changed SendPick animation needs
    // a changed value here.
    co_await seconds(5.3f);
    const Ref<Manager_Lab> lab = Manager_Lab::Inn();
    if (!program()->clearLog.chapters[1]) lab->run(lab->NarrationWait(46));
    lab->Next_Phase();
    effect(4);
    lab->canvas_Table->node().setPosition(lab->canposi->position());
    lab->canvas_Table->node().setRotation(lab->canposi->rotation());
}

void Interact_Antifire::SetFail() { Manager_Lab::Inn()->FireFail(int(objType)); }

void Interact_Antifire::Stop_PS() {
    if (waterP) waterP->stop();
}

void Interact_Antifire::Set_MainPosi() {
    if (mainPosi) node().setPosition(mainPosi->position());
}

// Toothpaste experiment.

Ref<Animator> Interact_Toothpaste::linkAnimator() const {
    // Empty when nothing is linked. Func_Enter and EndPool use the result unchecked, so iodine,
    // hydrogen, the glass stick and whatever calls EndPool need a first link with an Animator.
    return linkOBJ.empty() ? Ref<Animator>() : animatorOf(linkOBJ[0]);
}

void Interact_Toothpaste::OutlineFlicker() {
    isInteraction = true;
    if (const Ref<Collider> collider = node().get<Collider>()) collider->setEnabled(true);
    if (const Ref<Frax_OutlineFlicker> flicker = node().get<Frax_OutlineFlicker>()) flicker->OutlineFlicker();
}

void Interact_Toothpaste::OutlineOff() {
    const Ref<Frax_OutlineFlicker> flicker = node().get<Frax_OutlineFlicker>();
    // An object without a flicker keeps its collider on, although OutlineFlicker would have
    // switched it on too.
    if (!flicker) return;
    flicker->OutlineOff();
    if (const Ref<Collider> collider = node().get<Collider>()) collider->setEnabled(false);
}

void Interact_Toothpaste::Func_Enter() {
    OutlineOff();
    const Ref<Animator> own = node().get<Animator>();
    switch (objectType) {
        case ObjectType::Detergent:
            own->setEnabled(true);
            own->setTrigger("Pump");
            break;
        case ObjectType::Iodine:
        case ObjectType::Hydrogen: linkAnimator()->setTrigger("OffLid"); break;
        case ObjectType::Paint: {
            // The enum value serves as an index: Pink is 0 and Blue is 3. The colour and position
            // lists of the dropper and the beakers must keep this order.
            program()->riqColor = int(paintColor);
            const Ref<Manager_Lab> lab = Manager_Lab::Inn();
            // Entries 2 to 5 are closed together, so that no second paint can be picked.
            // isInteraction is cleared separately because OutlineOff leaves it alone.
            for (int each = 2; each <= 5; ++each) {
                lab->toothpasteOBJ[each]->OutlineOff();
                lab->toothpasteOBJ[each]->isInteraction = false;
            }
            own->setTrigger("Open");
            break;
        }
        case ObjectType::GlassStick:
            // The first use starts the shaking and later ones end it.
            linkAnimator()->setTrigger(clickCount == 0 ? "Shake" : "ShakeEnd");
            clickCount = 1;
            break;
        case ObjectType::Sink: {
            const Ref<Frax_Manager_Program> manager = program();
            const Ref<Camera> camera = Camera::main();
            // Head tracking has to stop before the camera is tweened, or it would keep turning the
            // camera against the tween. In the Gyro style the XRRotate component does the turning
            // as well and is stopped too.
            if (manager->playStyle == Playstyle::Calder && Stereo::isActive()) {
                Stereo::setHeadTracking(camera, false);
            } else if (manager->playStyle == Playstyle::Gyro) {
                if (const Ref<XRRotate> look = findComponent<XRRotate>()) look->SetTracking(false);
                if (Stereo::isActive()) Stereo::setHeadTracking(camera, false);
            }
            PSStart();
            const Vec3 tap = waterPS->node().position();
            // Both tweens start at 0 and last three seconds, so the head tilts while it moves over
            // the tap; WashWait follows when both are done.
            tween::sequence()
                .insert(0, tween::rotate(camera->node(), Vec3(0, 0, -90), 3))
                .insert(0, tween::move(camera->node(), Vec3(tap.x, 12.15f, tap.z), 3))
                .onComplete({this, [this] { run(WashWait()); }});
            break;
        }
        default: break;
    }
}

Routine Interact_Toothpaste::WashWait() {
    const Ref<Manager_Lab> lab = Manager_Lab::Inn();
    lab->chapterTitle->Update_Text("Chapter_2_washEyes2");
    // The red goes to zero alpha in the same two seconds that the routine waits, so the alert is
    // gone when the water stops.
    tween::color(lab->alert_Red, Color(1, 0, 0, 0), 2);
    co_await seconds(2);
    waterPS->stop();
    lab->EyesWash_Phase();
    if (const Ref<AudioSource> running = waterPS->node().get<AudioSource>()) running->stop();
}

// Spreads the chosen paint to the bubbles, the pouring beaker and the desk beaker. An index
// outside colorMat changes nothing. With _isDoColor the desk beaker takes five seconds to change,
// otherwise zero.
void Interact_Toothpaste::Set_BeakerColor(bool _isDoColor) {
    const int chosen = program()->riqColor;
    if (!colorMat.hasIndex(chosen)) return;
    const Shared<Material> paint = colorMat[chosen];
    if (bubblePR) bubblePR->setMaterial(paint);
    const Ref<Manager_Lab> lab = Manager_Lab::Inn();
    lab->pourBeaker->Set_BeakerColor();
    if (lab->pourBeaker->waterP) lab->pourBeaker->waterP->color = paint->color().withAlpha(0.3f);
    if (deskBeakerMat) tween::color(deskBeakerMat->material(), paint->color(), _isDoColor ? 5 : 0);
}

void Interact_Toothpaste::Set_NextPhase() {
    if (const Ref<Animator> own = node().get<Animator>()) own->setEnabled(false);
    Manager_Lab::Inn()->Next_Phase();
}

void Interact_Toothpaste::IncreaseLiq() {
    const Ref<Node> column = Manager_Lab::Inn()->waterLiq;
    // The goal is the present height plus liqAddVal, so spaced calls add up: with 0.15, three of
    // them lift 1.0 to 1.45. A call within the 0.05 seconds of the last one would start from a
    // height in between.
    tween::scaleY(column, column->localScale().y + liqAddVal, 0.05f);
}

void Interact_Toothpaste::EndPool() {
    const Ref<Animator> link = linkAnimator();
    link->setEnabled(true);
    link->setTrigger("OnLid");
}

void Interact_Toothpaste::Set_Bubble() {
    Manager_Lab::Inn()->captionOff();
    bubble->show();
    if (bubbleSound) bubbleSound->show();
}

void Interact_Toothpaste::PSStart() {
    waterPS->play();
    if (const Ref<AudioSource> running = waterPS->node().get<AudioSource>()) running->play();
}

void Interact_Toothpaste::PSStop() {
    waterPS->stop();
    if (const Ref<AudioSource> running = waterPS->node().get<AudioSource>()) running->stop();
}

void Interact_Toothpaste::SpuitStart() {
    const Ref<Spuit_Event> dropper = spuit_Event->get<Spuit_Event>();
    // The paint's animator is handed over first, because the dropper uses it in a later step to
    // close the paint it was drawn from.
    dropper->selectedPaintAnim = node().get<Animator>();
    dropper->Inhale_Paint();
}

// Dropper.

void Spuit_Event::start() {
    myAnim = node().get<Animator>();
    myAud = node().get<AudioSource>();
}

// Two or more positions mean that there is a choice of paints, and riqColor picks one; a single
// position is used as it is. An index out of range falls back to the first position.
Ref<Node> Spuit_Event::container() const {
    const bool colourMode = paintPosi.size() >= 2;
    const int chosen = colourMode ? program()->riqColor : 0;
    return paintPosi.hasIndex(chosen) ? paintPosi[chosen] : paintPosi.first();
}

void Spuit_Event::OffAnimator() {
    // An enabled animator could hold the dropper in its pose, so it is switched off before the
    // next step tweens the node.
    if (myAnim) myAnim->setEnabled(false);
    Inhale_Paint();
}

// The dropper's way from rest to paint, to beaker and back, one step per call. inhalePhase is
// raised before the step runs, so step 0 can call on into step 1 when there is no colour choice.
// With a choice it plays SpuitUp and waits for an outside call such as OffAnimator. The counter is
// not set back, so one dropper runs the sequence once.
void Spuit_Event::Inhale_Paint() {
    const bool colourMode = paintPosi.size() >= 2;
    const Callback<> next{this, [this] { Inhale_Paint(); }};
    switch (inhalePhase++) {
        case 0:
            if (!colourMode) return Inhale_Paint();
            myAnim->setEnabled(true);
            myAnim->setTrigger("SpuitUp");
            break;
        case 1:
            if (!colourMode && myAnim) myAnim->setEnabled(false);
            tween::jump(node(), container()->position(), colourMode ? 1 : 2, 1, 2).onComplete(next);
            break;
        case 2:
            // The liquid and the drops take their colour before drawIn raises the level, so the
            // paint is not seen in the former colour.
            if (colourMode && colors.hasIndex(program()->riqColor)) {
                const Color paint = colors[program()->riqColor]->color();
                if (liquid) {
                    if (const Ref<MeshRenderer> shown =
                            liquid->surface ? liquid->surface->get<MeshRenderer>() : Ref<MeshRenderer>())
                        shown->material()->setColor(paint);
                }
                if (ps_Water) ps_Water->color = paint.withAlpha(1);
            }
            run(drawIn());
            break;
        case 3: tween::move(node(), container()->position() + Vec3(0, 1, 0), 1).onComplete(next); break;
        case 4: tween::jump(node(), beakerPosi->position(), 1, 1, 2).onComplete(next); break;
        case 5:
            if (selectedPaintAnim) selectedPaintAnim->setTrigger(colourMode ? "Close" : "OnLid");
            run(letOut());
            if (ps_Water) ps_Water->play();
            if (myAud) myAud->play();
            break;
        case 6:
            if (ps_Water) ps_Water->stop();
            if (myAud) tween::field(myAud, "volume", 0.0f, 0.5f);
            tween::move(node(), beakerPosi->position() + Vec3(0, 0.5f, 0), 1).onComplete(next);
            break;
        case 7: tween::jump(node(), primPosi->position(), 1, 1, 1).onComplete(next); break;
        case 8:
            if (myAnim) {
                myAnim->setEnabled(true);
                myAnim->setTrigger("Return");
            }
            // Only a dropper with a choice of paints advances the lab here.
            if (colourMode) Manager_Lab::Inn()->Next_Phase();
            break;
        default: break;
    }
}

Routine Spuit_Event::drawIn() {
    // Adds 0.05 every tenth of a second, so an empty dropper fills to 0.3 in about 0.6 seconds.
    // Without a liquid the sequence goes straight on.
    while (liquid && liquid->level < 0.3f) {
        co_await seconds(0.1f);
        liquid->level += 0.05f;
    }
    Inhale_Paint();
}

Routine Spuit_Event::letOut() {
    while (liquid && liquid->level >= 0) {
        co_await seconds(0.1f);
        liquid->level -= 0.05f;
    }
    // The loop runs until the level has dropped below zero, so it is put back to exactly 0.
    if (liquid) liquid->level = 0;
    Inhale_Paint();
}

// Pouring beaker.

void Pour_Beaker::Set_Goal(int _goalNum) {
    selectedNum = _goalNum;
    // Goal 0 has its own place and every other number shares the second one, so goals needs two
    // entries. selectedNum keeps the number itself, as Set_Pour treats 1 differently from higher
    // ones.
    const Ref<Node> goal = goals[_goalNum == 0 ? 0 : 1];
    if (_goalNum != 0) {
        tween::sequence()
            .insert(0, tween::jump(node(), goal->position(), 3, 1, 3))
            .insert(0, tween::rotateTo(node(), goal->rotation(), 1))
            .onComplete({this, [this] { Set_Pour(); }});
        return;
    }
    moveSign = true;
    tween::sequence()
        .insert(0, tween::move(node(), goal->position(), moveTime))
        .insert(0, tween::rotateTo(node(), goal->rotation(), 1))
        .onComplete({this, [this] {
                         // Other_Phase is called on arrival at goal 0 and again when Set_Pour has
                         // finished tipping, so this path advances it twice.
                         Manager_Lab::Inn()->Other_Phase();
                         moveSign = false;
                         Set_Pour();
                     }});
}

void Pour_Beaker::Set_Pour() {
    if (cork) cork->destroy();
    const Ref<Node> sound = pourSounds.hasIndex(selectedNum) ? pourSounds[selectedNum] : Ref<Node>();
    if (sound) sound->show();
    if (waterP) waterP->play();
    // For other numbers the sound and the water have started but the beaker is not tipped, and
    // nothing here stops them.
    if (selectedNum != 0 && selectedNum != 1) return;
    const Vec3 tipped = selectedNum == 1 ? Vec3(0, 180, 90) : Vec3(0, 90, 90);
    // The callback keeps its own hold on the sound node, so it hides the one it showed. Goal 1
    // leads to Next_Phase and goal 0 to Other_Phase.
    tween::rotate(node(), tipped, 3).onComplete({this, [this, sound] {
                                                     if (waterP) waterP->stop();
                                                     selectedNum == 1 ? Manager_Lab::Inn()->Next_Phase()
                                                                      : Manager_Lab::Inn()->Other_Phase();
                                                     if (sound) sound->hide();
                                                 }});
}

void Pour_Beaker::Set_BeakerColor() {
    const int chosen = program()->riqColor;
    if (!colorMat.hasIndex(chosen)) return;
    if (liqRenderer) liqRenderer->material()->setColor(colorMat[chosen]->color());
    if (waterP) waterP->color = colorMat[chosen]->color().withAlpha(0.3f);
}

// Lids.

void Link_Lid::SetPool() {
    // A lid with an added object triggers that animator instead, and linkOBJ is then not used.
    if (isAddedOBJ) return linkOBJ_Added->setTrigger("SpuitUp");
    const Ref<Animator> pours = linkOBJ->node().get<Animator>();
    pours->setEnabled(true);
    pours->setTrigger("Pool");
}

void Link_Lid::EndSign() { Manager_Lab::Inn()->Next_Phase(); }

void Link_Lid::ShakeCountdown() {
    const Ref<Manager_Lab> lab = Manager_Lab::Inn();
    // The colour change, the shaking sound and the value given to Next_Phase are all 5 and belong
    // together; change them as one. Entry 9 of toothpasteOBJ must be the object that holds the
    // colour targets.
    lab->toothpasteOBJ[9]->Set_BeakerColor(true);
    if (shakeSound) {
        shakeSound->show();
        tween::after(5, {this, [this] { shakeSound->hide(); }});
    }
    lab->run(lab->Next_Phase(5, true));
}

void Increase_Phase::Func_Enter() {
    const Ref<Frax_SceneManager> manager = Frax_SceneManager::find();
    if (!manager) return logError("'Frax_SceneManager' not found.");
    // Stops the running narration first, so that it does not talk over the next step.
    if (const Ref<Manager_Sound> sound = Manager_Sound::Inn()) sound->StopSound(Type_AudioClip::Narration);
    manager->Next_Phase();
}

// The pupil of the story.

void Frax_Sihoon::Func_Set_Goal(int _goalNum) {
    goalPosi = goals->child(_goalNum)->position();
    agent->setDestination(goalPosi);
    anim->setTrigger("Walk");
    waitGoal = true;
}

void Frax_Sihoon::update() {
    if (!waitGoal) return;
    dist = (node().position() - goalPosi).length();
    if (dist > 4) return;
    agent->resetPath();
    // Cleared before Sihoon_Phase, because a step may set a new goal and raise the flag again;
    // clearing it afterwards would lose that goal.
    waitGoal = false;
    anim->setTrigger("Idle");
    Sihoon_Phase();
}

// One step per call, counted before the step runs. Step 1 starts a walk, and update makes the next
// call once he is within 4 units of the goal; step 2 then passes straight on to 3.
void Frax_Sihoon::Sihoon_Phase() {
    switch (phase++) {
        case 0:
            tween::rotate(node(), Vec3(0, -143.881f, 0), 0.5f);
            anim->setTrigger("Pointing");
            break;
        case 1: Func_Set_Goal(0); break;
        case 2: Sihoon_Phase(); break;
        case 3:
            // The animator is off during the turn so that it cannot override the rotation; step 4
            // switches it on again before its trigger.
            anim->setEnabled(false);
            tween::rotateLocal(node(), Vec3(0, -241.5f, 0), 1).onComplete({this, [this] { Sihoon_Phase(); }});
            break;
        case 4:
            anim->setEnabled(true);
            anim->setTrigger("Reach_Arm");
            break;
        case 5:
            Manager_Lab::Inn()->narrate(49);
            assassinAnim->setTrigger("Surprise");
            anim->setTrigger("BackWalk");
            break;
        default: break;
    }
}

void Frax_Sihoon::Main_NextPhase() { Manager_Lab::Inn()->Next_Phase(); }

void FirePhaseIncrease::Func_Enter() {
    if (const Ref<Frax_OutlineFlicker> flicker = node().get<Frax_OutlineFlicker>()) flicker->OutlineOff();
    // The other half of Set_Decs: the part that flickers there is used here, and the
    // extinguisher's sequence takes its next step.
    extinguiser->FirePhase();
}

void ArrowMove::onEnable() {
    // Loops without end until onDisable kills it. Without a dest no tween is made and the arrow
    // stays still.
    if (dest) tween = tween::move(node(), dest->position(), 0.5f).loops(-1, Loop::Yoyo);
}

}  // namespace vq::app::c000300106
